/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::leastSquareFitParabolid

Description
    Least-squares paraboloid through a point of an interface, for curvature
    estimates.  fitParaboloid(c, n, points[, weights]) builds a Cartesian
    frame "planeCellCoord" with its origin at c and its third axis along n,
    takes the points into that frame and fits their local height z by
    ("paraboloid" terms, no constant):

        three-dimensional mesh:  z = a1 x + a2 y + a3 x^2 + a4 y^2 + a5 x y
        two-dimensional mesh:    z = a1 x + a2 x^2

    returning (a1 ... a5) or (a1, a2).  Slopes at the origin are a1, a2; the
    second derivatives 2 a3, 2 a4 and a5.

    Construct it once with the mesh's geometricD() (geometric directions)
    and the fit directions, (1 1 -1) on a three-dimensional mesh or
    (1 -1 -1) on a two-dimensional one; any other number of geometric
    directions than 2 or 3 is a fatal error.

    First axis of the frame: on a three-dimensional mesh the unit x vector
    (the unit y vector when |n.x| > 0.8, the unit z vector when also
    |n.y| > 0.8) made normal to n; on a two-dimensional mesh n crossed with
    the unit vector of the first empty direction.  A zero normal or fewer
    points than terms are not guarded against (the fit is then the
    minimum-norm one); callers skip such cells.

SourceFiles
    leastSquareFitParabolid.C

\*---------------------------------------------------------------------------*/

#ifndef leastSquareFitParabolid_H
#define leastSquareFitParabolid_H

#include "multiDimPolyFitter.H"
#include "cartesianCS.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                   Class leastSquareFitParabolid Declaration
\*---------------------------------------------------------------------------*/

class leastSquareFitParabolid
{
    // Private data

        //- Fitter of the paraboloid terms in the fit directions
        velmora::multiDimPolyFitter<scalar> polyFitter_;

        //- Geometric directions of the mesh (1 solved, -1 empty)
        labelVector geomDir_;

        //- Number of geometric directions
        label nDims_;


    // Private Member Functions

        //- Stop unless the mesh has two or three geometric directions
        void checkDimensions() const;

        //- The points in the frame of centre and normal
        tmp<pointField> localPoints
        (
            const point& centre,
            const vector& normal,
            const UList<vector>& points
        ) const;


public:

    // Constructors

        //- Construct with the geometric directions of the mesh and the fit
        //  directions
        leastSquareFitParabolid(labelVector geomDir, labelVector fitDir);


    // Member Functions

        //- Frame with origin o, third axis along n and the first axis
        //  chosen as described above
        coordSystem::cartesian makeLocalCoordSystem
        (
            const point& origin,
            const vector& normal
        ) const;

        //- Coefficients of the paraboloid through centre, in the frame of
        //  centre and normal, fitted to the points
        scalarField fitParaboloid
        (
            const point& centre,
            const vector& normal,
            const UList<vector>& points
        );

        //- Weighted form: one weight per point
        scalarField fitParaboloid
        (
            const point& centre,
            const vector& normal,
            const UList<vector>& points,
            const UList<scalar>& weights
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
