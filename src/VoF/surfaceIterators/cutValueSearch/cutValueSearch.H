/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutValueSearch

Description
    Search for the cut value at which a cell cutter's volume fraction equals
    a target alpha, shared by the surface iterators.  The fraction falls
    from 1 to 0 as the cut value rises through the cell's vertex levels
    (vertex distances along the normal, or point-field values).

    Steps:
      - alpha within tol of 0 (or 1): a cut above (below) every vertex
        level, so that the cutter holds an empty (full) cut of this cell;
      - bisection over the sorted vertex levels down to two neighbouring
        levels: between them the fraction of a plane cut is a cubic;
      - the cubic through the bracket ends and two cuts at its thirds (the
        second halfway into the bracket the first left, when the first
        already cut the third beyond off), its root by safeguarded Newton
        iterations (no cuts), to round-off;
      - a cut at that root, done when within tol of alpha;
      - otherwise secant steps from the root and the bracket end across
        the target, each kept inside the bracket (bisection otherwise),
        until within tol, after maxIter steps, or on stagnation.
    Every cut narrows the bracket.  The cutter ends holding the best cut
    made, and the returned label is its status.

    Widths are relative to the span of the vertex levels: brackets
    narrower than 1e-14 span count as a point.

    The vertex levels list is filled by the caller and sorted in place; no
    storage is allocated once the list has grown to the largest cell.

SourceFiles
    cutValueSearch.C
    cutValueSearchTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutValueSearch_H
#define velmoraCutValueSearch_H

#include "cutCell.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class cutValueSearch Declaration
\*---------------------------------------------------------------------------*/

class cutValueSearch
{
    // Private data

        //- Vertex levels of the current cell
        DynamicList<scalar> levels_;


    // Private Member Functions

        //- Root in [xLo, xHi] of the cubic through (x[k], f[k]) minus alpha,
        //  from x[1] (or the middle) by Newton steps kept inside the bracket
        static scalar cubicRoot
        (
            const scalar x[4],
            const scalar f[4],
            const scalar alpha,
            scalar xLo,
            scalar xHi,
            const label maxIter
        );


public:

    // Constructors

        //- Construct with reserved storage
        cutValueSearch();


    // Member Functions

        //- Vertex levels of the cell to search, filled by the caller
        DynamicList<scalar>& levels()
        {
            return levels_;
        }

        //- Search the levels for the cut value giving the fraction alpha;
        //  cutAt(t) cuts the cell with cutter at t.  Returns the status of
        //  the cut the cutter holds at the end.
        template<class CutAt>
        label search
        (
            const cutCell& cutter,
            const scalar alpha,
            const scalar tol,
            const label maxIter,
            const CutAt& cutAt
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "cutValueSearchTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
