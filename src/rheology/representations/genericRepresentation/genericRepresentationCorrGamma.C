/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Coupling tensor of the stress-velocity coupling correction, on faces:
    the interpolate (scheme "interpolate(rAGamma)") of the cell tensor
        G = c rA (f tau - s h_x I),
    f = 1 - zeta for a law with zeta > 0 (else 1), h_x the first
    coefficient of the law's stress function, s a phase fraction (1 for
    one phase).  c is 2 for createCorrGammaST; for createCorrGammaSTH it is
    1 in the cells and 0.86 on the patches that are not coupled.

\*---------------------------------------------------------------------------*/

#include "genericRepresentation.H"
#include "surfaceInterpolate.H"

// * * * * * * * * * * * * * * * Local Helpers * * * * * * * * * * * * * * * //

namespace Foam
{
namespace corrGammaDetail
{

//- G = c rA (f tau - s h_x I) value by value; s = 1 without a list
inline void fill
(
    UList<symmTensor>& G,
    const scalar c,
    const scalar f,
    const UList<scalar>& rA,
    const UList<symmTensor>& tau,
    const UList<vector>& h,
    const UList<scalar>* s
)
{
    const symmTensor& I = symmTensor::I;
    forAll(G, i)
    {
        const scalar si = s ? (*s)[i] : 1;
        G[i] = (c*rA[i])*(f*tau[i] - (si*h[i].x())*I);
    }
}

} // End namespace corrGammaDetail
} // End namespace Foam


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::surfaceSymmTensorField>
Foam::genericRepresentation::createCorrGamma
(
    const GeometricField<Type, fvPatchField, volMesh>& rA,
    const GeometricField<Type, fvPatchField, volMesh>* sPtr,
    const scalar cellFactor,
    const scalar patchFactor
) const
{
    const scalar zeta = law().zeta().value();
    const scalar f = zeta > 0 ? 1 - zeta : 1;
    const volVectorField& h = law().h();

    volSymmTensorField G
    (
        IOobject
        (
            "gammaT(" + tau_.name() + ')',
            U_.time().timeName(),
            U_.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        U_.mesh(),
        dimensionedSymmTensor("0", tau_.dimensions()*rA.dimensions(), Zero),
        calculatedFvPatchField<symmTensor>::typeName
    );

    corrGammaDetail::fill
    (
        G.primitiveFieldRef(), cellFactor, f, rA.primitiveField(),
        tau_.primitiveField(), h.primitiveField(),
        sPtr ? &sPtr->primitiveField() : nullptr
    );

    volSymmTensorField::Boundary& Gbf = G.boundaryFieldRef();
    forAll(Gbf, patchi)
    {
        if (!Gbf[patchi].coupled())
        {
            corrGammaDetail::fill
            (
                Gbf[patchi], patchFactor, f, rA.boundaryField()[patchi],
                tau_.boundaryField()[patchi], h.boundaryField()[patchi],
                sPtr ? &sPtr->boundaryField()[patchi] : nullptr
            );
        }
    }
    G.correctBoundaryConditions();

    tmp<surfaceSymmTensorField> tGamma
    (
        fvc::interpolate(G, "interpolate(rAGamma)")
    );
    tGamma.ref().rename("corrGamma(" + tau_.name() + ')');
    return tGamma;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::surfaceSymmTensorField>
Foam::genericRepresentation::createCorrGammaST
(
    const GeometricField<Type, fvPatchField, volMesh>& rA
) const
{
    return createCorrGamma<Type>(rA, nullptr, 2, 2);
}


template<class Type>
Foam::tmp<Foam::surfaceSymmTensorField>
Foam::genericRepresentation::createCorrGammaSTH
(
    const GeometricField<Type, fvPatchField, volMesh>& rA
) const
{
    return createCorrGamma<Type>(rA, nullptr, 1, 0.86);
}


template<class Type>
Foam::tmp<Foam::surfaceSymmTensorField>
Foam::genericRepresentation::createCorrGammaSTH
(
    const GeometricField<Type, fvPatchField, volMesh>& rA,
    const GeometricField<Type, fvPatchField, volMesh>& s
) const
{
    return createCorrGamma(rA, &s, 1, 0.86);
}


// ************************************************************************* //
