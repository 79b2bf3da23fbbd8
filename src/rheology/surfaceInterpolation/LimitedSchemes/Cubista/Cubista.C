/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The CUBISTA schemes: "Cubista" for scalar fields (OpenFOAM's limited
    scheme on the CUBISTA limiter) and "CubistaTDC" for vector, symmTensor
    and tensor fields (component-wise deferred correction).

\*---------------------------------------------------------------------------*/

#include "Cubista.H"
#include "LimitedScheme.H"
#include "DeferredCorrectionLimitedSchemeT.H"
#include "namedFluxScheme.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
    typedef LimitedScheme<scalar, CubistaLimiter<NVDTVD>, limitFuncs::magSqr>
        CubistaScalarScheme;

    defineTemplateTypeNameAndDebugWithName(CubistaScalarScheme, "Cubista", 0);

    // Entries naming their flux ("interpolate(T) Cubista phi;") go through
    // the checked flux look-up
    surfaceInterpolationScheme<scalar>::addMeshConstructorToTable
    <namedFluxScheme<CubistaScalarScheme>>
        addCubistamagSqrscalarMeshConstructorToTable_;

    surfaceInterpolationScheme<scalar>::addMeshFluxConstructorToTable
    <CubistaScalarScheme>
        addCubistamagSqrscalarMeshFluxConstructorToTable_;

    limitedSurfaceInterpolationScheme<scalar>::addMeshConstructorToTable
    <namedFluxScheme<CubistaScalarScheme>>
        addCubistamagSqrscalarMeshConstructorToLimitedTable_;

    limitedSurfaceInterpolationScheme<scalar>::addMeshFluxConstructorToTable
    <CubistaScalarScheme>
        addCubistamagSqrscalarMeshFluxConstructorToLimitedTable_;

    makeDeferredCorrectionLimitedSchemeT(CubistaTDC, CubistaLimiter)
}

// ************************************************************************* //
