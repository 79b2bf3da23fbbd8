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

Foam::scalar Foam::cutValueSearch::cubicRoot
(
    const scalar x[4],
    const scalar f[4],
    const scalar alpha,
    scalar xLo,
    scalar xHi,
    const label maxIter
)
{
    // Newton form of the interpolating cubic:
    // P = f0 + (x - x0)(d01 + (x - x1)(d012 + (x - x2) d0123))
    const scalar d01 = (f[1] - f[0])/(x[1] - x[0]);
    const scalar d12 = (f[2] - f[1])/(x[2] - x[1]);
    const scalar d23 = (f[3] - f[2])/(x[3] - x[2]);
    const scalar d012 = (d12 - d01)/(x[2] - x[0]);
    const scalar d123 = (d23 - d12)/(x[3] - x[1]);
    const scalar d0123 = (d123 - d012)/(x[3] - x[0]);

    scalar xi = (x[1] > xLo && x[1] < xHi) ? x[1] : 0.5*(xLo + xHi);
    for (label iter = 0; iter < maxIter; ++iter)
    {
        // Value and slope by nested multiplication
        const scalar u2 = xi - x[2];
        const scalar u1 = xi - x[1];
        const scalar u0 = xi - x[0];
        const scalar q2 = d012 + u2*d0123;
        const scalar q1 = d01 + u1*q2;
        const scalar r = f[0] + u0*q1 - alpha;
        const scalar slope = q1 + u0*(q2 + u1*d0123);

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
