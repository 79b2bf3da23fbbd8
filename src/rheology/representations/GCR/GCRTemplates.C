/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "GCR.H"

#include <cmath>

// * * * * * * * * * * * * * * * Local Helpers * * * * * * * * * * * * * * * //

namespace Foam
{
namespace GCR
{
namespace detail
{

//- result = op(a, b) value by value in the cells and on the patches
//  (the coupled ones only with allPatches), then the boundary evaluation.
//  The result is registered in b's registry, at b's instance, on b's mesh,
//  neither read nor written, with calculated patches.
template
<
    class Type1,
    class Type2,
    class Op,
    template<class> class PatchField,
    class GeoMesh
>
tmp<GeometricField<symmTensor, PatchField, GeoMesh>> binaryTransform
(
    const word& name,
    const dimensionSet& dims,
    const GeometricField<Type1, PatchField, GeoMesh>& a,
    const GeometricField<Type2, PatchField, GeoMesh>& b,
    const bool allPatches,
    const Op& op
)
{
    typedef GeometricField<symmTensor, PatchField, GeoMesh> fieldType;

    tmp<fieldType> tresult
    (
        new fieldType
        (
            IOobject
            (
                name,
                b.instance(),
                b.db(),
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            b.mesh(),
            dimensioned<symmTensor>(dims, Zero),
            PatchField<symmTensor>::calculatedType()
        )
    );
    fieldType& result = tresult.ref();

    const auto apply = [&op]
    (
        UList<symmTensor>& r,
        const UList<Type1>& x,
        const UList<Type2>& y
    )
    {
        forAll(r, i)
        {
            r[i] = op(x[i], y[i]);
        }
    };

    apply(result.primitiveFieldRef(), a.primitiveField(), b.primitiveField());

    typename fieldType::Boundary& bf = result.boundaryFieldRef();
    forAll(bf, patchi)
    {
        if (allPatches || !bf[patchi].coupled())
        {
            apply(bf[patchi], a.boundaryField()[patchi],
                b.boundaryField()[patchi]);
        }
    }

    result.correctBoundaryConditions();

    return tresult;
}


//- (Q & diag(f(lambda))) & Q.T() for one tensor
template<class Function>
inline symmTensor spectralValue
(
    const tensor& Q,
    const symmTensor& lambda,
    const Function& f
)
{
    const scalar f1 = f(lambda.xx());
    const scalar f2 = f(lambda.yy());
    const scalar f3 = f(lambda.zz());

    // Rows of Q & diag(f)
    const vector r0(Q.xx()*f1, Q.xy()*f2, Q.xz()*f3);
    const vector r1(Q.yx()*f1, Q.yy()*f2, Q.yz()*f3);
    const vector r2(Q.zx()*f1, Q.zy()*f2, Q.zz()*f3);

    // Entry (i, j) is row i of Q & diag(f) dotted with row j of Q
    return symmTensor
    (
        r0 & Q.x(), r0 & Q.y(), r0 & Q.z(),
                    r1 & Q.y(), r1 & Q.z(),
                                r2 & Q.z()
    );
}

} // End namespace detail
} // End namespace GCR
} // End namespace Foam


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::GCR::stressToConformationTransform
(
    const GeometricField<vector, PatchField, GeoMesh>& h,
    const GeometricField<symmTensor, PatchField, GeoMesh>& tau
)
{
    return detail::binaryTransform
    (
        "stressToConformation(" + tau.name() + ")", dimless, h, tau, false,
        [](const vector& c, const symmTensor& t)
        {
            return (t - c.x()*sTI_)/c.y();
        }
    );
}


template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::GCR::conformationToStressTransform
(
    const GeometricField<vector, PatchField, GeoMesh>& h,
    const GeometricField<symmTensor, PatchField, GeoMesh>& C
)
{
    return detail::binaryTransform
    (
        "conformationToStress(" + C.name() + ")", h.dimensions(), h, C, false,
        [](const vector& c, const symmTensor& conf)
        {
            return c.x()*sTI_ + c.y()*conf;
        }
    );
}


template<class Function, template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::GCR::spectralTransform
(
    const word& opName,
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const Function& f
)
{
    return detail::binaryTransform
    (
        opName + "(" + Q.name() + "," + Lambda.name() + ")",
        Lambda.dimensions(), Q, Lambda, true,
        [&f](const tensor& q, const symmTensor& l)
        {
            return detail::spectralValue(q, l, f);
        }
    );
}


template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::GCR::gqtrtM1
(
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda
)
{
    return spectralTransform("gqtrtM1Transform", Q, Lambda,
        [](const scalar l) { return std::pow(l, 0.25) - 1; });
}


template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::GCR::gqtcP1
(
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda
)
{
    return spectralTransform("gqtcP1Transform", Q, Lambda,
        [](const scalar l) { const scalar s = (l + 1)*(l + 1); return s*s; });
}


template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::GCR::glog
(
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda
)
{
    return spectralTransform("glogTransform", Q, Lambda,
        [](const scalar l) { return std::log(l); });
}


template<template<class> class PatchField, class GeoMesh>
Foam::tmp<Foam::GeometricField<Foam::symmTensor, PatchField, GeoMesh>>
Foam::GCR::gexp
(
    const GeometricField<tensor, PatchField, GeoMesh>& Q,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda
)
{
    return spectralTransform("gexpTransform", Q, Lambda,
        [](const scalar l) { return std::exp(l); });
}


// ************************************************************************* //
