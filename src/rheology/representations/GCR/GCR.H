/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::GCR

Description
    Conversions between the polymer stress tau, the conformation tensor C
    and the solved variable A of the conformation representations.

    Algebraic, through the coefficient vector h of the constitutive law
    (h_z is not used):
        tau = h_x I + h_y C,    C = (tau - h_x I)/h_y

    Spectral, given an eigen-decomposition (eigenvectors Q as columns,
    eigenvalues on the diagonal of Lambda): Q & diag(f(lambda_k)) & Q.T()
    with f one of
        gqtrtM1:  lambda^0.25 - 1       (C to A, fourth-root family)
        gqtcP1:   (lambda + 1)^4        (A to C, fourth-root family)
        glog:     ln(lambda)            (C to A, logarithm family)
        gexp:     exp(lambda)           (A to C, logarithm family)
    No function bounds its argument: the forward transforms are meant for
    the floored positive-definite decomposition.

    Every result is a new registered temporary, neither read nor written,
    with calculated patches and its boundary conditions corrected.

SourceFiles
    GCR.C
    GCRTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef GCR_H
#define GCR_H

#include "GeometricField.H"
#include "symmTensor.H"
#include "tensor.H"
#include "vector.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace GCR
{

//- The symmetric unit tensor
extern const symmTensor sTI_;


//- Conformation from stress: C = (tau - h_x I)/h_y, dimensionless
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>>
stressToConformationTransform
(
    const GeometricField<vector, PatchField, GeoMesh>& h,
    const GeometricField<symmTensor, PatchField, GeoMesh>& tau
);

//- Stress from conformation: tau = h_x I + h_y C, dimensions of h
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>>
conformationToStressTransform
(
    const GeometricField<vector, PatchField, GeoMesh>& h,
    const GeometricField<symmTensor, PatchField, GeoMesh>& C
);

//- Q & diag(f(lambda_k)) & Q.T() in every cell and boundary face, named
//  opName(<Q>,<Lambda>), with the dimensions of Lambda
template<class Function, template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>> spectralTransform
(
    const word& opName,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const Function& f
);

//- Q & diag(lambda^0.25 - 1) & Q.T()
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>> gqtrtM1
(
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda
);

//- Q & diag((lambda + 1)^4) & Q.T()
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>> gqtcP1
(
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda
);

//- Q & diag(ln lambda) & Q.T()
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>> glog
(
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda
);

//- Q & diag(exp lambda) & Q.T()
template<template<class> class PatchField, class GeoMesh>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>> gexp
(
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda
);

} // End namespace GCR
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "GCRTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
