/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceMoments

Description
    Area vector and centre of a surface made of triangles, accumulated
    triangle by triangle in coordinates relative to an origin near the
    surface (so that the result keeps its precision far from the global
    origin).

    The centre weights each triangle's centroid by its signed area along
    the total area vector, which is exact for planar polygons, convex or
    not.  For a non-planar surface the centre can instead be moved along
    the area vector S until centre & S equals the surface's flux of the
    position vector, the integral of x & dS: the volumes of polyhedra
    summed from such faces are then exact.

SourceFiles
    surfaceMoments.H

\*---------------------------------------------------------------------------*/

#ifndef velmoraSurfaceMoments_H
#define velmoraSurfaceMoments_H

#include "tensor.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class surfaceMoments Declaration
\*---------------------------------------------------------------------------*/

class surfaceMoments
{
    // Private data

        //- Origin of the relative coordinates
        point origin_;

        //- Sum of the triangle normals N = (q - p) ^ (r - p)
        vector sumN_;

        //- Sum of their magnitudes
        scalar sumMagN_;

        //- Sum of (p + q + r - 3 origin) (x) N
        tensor sumCN_;


public:

    // Constructors

        //- Start an empty sum about the origin
        explicit surfaceMoments(const point& origin)
        :
            origin_(origin),
            sumN_(Zero),
            sumMagN_(0),
            sumCN_(Zero)
        {}


    // Member Functions

        //- Add the triangle (p, q, r), oriented by the right-hand rule
        inline void add(const point& p, const point& q, const point& r)
        {
            const vector N = (q - p)^(r - p);
            sumN_ += N;
            sumMagN_ += mag(N);
            sumCN_ += (p + q + r - 3*origin_)*N;
        }

        //- Add a planar polygon as a fan about its first point
        inline void addPolygon(const point* pts, const label n)
        {
            for (label k = 1; k + 1 < n; ++k)
            {
                add(pts[0], pts[k], pts[k + 1]);
            }
        }

        //- Area vector
        vector area() const
        {
            return 0.5*sumN_;
        }

        //- Sum of the triangles' (twice) area magnitudes
        scalar sumMagN() const
        {
            return sumMagN_;
        }

        //- Centre (the origin when the area vector vanishes); with
        //  fluxConsistent, moved along the area vector as described above
        point centre(const bool fluxConsistent) const
        {
            const scalar magSqrN = magSqr(sumN_);
            if (magSqrN < 1e-300)
            {
                return origin_;
            }
            vector c = (sumCN_ & sumN_)/(3*magSqrN);
            if (fluxConsistent)
            {
                // Flux 1/6 tr(sumCN) against c & S, with S = sumN/2
                c += ((tr(sumCN_)/3 - (c & sumN_))/magSqrN)*sumN_;
            }
            return origin_ + c;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
