/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "relaxationModel.H"
#include "propertyModelTools.H"
#include "calculatedFvPatchFields.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(relaxationModel, 0);
    defineRunTimeSelectionTable(relaxationModel, dictionary);
    defineRunTimeSelectionTable(relaxationModel, dictionaryUPhi);
    defineRunTimeSelectionTable(relaxationModel, dictionaryUPhiN);
}

const Foam::dimensionSet Foam::relaxationModel::lambdaDimensions_
(
    0, 0, 1, 0, 0, 0, 0
);


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::relaxationModel::relaxationModel
(
    const word& name,
    const dictionary& dict
)
:
    relaxationModel
    (
        name,
        dict,
        NullObjectRef<volVectorField>(),
        NullObjectRef<surfaceScalarField>()
    )
{}


Foam::relaxationModel::relaxationModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    relaxationModel(name, dict, U, phi, "lambda")
{}


Foam::relaxationModel::relaxationModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const word& fieldName
)
:
    fieldLambdaType(),
    name_(name),
    dict_(dict),
    U_(U),
    phi_(phi),
    fieldName_(fieldName)
{}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

bool Foam::relaxationModel::checkDimensions
(
    const dimensionedScalar& coeff
) const
{
    return propertyModelTools::checkDimensions
    (
        coeff,
        lambdaDimensions_,
        "Foam::relaxationModel::checkDimensions"
    );
}


void Foam::relaxationModel::makeLambdaPtr() const
{
    if (lambdaPtr_.valid())
    {
        return;
    }

    propertyModelTools::makeField
    (
        lambdaPtr_,
        fieldName_,
        U_,
        dimensionedScalar(lambdaDimensions_, Zero),
        calculatedFvPatchScalarField::typeName
    );
}


void Foam::relaxationModel::stabilizeLambdaPtr() const
{
    propertyModelTools::floorField(*lambdaPtr_, propertyModelTools::tiny);
}


Foam::tmp<Foam::volScalarField> Foam::relaxationModel::strainRate() const
{
    return propertyModelTools::strainRate
    (
        U_,
        "Foam::tmp<Foam::volScalarField> "
        "Foam::relaxationModel::strainRate() const"
    );
}


const Foam::relaxationModel::lambdaType&
Foam::relaxationModel::computedLambda
(
    const bool stabilize,
    const char* origin,
    const char* message
) const
{
    propertyModelTools::computedField(lambdaPtr_, origin, message);

    if (stabilize)
    {
        stabilizeLambdaPtr();
    }

    return *lambdaPtr_;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::relaxationModel::replaceLambda(const volScalarField& lambda)
{
    propertyModelTools::replaceField(lambdaPtr_, lambda);
}


bool Foam::relaxationModel::read(const dictionary& dict)
{
    dict_ = dict;
    return true;
}


// ************************************************************************* //
