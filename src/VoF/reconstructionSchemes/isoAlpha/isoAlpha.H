/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::reconstruction::isoAlpha

Description
    Interface reconstruction by iso-surfaces of the phase fraction
    interpolated to the mesh points ("isoAlpha", the default scheme).  In
    every cell with surfCellTol < alpha < 1 - surfCellTol the iso value is
    searched whose sub-cell volume fraction equals the cell's alpha, so the
    interface conserves the volume cell by cell.

    All band cells are listed in interfaceLabels(); only those whose cut
    gives an interface of non-zero area are flagged in interfaceCell() and
    have a normal and centre.

    Keys of the solver entry (optional):
    \verbatim
        isoFaceTol      1e-8;   // tolerance of the iso-value search, (0, 0.5)
        surfCellTol     1e-8;   // band of interface cells, (0, 0.5)
    \endverbatim

SourceFiles
    isoAlpha.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraIsoAlpha_H
#define velmoraIsoAlpha_H

#include "reconstructionSchemes.H"
#include "surfaceIteratorIso.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{

/*---------------------------------------------------------------------------*\
                          Class isoAlpha Declaration
\*---------------------------------------------------------------------------*/

class isoAlpha
:
    public reconstructionSchemes
{
    // Private data

        //- Mesh
        const fvMesh& mesh_;

        //- Phase fraction interpolated to the points
        scalarField ap_;

        //- Tolerance of the iso-value search
        scalar isoFaceTol_;

        //- Band of interface cells
        scalar surfCellTol_;

        //- Iso-value search on ap_, holding the last cut
        surfaceIteratorIso surfIter_;


public:

    //- Runtime type information
    TypeName("isoAlpha");


    // Constructors

        //- Construct from phase fraction, face flux, velocity and the solver
        //  dictionary; reconstructs
        isoAlpha
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict
        );

        //- No copy
        isoAlpha(const isoAlpha&) = delete;


    //- Destructor
    virtual ~isoAlpha() = default;


    // Member Functions

        //- Reconstruct the interface
        virtual void reconstruct(bool forceUpdate = true);

        //- Nothing: the iso-surfaces do not give the phase fraction back
        virtual void mapAlphaField() const
        {}
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace reconstruction
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
