/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "planeImplicitFunction.H"
#include "error.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

Foam::vector unitNormal(const Foam::vector& n)
{
    const Foam::scalar magN = Foam::mag(n);
    if (!(magN > 0))
    {
        FatalErrorInFunction
            << "Plane normal " << n << " has no direction"
            << Foam::exit(Foam::FatalError);
    }
    return n/magN;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::velmora::planeImplicitFunction::planeImplicitFunction
(
    const point& origin,
    const vector& normal
)
:
    origin_(origin),
    normal_(unitNormal(normal))
{}


// ************************************************************************* //
