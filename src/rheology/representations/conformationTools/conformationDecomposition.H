/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::conformationDecomposition

Description
    Per-value pieces shared by the source-term kernels of the root and
    logarithm conformation representations.

    With C = Q diag(lambda) Q^T, M = Q^T L Q and the relaxation source
    g_x I + g_y C + g_z C.C, the rate of C is R = C.L + L^T.C + S(C), in the
    eigenbasis R'_ij = lambda_i M_ij + lambda_j M_ji + delta_ij S_i.  The
    derivative of F(C) (F = C^p or ln C) along R is, in the eigenbasis,
        X_ii = F'(lambda_i) R'_ii,   X_ij = R'_ij F[lambda_i, lambda_j]
    with the divided difference F[a, b] = (F(b) - F(a))/(b - a).  The
    divided differences here are written relative to the larger eigenvalue
    (x = (small - large)/large, through log1p and expm1), so they keep full
    precision however close the two eigenvalues are; for |x| < closeTol
    they take the derivative at the mean instead, which is also the exact
    value for equal eigenvalues.

SourceFiles
    conformationDecomposition.H

\*---------------------------------------------------------------------------*/

#ifndef conformationDecomposition_H
#define conformationDecomposition_H

#include "GeometricField.H"
#include "tensor.H"
#include "symmTensor.H"
#include "calculatedFvPatchField.H"
#include "volFields.H"
#include "transformGeometricField.H"
#include "diagonalize.H"
#include "viscoelasticModel.H"
#include "coefficientFields.H"

#include <cmath>

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace conformationDecomposition
{

//- Relative closeness of two eigenvalues below which the derivative at
//  their mean replaces the divided difference
constexpr scalar closeTol = 1e-8;


//- The larger of a, b as base and x = (smaller - larger)/larger
inline scalar relativeGap(const scalar a, const scalar b, scalar& base)
{
    base = a > b ? a : b;
    return ((a > b ? b : a) - base)/base;
}


//- (b^p - a^p)/(b - a) given fa = a^p and fb = b^p
inline scalar powerDividedDifference
(
    const scalar a,
    const scalar b,
    const scalar fa,
    const scalar fb,
    const scalar p
)
{
    scalar base;
    const scalar x = relativeGap(a, b, base);
    const scalar slope = (a > b ? fa : fb)/base;

    if (x > -closeTol)
    {
        // p lambda^(p-1) at the mean, to second order in x
        return p*slope*(1 + 0.5*(p - 1)*x);
    }
    return slope*std::expm1(p*std::log1p(x))/x;
}


//- (ln b - ln a)/(b - a)
inline scalar logDividedDifference(const scalar a, const scalar b)
{
    scalar base;
    const scalar x = relativeGap(a, b, base);

    if (x > -closeTol)
    {
        // 1/lambda at the mean, to second order in x
        return (1 - 0.5*x)/base;
    }
    return std::log1p(x)/(base*x);
}


//- Eigenvalues on the diagonal of a symmetric tensor
inline void eigenValues(const symmTensor& Lambda, scalar l[3])
{
    l[0] = Lambda.xx();
    l[1] = Lambda.yy();
    l[2] = Lambda.zz();
}


//- Off-diagonal entries X_ij = (lambda_i M_ij + lambda_j M_ji) dd_ij of
//  the eigenbasis derivative, dd(i, j) the divided difference of the pair
template<class DividedDifference>
inline void offDiagonal
(
    const tensor& M,
    const scalar l[3],
    const DividedDifference& dd,
    scalar& X01,
    scalar& X02,
    scalar& X12
)
{
    X01 = (M.xy()*l[0] + M.yx()*l[1])*dd(0, 1);
    X02 = (M.xz()*l[0] + M.zx()*l[2])*dd(0, 2);
    X12 = (M.yz()*l[1] + M.zy()*l[2])*dd(1, 2);
}


//- Q & X & Q.T() for the symmetric X given by its six entries
inline symmTensor rotateBack
(
    const tensor& Q,
    const scalar X00,
    const scalar X01,
    const scalar X02,
    const scalar X11,
    const scalar X12,
    const scalar X22
)
{
    // Rows of Q & X
    const vector r0
    (
        Q.xx()*X00 + Q.xy()*X01 + Q.xz()*X02,
        Q.xx()*X01 + Q.xy()*X11 + Q.xz()*X12,
        Q.xx()*X02 + Q.xy()*X12 + Q.xz()*X22
    );
    const vector r1
    (
        Q.yx()*X00 + Q.yy()*X01 + Q.yz()*X02,
        Q.yx()*X01 + Q.yy()*X11 + Q.yz()*X12,
        Q.yx()*X02 + Q.yy()*X12 + Q.yz()*X22
    );
    const vector r2
    (
        Q.zx()*X00 + Q.zy()*X01 + Q.zz()*X02,
        Q.zx()*X01 + Q.zy()*X11 + Q.zz()*X12,
        Q.zx()*X02 + Q.zy()*X12 + Q.zz()*X22
    );

    // Entry (a, b): row a of Q & X dotted with row b of Q
    return symmTensor
    (
        r0 & Q.x(), r0 & Q.y(), r0 & Q.z(),
                    r1 & Q.y(), r1 & Q.z(),
                                r2 & Q.z()
    );
}


//- New registered result field "<opName>(<Lambda>)" in Lambda's registry
//  and instance, neither read nor written, with calculated patches
template<class Type, template<class> class PatchField, class GeoMesh>
tmp<GeometricField<Type, PatchField, GeoMesh>> newResult
(
    const word& opName,
    const GeometricField<symmTensor, PatchField, GeoMesh>& Lambda,
    const dimensionSet& dims
)
{
    return tmp<GeometricField<Type, PatchField, GeoMesh>>
    (
        new GeometricField<Type, PatchField, GeoMesh>
        (
            IOobject
            (
                opName + "(" + Lambda.name() + ")",
                Lambda.instance(),
                Lambda.db(),
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            Lambda.mesh(),
            dimensioned<Type>("0", dims, Zero),
            calculatedFvPatchField<Type>::typeName
        )
    );
}


//- M = Q^T L Q in every cell and boundary face, value by value (as
//  transform(Q.T(), L)); the patch values are set, not evaluated
inline tmp<volTensorField> eigenbasisGradient
(
    const volTensorField& Q,
    const volTensorField& L
)
{
    tmp<volTensorField> tM
    (
        new volTensorField
        (
            IOobject
            (
                "eigenbasis(" + L.name() + ")",
                L.instance(),
                L.db(),
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            L.mesh(),
            L.dimensions(),
            coefficientFields::patchFieldTypes(L.mesh()),
            coefficientFields::actualPatchTypes(L.mesh())
        )
    );

    const auto rotate = []
    (
        UList<tensor>& m,
        const UList<tensor>& q,
        const UList<tensor>& l
    )
    {
        forAll(m, i)
        {
            m[i] = transform(q[i].T(), l[i]);
        }
    };

    volTensorField& M = tM.ref();
    rotate(M.primitiveFieldRef(), Q.primitiveField(), L.primitiveField());
    forAll(M.boundaryField(), patchi)
    {
        rotate
        (
            M.boundaryFieldRef()[patchi],
            Q.boundaryField()[patchi],
            L.boundaryField()[patchi]
        );
    }
    return tM;
}


//- Source from the decomposition (Q, Lambda) held by the diagonalization:
//  kernel(M, Q, Lambda, g) with M = Q^T L Q and the law's g for that
//  decomposition; the decomposition is dropped afterwards with release
template<class Result, class Kernel>
tmp<Result> fromHeld
(
    const diagonalize& method,
    const viscoelasticModel& law,
    const volTensorField& L,
    const bool release,
    const Kernel& kernel
)
{
    const volTensorField& Q = method.eigenVectorsTRef();
    const volSymmTensorField& Lambda = method.eigenValuesSTRef();
    const volVectorField& g = law.g(Q, Lambda);

    tmp<Result> tResult(kernel(eigenbasisGradient(Q, L)(), Q, Lambda, g));
    if (release)
    {
        method.clearEigenPointers();
    }
    return tResult;
}

} // End namespace conformationDecomposition
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
