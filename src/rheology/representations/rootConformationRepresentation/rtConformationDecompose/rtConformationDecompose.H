/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Source term of the root-conformation equation, A = C^p - I (p = 1/k):
    the derivative of C^p along the conformation rate
    R = C.L + L^T.C + g_x I + g_y C + g_z C.C, built in the eigenbasis of C
    (see conformationDecomposition.H) from
      - M = Q^T L Q, the velocity gradient in the eigenbasis,
      - the eigenvalues (diagonal of Lambda) and eigenvectors Q (columns),
      - the law's coefficients g.
    Diagonal: X_ii = p lambda_i^p (g_x/lambda_i + g_y + g_z lambda_i
    + 2 M_ii); off the diagonal the divided differences of lambda^p, and
    p lambda^(p-1) (M_ij + M_ji) lambda for equal eigenvalues.

    The semi-implicit split (SIN) writes the full source as
        S = S_SI + gSI C^p,   gSI = p g_y + mean_i(d_i),
        d_i = p (g_x/lambda_i + g_z lambda_i + 2 M_ii),
    and S_SI keeps the rest: X_ii = (d_i - mean(d)) lambda_i^p; GSI returns
    gSI alone.  Results are named "rtConformationDecompose(<Lambda>)".

SourceFiles
    rtConformationDecompose.C
    rtConformationDecomposeTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef rtConformationDecompose_H
#define rtConformationDecompose_H

#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

//- Full source, value by value (exponent p = 1/k)
void rtConformationDecomposeKrt
(
    UList<symmTensor>& S,
    const UList<tensor>& M,
    const UList<symmTensor>& Lambda,
    const UList<tensor>& Q,
    const scalar& p,
    const UList<vector>& g
);

//- Explicit part of the semi-implicit split and its coefficient gSI
void rtConformationDecomposeKrtSIN
(
    UList<symmTensor>& S,
    UList<scalar>& gSI,
    const UList<tensor>& M,
    const UList<symmTensor>& Lambda,
    const UList<tensor>& Q,
    const scalar& p,
    const UList<vector>& g
);

//- Coefficient gSI of the semi-implicit split
void rtConformationDecomposeKrtGSI
(
    UList<scalar>& gSI,
    const UList<tensor>& M,
    const UList<symmTensor>& Lambda,
    const scalar& p,
    const UList<vector>& g
);


//- Full source as a field
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>>
rtConformationDecomposeKrt
(
    const GeometricField<tensor, PatchField, GeoMesh>& M,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const scalar& k,
    const GeometricField<vector, PatchField, GeoMesh>& g
);

//- Explicit part of the split as a field; gSI is overwritten
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>>
rtConformationDecomposeKrtSIN
(
    GeometricField<scalar, PatchField, GeoMesh>& gSI,
    const GeometricField<tensor, PatchField, GeoMesh>& M,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const scalar& k,
    const GeometricField<vector, PatchField, GeoMesh>& g
);

//- Coefficient of the split as a new field
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<scalar, PatchField, GeoMesh>>
rtConformationDecomposeKrtGSI
(
    const GeometricField<tensor, PatchField, GeoMesh>& M,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const scalar& k,
    const GeometricField<vector, PatchField, GeoMesh>& g
);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "rtConformationDecomposeTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
