/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::sphereImplicitFunction

Description
    Sphere of a centre and a radius R: the signed distance
    s (R - |p - centre|), with s = +1 (default) positive inside the sphere
    and s = -1 positive outside it (the complement).  A radius that is not
    positive, or a sign other than +1 and -1, is a fatal error.  At the
    centre itself the gradient is taken as zero.

SourceFiles
    sphereImplicitFunction.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraSphereImplicitFunction_H
#define velmoraSphereImplicitFunction_H

#include "implicitFunction.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                    Class sphereImplicitFunction Declaration
\*---------------------------------------------------------------------------*/

class sphereImplicitFunction
:
    public implicitFunction
{
    // Private data

        //- Centre
        const point centre_;

        //- Radius
        const scalar radius_;

        //- +1: positive inside, -1: positive outside
        const scalar sign_;


public:

    // Constructors

        //- Construct from centre, radius and the sign (+1 inside, -1
        //  outside)
        sphereImplicitFunction
        (
            const point& centre,
            const scalar radius,
            const scalar sign = 1
        );


    // Member Functions

        //- Signed distance from the sphere
        virtual scalar value(const point& p) const
        {
            return sign_*(radius_ - mag(p - centre_));
        }

        //- Gradient: -sign times the unit vector from the centre
        virtual vector grad(const point& p) const
        {
            const vector d = p - centre_;
            const scalar magD = mag(d);
            return (magD > 0) ? vector(-sign_*d/magD) : vector(Zero);
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
