/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The deferred-correction limited schemes on OpenFOAM's limiters, for
    vector, symmTensor and tensor fields ("GammaTDC" ... "vanLeerTDC").

\*---------------------------------------------------------------------------*/

#include "DeferredCorrectionLimitedSchemeT.H"
#include "Gamma.H"
#include "limitedLinear.H"
#include "Minmod.H"
#include "MUSCL.H"
#include "OSPRE.H"
#include "SuperBee.H"
#include "UMIST.H"
#include "vanAlbada.H"
#include "vanLeer.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
    makeDeferredCorrectionLimitedSchemeT(GammaTDC, GammaLimiter)
    makeDeferredCorrectionLimitedSchemeT(limitedLinearTDC, limitedLinearLimiter)
    makeDeferredCorrectionLimitedSchemeT(MinmodTDC, MinmodLimiter)
    makeDeferredCorrectionLimitedSchemeT(MUSCLTDC, MUSCLLimiter)
    makeDeferredCorrectionLimitedSchemeT(OSPRETDC, OSPRELimiter)
    makeDeferredCorrectionLimitedSchemeT(SuperBeeTDC, SuperBeeLimiter)
    makeDeferredCorrectionLimitedSchemeT(UMISTTDC, UMISTLimiter)
    makeDeferredCorrectionLimitedSchemeT(vanAlbadaTDC, vanAlbadaLimiter)
    makeDeferredCorrectionLimitedSchemeT(vanLeerTDC, vanLeerLimiter)
}

// ************************************************************************* //
