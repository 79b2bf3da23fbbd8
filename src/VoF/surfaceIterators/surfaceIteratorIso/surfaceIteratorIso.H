/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceIteratorIso

Description
    Finds, for a cell and a volume fraction alpha, the iso value of a point
    field f (one value per mesh point, held by reference) whose submerged
    part of the cell (f above the iso value) has the fraction alpha, and
    leaves that cut in its cell cutter (cellCutter).  The search is
    cutValueSearch over the values of f at the cell's points.

    The returned label is the status of the cut the cutter holds: for alpha
    within tol of 0 an empty cut (+1), of 1 a fully submerged cut (-1) of
    this cell.  A point field whose size is not the mesh's number of points
    is a fatal error.

    The tolerance given at construction is not used by the search; owners
    keep their interface-cell tolerance in it (tol()).

SourceFiles
    surfaceIteratorIso.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraSurfaceIteratorIso_H
#define velmoraSurfaceIteratorIso_H

#include "cutCellIso.H"
#include "cutValueSearch.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class surfaceIteratorIso Declaration
\*---------------------------------------------------------------------------*/

class surfaceIteratorIso
{
    // Private data

        //- Mesh
        const fvMesh& mesh_;

        //- Point values
        const scalarField& f_;

        //- Cell cutter on the same field, holding the last cut
        cutCellIso cutCell_;

        //- Tolerance kept for the owner
        const scalar tol_;

        //- Search with its vertex-level storage
        cutValueSearch search_;


public:

    // Constructors

        //- Construct for a mesh and a point field, with the owner's
        //  tolerance
        surfaceIteratorIso
        (
            const fvMesh& mesh,
            const scalarField& f,
            const scalar tol
        );

        //- No copy
        surfaceIteratorIso(const surfaceIteratorIso&) = delete;


    // Member Functions

        //- Cut cell celli at the iso value whose submerged fraction is
        //  alpha, to within tol, with at most maxIter secant steps; returns
        //  the status of the cut left in the cutter
        label vofCutCell
        (
            const label celli,
            const scalar alpha,
            const scalar tol,
            const label maxIter
        );

        //- The cell cutter, holding the last cut
        cutCellIso& cellCutter()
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
