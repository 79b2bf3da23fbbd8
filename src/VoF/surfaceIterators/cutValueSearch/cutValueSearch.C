/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutValueSearch.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutValueSearch::cutValueSearch()
:
    levels_(16)
{}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::cutValueSearch::cubicThrough
(
    const scalar x[4],
    const scalar f[4],
    scalar c[4]
)
{
    // Divided differences, then the Newton form expanded about 0
    const scalar d01 = (f[1] - f[0])/(x[1] - x[0]);
    const scalar d12 = (f[2] - f[1])/(x[2] - x[1]);
    const scalar d23 = (f[3] - f[2])/(x[3] - x[2]);
    const scalar d012 = (d12 - d01)/(x[2] - x[0]);
    const scalar d123 = (d23 - d12)/(x[3] - x[1]);
    const scalar d0123 = (d123 - d012)/(x[3] - x[0]);

    // f0 + (x - x0)(d01 + (x - x1)(d012 + (x - x2) d0123))
    c[3] = d0123;
    c[2] = d012 - d0123*(x[0] + x[1] + x[2]);
    c[1] =
        d01 - d012*(x[0] + x[1])
      + d0123*(x[0]*x[1] + x[0]*x[2] + x[1]*x[2]);
    c[0] =
        f[0] - d01*x[0] + d012*x[0]*x[1] - d0123*x[0]*x[1]*x[2];
}


Foam::scalar Foam::cutValueSearch::cubicRoot
(
    const scalar c[4],
    const scalar alpha,
    scalar xLo,
    scalar xHi,
    const scalar xStart,
    const label maxIter
)
{
    scalar xi = (xStart > xLo && xStart < xHi) ? xStart : 0.5*(xLo + xHi);
    for (label iter = 0; iter < maxIter; ++iter)
    {
        const scalar r = ((c[3]*xi + c[2])*xi + c[1])*xi + c[0] - alpha;
        const scalar slope = (3*c[3]*xi + 2*c[2])*xi + c[1];

        if (r > 0)
        {
            xLo = max(xLo, xi);
        }
        else if (r < 0)
        {
            xHi = min(xHi, xi);
        }
        if (mag(r) <= 1e-15)
        {
            break;
        }

        scalar xNew = (slope != 0) ? xi - r/slope : xLo - 1;
        if (!(xNew > xLo && xNew < xHi))
        {
            xNew = 0.5*(xLo + xHi);
        }
        const bool converged = mag(xNew - xi) <= 1e-15;
        xi = xNew;
        if (converged)
        {
            break;
        }
    }
    return xi;
}


// ************************************************************************* //
