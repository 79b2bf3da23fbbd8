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
      - bisection over the sorted vertex levels (each value once) down
        to two neighbouring levels: between them the fraction of a plane
        cut is a cubic;
      - that cubic from the fractions and their slopes at the bracket ends
        when the caller gives slopes (for a plane, the slope is the
        interface area over the cell volume; at a lone extreme vertex it
        is zero), otherwise through the bracket ends and two cuts at its
        thirds (the second halfway into the bracket the first left, when
        the first already cut the third beyond off); its root by
        safeguarded Newton iterations (no cuts), to round-off;
      - a cut at that root, done when within tol of alpha;
      - otherwise secant steps from the root and the bracket end across
        the target, each kept inside the bracket, with a bisection of the
        bracket instead of a step that would leave it or that follows a
        step which did not halve the error, until within tol, after
        maxIter steps, or when the bracket is narrower than below.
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

        //- Coefficients c of c[3] x^3 + ... + c[0] through (x[k], f[k])
        static void cubicThrough
        (
            const scalar x[4],
            const scalar f[4],
            scalar c[4]
        );

        //- Root in [xLo, xHi] of the cubic with coefficients c minus alpha,
        //  from xStart (or the middle) by Newton steps kept inside the
        //  bracket, to round-off
        static scalar cubicRoot
        (
            const scalar c[4],
            const scalar alpha,
            scalar xLo,
            scalar xHi,
            const scalar xStart,
            const label maxIter
        );

        //- The search, with or without the slopes of the fraction
        template<class CutAt, class SlopeAt>
        label find
        (
            const cutCell& cutter,
            const scalar alpha,
            const scalar tol,
            const label maxIter,
            const CutAt& cutAt,
            const SlopeAt& slopeAt,
            const bool slopes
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

        //- The same where slopeAt() gives the derivative of the fraction
        //  with respect to the cut value at the cut the cutter holds
        template<class CutAt, class SlopeAt>
        label search
        (
            const cutCell& cutter,
            const scalar alpha,
            const scalar tol,
            const label maxIter,
            const CutAt& cutAt,
            const SlopeAt& slopeAt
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
