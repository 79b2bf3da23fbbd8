/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::namedFluxScheme

Description
    Face flux of a scheme entry that names it ("interpolate(U) vanLeerTDC
    phi;"), and a wrapper giving any scheme with a (mesh, flux, stream)
    constructor a (mesh, stream) constructor built on it.

    A name that is not a surfaceScalarField of the mesh is a fatal input
    error naming the fvSchemes entry and the registered face fluxes, where
    the plain registry look-up would abort with a stack trace.

SourceFiles
    namedFluxScheme.C

\*---------------------------------------------------------------------------*/

#ifndef namedFluxScheme_H
#define namedFluxScheme_H

#include "fvMesh.H"
#include "surfaceFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

//- Read a flux name from the stream and return that face flux of the mesh
const surfaceScalarField& schemeFaceFlux(const fvMesh& mesh, Istream& is);


/*---------------------------------------------------------------------------*\
                       Class namedFluxScheme Declaration
\*---------------------------------------------------------------------------*/

template<class Scheme>
class namedFluxScheme
:
    public Scheme
{
public:

    //- Construct from mesh and stream holding the flux name, then what
    //  the scheme reads
    namedFluxScheme(const fvMesh& mesh, Istream& is)
    :
        Scheme(mesh, schemeFaceFlux(mesh, is), is)
    {}
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
