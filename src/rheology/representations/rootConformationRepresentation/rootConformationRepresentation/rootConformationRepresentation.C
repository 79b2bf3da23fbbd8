/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rootConformationRepresentation.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(rootConformationRepresentation, 0);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{

//- C = symm((((A + I) & (A + I)) & (A + I)) & (A + I)), value by value
static void fourthPower(UList<symmTensor>& C, const UList<symmTensor>& A)
{
    forAll(C, i)
    {
        const symmTensor B(A[i] + symmTensor::I);
        const tensor B2(B & B);
        C[i] = symm((B2 & B) & B);
    }
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::rootConformationRepresentation::rootConformationRepresentation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation(name, stabDict, modelDict, U, phi)
{}


Foam::rootConformationRepresentation::rootConformationRepresentation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volScalarField& alpha,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation(name, stabDict, modelDict, alpha, U, phi)
{}


Foam::rootConformationRepresentation::rootConformationRepresentation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volScalarField& etaS,
    const dimensionedScalar& rho
)
:
    genericRepresentation(name, stabDict, modelDict, U, phi, etaS, rho)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volSymmTensorField>
Foam::rootConformationRepresentation::quarticrtTransformBackP1
(
    const volSymmTensorField& A,
    const bool&,
    const bool&
) const
{
    tmp<volSymmTensorField> tC
    (
        new volSymmTensorField
        (
            IOobject
            (
                "quarticrtTransformBackP1(" + A.name() + ')',
                A.instance(),
                A.db(),
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            A.mesh(),
            dimensionedSymmTensor("0", A.dimensions(), Zero),
            calculatedFvPatchField<symmTensor>::typeName
        )
    );

    volSymmTensorField& C = tC.ref();
    fourthPower(C.primitiveFieldRef(), A.primitiveField());
    forAll(C.boundaryField(), patchi)
    {
        fourthPower(C.boundaryFieldRef()[patchi], A.boundaryField()[patchi]);
    }
    return tC;
}


// ************************************************************************* //
