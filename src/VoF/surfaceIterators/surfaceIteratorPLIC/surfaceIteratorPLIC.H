/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceIteratorPLIC

Description
    Finds, for a cell, a normal and a volume fraction alpha, the plane with
    that normal whose submerged part of the cell has the fraction alpha, and
    leaves that cut in its cell cutter (cellCutter), from which callers read
    cellStatus, faceArea, faceCentre and VolumeOfFluid.  The search is
    cutValueSearch over the vertex distances along the unit normal.

    A zero normal gives a warning, no cut, a cleared cutter (cell index -1)
    and the label +1 for alpha >= 0.5, else -1.  Otherwise the returned
    label is the status of the cut the cutter holds: for alpha within tol
    of 0 an empty cut (+1), of 1 a fully submerged cut (-1) of this cell.

    The tolerance given at construction is not used by the search; owners
    keep their interface-cell tolerance in it (tol()).

SourceFiles
    surfaceIteratorPLIC.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraSurfaceIteratorPLIC_H
#define velmoraSurfaceIteratorPLIC_H

#include "cutCellPLIC.H"
#include "cutValueSearch.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                      Class surfaceIteratorPLIC Declaration
\*---------------------------------------------------------------------------*/

class surfaceIteratorPLIC
{
    // Private data

        //- Mesh
        const fvMesh& mesh_;

        //- Cell cutter holding the last cut
        cutCellPLIC cutCell_;

        //- Tolerance kept for the owner
        const scalar tol_;

        //- Search with its vertex-level storage
        cutValueSearch search_;


public:

    // Constructors

        //- Construct for a mesh with the owner's tolerance
        surfaceIteratorPLIC(const fvMesh& mesh, const scalar tol);

        //- No copy
        surfaceIteratorPLIC(const surfaceIteratorPLIC&) = delete;


    // Member Functions

        //- Cut cell celli by the plane of the given normal (any length)
        //  whose submerged fraction is alpha, to within tol, with at most
        //  maxIter secant steps; returns the label described above
        label vofCutCell
        (
            const label celli,
            const scalar alpha,
            const scalar tol,
            const label maxIter,
            vector normal
        );

        //- The cell cutter, holding the last cut
        cutCellPLIC& cellCutter()
        {
            return cutCell_;
        }

        //- Tolerance given at construction
        scalar tol() const
        {
            return tol_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
