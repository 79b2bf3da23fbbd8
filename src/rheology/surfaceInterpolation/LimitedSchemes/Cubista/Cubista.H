/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::CubistaLimiter

Description
    CUBISTA limiter (convergent and universally bounded interpolation scheme
    for the treatment of advection) of Alves, Oliveira & Pinho, in TVD form
    on OpenFOAM's ratio r of successive differences:

        limiter = max(0, min(1.5 r, 0.75 + 0.25 r, 1.5))

    i.e. the normalised face value 7/4, 3/4 and 1/4 of the normalised upwind
    value (plus 0, 3/8 and 3/4) below 3/8, up to 3/4 and up to 1.  A ratio
    that is not a number gives 0.

    Used with LimitedScheme as the scalar scheme "Cubista" and with
    DeferredCorrectionLimitedSchemeT as "CubistaTDC"; reads no coefficient.

SourceFiles
    Cubista.C

\*---------------------------------------------------------------------------*/

#ifndef CubistaLimiter_H
#define CubistaLimiter_H

#include "vector.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class CubistaLimiter Declaration
\*---------------------------------------------------------------------------*/

template<class LimiterFunc>
class CubistaLimiter
:
    public LimiterFunc
{
public:

    // Constructors

        //- Construct from the scheme's stream; reads nothing
        CubistaLimiter(Istream&)
        {}


    // Member Functions

        //- Limiter of a face; the central-differencing weight is not used
        scalar limiter
        (
            const scalar,
            const scalar faceFlux,
            const typename LimiterFunc::phiType& phiP,
            const typename LimiterFunc::phiType& phiN,
            const typename LimiterFunc::gradPhiType& gradcP,
            const typename LimiterFunc::gradPhiType& gradcN,
            const vector& d
        ) const
        {
            const scalar r =
                LimiterFunc::r(faceFlux, phiP, phiN, gradcP, gradcN, d);

            const scalar a = 1.5*r;
            const scalar b = 0.75 + 0.25*r;
            const scalar x = (b < a) ? b : a;

            // Written so that a NaN ratio falls through to 0
            if (x > 1.5)
            {
                return 1.5;
            }
            if (x > 0)
            {
                return x;
            }
            return 0;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
