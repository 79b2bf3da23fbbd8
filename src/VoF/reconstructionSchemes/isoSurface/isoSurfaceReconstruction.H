/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::reconstruction::isoSurface

Description
    Interface reconstruction at one fixed iso value of the phase fraction
    interpolated to the mesh points ("isoSurface"): every cell that the
    iso-surface crosses is an interface cell, whatever its own alpha; the
    volume in the cell is not matched.  The interface cells are flagged and
    listed (ascending).  Nothing is reconstructed before the first call of
    reconstruct.

    Key of the solver entry (optional):
    \verbatim
        iso     0.5;    // the iso value, in (0, 1)
    \endverbatim

    (Header named so as not to hide OpenFOAM's sampling isoSurface.H.)

SourceFiles
    isoSurfaceReconstruction.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraIsoSurfaceReconstruction_H
#define velmoraIsoSurfaceReconstruction_H

#include "reconstructionSchemes.H"
#include "cutCellIso.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{

/*---------------------------------------------------------------------------*\
                         Class isoSurface Declaration
\*---------------------------------------------------------------------------*/

class isoSurface
:
    public reconstructionSchemes
{
    // Private data

        //- Mesh
        const fvMesh& mesh_;

        //- Phase fraction interpolated to the points
        scalarField ap_;

        //- Cell cutter on ap_
        cutCellIso cutCell_;

        //- The iso value
        scalar iso_;


public:

    //- Runtime type information
    TypeName("isoSurface");


    // Constructors

        //- Construct from phase fraction, face flux, velocity and the solver
        //  dictionary; does not reconstruct
        isoSurface
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict
        );

        //- No copy
        isoSurface(const isoSurface&) = delete;


    //- Destructor
    virtual ~isoSurface() = default;


    // Member Functions

        //- Reconstruct the interface
        virtual void reconstruct(bool forceUpdate = true);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace reconstruction
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
