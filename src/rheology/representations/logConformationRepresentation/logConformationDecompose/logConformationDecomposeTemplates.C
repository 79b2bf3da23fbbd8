/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "logConformationDecompose.H"
#include "conformationDecomposition.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::logConformationDecompose
(
    const GeometricField<tensor, PatchField, GeoMesh>& M,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<vector, PatchField, GeoMesh>& g
)
{
    tmp<GeometricField<symmTensor, PatchField, GeoMesh>> tS
    (
        conformationDecomposition::newResult<symmTensor>
        (
            "logConformationDecompose", Lambda, M.dimensions()
        )
    );

    auto& S = tS.ref();
    logConformationDecompose(S.primitiveFieldRef(), M, Lambda, Q, g);
    forAll(S.boundaryField(), patchi)
    {
        logConformationDecompose
        (
            S.boundaryFieldRef()[patchi], M.boundaryField()[patchi],
            Lambda.boundaryField()[patchi], Q.boundaryField()[patchi],
            g.boundaryField()[patchi]
        );
    }
    return tS;
}


// ************************************************************************* //
