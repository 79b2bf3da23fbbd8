/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "sphereImplicitFunction.H"
#include "error.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::velmora::sphereImplicitFunction::sphereImplicitFunction
(
    const point& centre,
    const scalar radius,
    const scalar sign
)
:
    centre_(centre),
    radius_(radius),
    sign_(sign)
{
    if (!(radius > 0))
    {
        FatalErrorInFunction
            << "Sphere radius " << radius << " is not positive"
            << exit(FatalError);
    }
    if (sign != 1 && sign != -1)
    {
        FatalErrorInFunction
            << "Sphere sign " << sign << " is neither 1 (inside) nor -1"
            << " (outside)"
            << exit(FatalError);
    }
}


// ************************************************************************* //
