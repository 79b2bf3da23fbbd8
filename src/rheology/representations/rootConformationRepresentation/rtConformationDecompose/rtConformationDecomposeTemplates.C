/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rtConformationDecompose.H"
#include "conformationDecomposition.H"
#include "error.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{
namespace conformationDecomposition
{

//- 1/k; k = 0 ends the run
inline scalar rootExponent(const scalar k, const char* where)
{
    if (k == 0)
    {
        FatalErrorIn(where)
            << nl << "k = 0 is an error: zero division for 1/k"
            << exit(FatalError);
    }
    return 1/k;
}

static const char* const decompFunc =
    "decompFunc<Type1, Type2, Type3, Type4, PatchField, GeoMesh>"
    "(rtf, gf, gf2, k, lawg)";

static const char* const gSIFunc =
    "gSIFunc<Type1, Type2, Type3, Type4, PatchField, GeoMesh>"
    "(rtf, gf, gf2, k, lawg)";

} // End namespace conformationDecomposition
} // End namespace Foam


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::rtConformationDecomposeKrt
(
    const GeometricField<tensor, PatchField, GeoMesh>& M,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const scalar& k,
    const GeometricField<vector, PatchField, GeoMesh>& g
)
{
    using namespace conformationDecomposition;

    tmp<GeometricField<symmTensor, PatchField, GeoMesh>> tS
    (
        newResult<symmTensor>
        (
            "rtConformationDecompose", Lambda, M.dimensions()
        )
    );
    const scalar p = rootExponent(k, decompFunc);

    auto& S = tS.ref();
    rtConformationDecomposeKrt
    (
        S.primitiveFieldRef(), M, Lambda, Q, p, g
    );
    forAll(S.boundaryField(), patchi)
    {
        rtConformationDecomposeKrt
        (
            S.boundaryFieldRef()[patchi], M.boundaryField()[patchi],
            Lambda.boundaryField()[patchi], Q.boundaryField()[patchi], p,
            g.boundaryField()[patchi]
        );
    }
    return tS;
}


template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::rtConformationDecomposeKrtSIN
(
    GeometricField<scalar, PatchField, GeoMesh>& gSI,
    const GeometricField<tensor, PatchField, GeoMesh>& M,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const scalar& k,
    const GeometricField<vector, PatchField, GeoMesh>& g
)
{
    using namespace conformationDecomposition;

    tmp<GeometricField<symmTensor, PatchField, GeoMesh>> tS
    (
        newResult<symmTensor>
        (
            "rtConformationDecompose", Lambda, M.dimensions()
        )
    );
    const scalar p = rootExponent(k, decompFunc);

    auto& S = tS.ref();
    rtConformationDecomposeKrtSIN
    (
        S.primitiveFieldRef(), gSI.primitiveFieldRef(), M, Lambda, Q, p, g
    );
    forAll(S.boundaryField(), patchi)
    {
        rtConformationDecomposeKrtSIN
        (
            S.boundaryFieldRef()[patchi], gSI.boundaryFieldRef()[patchi],
            M.boundaryField()[patchi], Lambda.boundaryField()[patchi],
            Q.boundaryField()[patchi], p, g.boundaryField()[patchi]
        );
    }
    return tS;
}


template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::scalar, PatchField, GeoMesh>>
Foam::rtConformationDecomposeKrtGSI
(
    const GeometricField<tensor, PatchField, GeoMesh>& M,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const GeometricField<tensor, PatchField, GeoMesh>&,
    const scalar& k,
    const GeometricField<vector, PatchField, GeoMesh>& g
)
{
    using namespace conformationDecomposition;

    tmp<GeometricField<scalar, PatchField, GeoMesh>> tG
    (
        newResult<scalar>("rtConformationDecompose", Lambda, M.dimensions())
    );
    const scalar p = rootExponent(k, gSIFunc);

    auto& G = tG.ref();
    rtConformationDecomposeKrtGSI(G.primitiveFieldRef(), M, Lambda, p, g);
    forAll(G.boundaryField(), patchi)
    {
        rtConformationDecomposeKrtGSI
        (
            G.boundaryFieldRef()[patchi], M.boundaryField()[patchi],
            Lambda.boundaryField()[patchi], p, g.boundaryField()[patchi]
        );
    }
    return tG;
}


// ************************************************************************* //
