/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::twoDimFDStencil

Description
    One height-function column around an interface cell: the heights (sums
    of phase fraction) of the 3x3 columns (3 on a two-dimensional mesh)
    along the direction dir, accumulated layer by layer from HFStencil
    blocks, the state of each end of the walk, and the curvature of the
    heights by central differences:

        three-dimensional (h at p + 3q):
            Hx = (h5 - h3)/2, Hy = (h7 - h1)/2
            Hxx = (h5 - 2 h4 + h3)/delta, Hyy = (h7 - 2 h4 + h1)/delta
            Hxy = (h8 - h2 - h6 + h0)/(4 delta)
            K = -(Hxx (1 + Hy^2) + Hyy (1 + Hx^2) - 2 Hxy Hx Hy)
               /(1 + Hx^2 + Hy^2)^1.5
        two-dimensional:
            K = -((h2 - 2 h1 + h0)/delta)/(1 + ((h2 - h0)/2)^2)^1.5

    The heights count cells, so the curvature is positive where the
    phase-1 region is convex.  A column is written to and read from
    OpenFOAM streams, so that an unfinished column can be handed to the
    processor that owns its next cell.

SourceFiles
    twoDimFDStencil.C

\*---------------------------------------------------------------------------*/

#ifndef twoDimFDStencil_H
#define twoDimFDStencil_H

#include "HFStencil.H"
#include "scalarField.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class twoDimFDStencil;
Istream& operator>>(Istream&, twoDimFDStencil&);
Ostream& operator<<(Ostream&, const twoDimFDStencil&);

/*---------------------------------------------------------------------------*\
                       Class twoDimFDStencil Declaration
\*---------------------------------------------------------------------------*/

class twoDimFDStencil
{
public:

    //- Where the walk on one side of the column stopped
    struct columnEnd
    {
        //- Mean phase fraction of the last layer added on that side
        scalar endAlpha = 0.5;

        //- Layer counter of the walk on that side
        label layerCount = 0;

        //- Global label of the next cell on that side; -1 for none
        label nextLabel = -1;
    };


private:

    // Private data

        //- Column of a two-dimensional mesh
        bool twoDim_;

        //- Column heights
        scalarField heights_;

        //- Column direction (0..2, or 0..1 on a two-dimensional mesh)
        label dir_;

        //- Global label of the central interface cell
        label cellLabel_;

        //- The two ends, indexed by HFStencil::orientation
        FixedList<columnEnd, 2> ends_;


    // Private Member Functions

        //- Fatal error for a direction beyond the mesh's
        void checkDirection() const;


public:

    // Constructors

        //- Default construct: a three-dimensional column of direction 0
        //  and no cell
        twoDimFDStencil();

        //- Construct with zero heights
        twoDimFDStencil
        (
            const bool twoDim,
            const label dir,
            const label cellLabel
        );

        //- Construct with the given heights
        twoDimFDStencil
        (
            const bool twoDim,
            const scalarField& heights,
            const label dir,
            const label cellLabel
        );


    // Member Functions

        // Access

            bool twoDim() const
            {
                return twoDim_;
            }

            const scalarField& heights() const
            {
                return heights_;
            }

            scalarField& heights()
            {
                return heights_;
            }

            label dir() const
            {
                return dir_;
            }

            label cellLabel() const
            {
                return cellLabel_;
            }

            const columnEnd& end(const HFStencil::orientation o) const
            {
                return ends_[o];
            }

            columnEnd& end(const HFStencil::orientation o)
            {
                return ends_[o];
            }


        //- Stencil indices of the next cell along the column on side o
        labelVector nextCell(const HFStencil::orientation o) const;

        //- Add the layer through the centre of a stencil's values (27 or
        //  9, in position order) perpendicular to the column; returns the
        //  layer's mean
        scalar addColumnHeight(const UList<scalar>& values);

        //- Curvature of the heights for the grid spacing delta
        scalar calcCurvature(const scalar delta) const;


    // Member Operators

        //- Same dimension, direction and heights
        bool operator==(const twoDimFDStencil& other) const;

        bool operator!=(const twoDimFDStencil& other) const
        {
            return !operator==(other);
        }


    // IOstream Operators

        friend Istream& operator>>(Istream&, twoDimFDStencil&);
        friend Ostream& operator<<(Ostream&, const twoDimFDStencil&);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
