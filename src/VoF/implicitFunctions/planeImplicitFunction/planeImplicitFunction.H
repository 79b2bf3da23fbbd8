/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::planeImplicitFunction

Description
    Plane through an origin with a normal: the signed distance
    (p - origin) & n/|n|, positive on the side the normal points to.  A zero
    normal is a fatal error.

SourceFiles
    planeImplicitFunction.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraPlaneImplicitFunction_H
#define velmoraPlaneImplicitFunction_H

#include "implicitFunction.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                     Class planeImplicitFunction Declaration
\*---------------------------------------------------------------------------*/

class planeImplicitFunction
:
    public implicitFunction
{
    // Private data

        //- A point of the plane
        const point origin_;

        //- Unit normal
        const vector normal_;


public:

    // Constructors

        //- Construct from a point of the plane and a normal (any length)
        planeImplicitFunction(const point& origin, const vector& normal);


    // Member Functions

        //- Signed distance from the plane
        virtual scalar value(const point& p) const
        {
            return (p - origin_) & normal_;
        }

        //- The unit normal
        virtual vector grad(const point&) const
        {
            return normal_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
