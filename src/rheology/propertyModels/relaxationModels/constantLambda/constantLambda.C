/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "constantLambda.H"
#include "propertyModelTools.H"
#include "zeroGradientFvPatchFields.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fieldLambdaModels
{
    defineTypeNameAndDebug(constantLambda, 0);
    addToRunTimeSelectionTable(relaxationModel, constantLambda, dictionary);
    addToRunTimeSelectionTable
    (
        relaxationModel,
        constantLambda,
        dictionaryUPhi
    );
    addToRunTimeSelectionTable
    (
        relaxationModel,
        constantLambda,
        dictionaryUPhiN
    );
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::dimensionedScalar
Foam::fieldLambdaModels::constantLambda::readLambda() const
{
    dimensionedScalar lambda
    (
        propertyModelTools::readCoeff(coeffDict_, "lambda", lambdaDimensions_)
    );

    propertyModelTools::overrideZero
    (
        lambda,
        "Foam::fieldLambdaModels::constantLambda::readLambda() const"
    );

    return lambda;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fieldLambdaModels::constantLambda::constantLambda
(
    const word& name,
    const dictionary& dict
)
:
    relaxationModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    lambda_(readLambda())
{}


Foam::fieldLambdaModels::constantLambda::constantLambda
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    constantLambda(name, dict, U, phi, "lambda")
{}


Foam::fieldLambdaModels::constantLambda::constantLambda
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const word& fieldName
)
:
    relaxationModel(name, dict, U, phi, fieldName),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    lambda_(readLambda())
{
    propertyModelTools::makeField
    (
        lambdaFieldPtr_,
        fieldName_,
        U_,
        lambda_,
        zeroGradientFvPatchScalarField::typeName
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::relaxationModel::lambdaType&
Foam::fieldLambdaModels::constantLambda::lambda() const
{
    return propertyModelTools::fieldOf(lambdaFieldPtr_, fieldName_);
}


const Foam::relaxationModel::lambdaType&
Foam::fieldLambdaModels::constantLambda::lambda(const bool& stabilize) const
{
    if (stabilize)
    {
        stabilizeLambda();
    }

    return lambda();
}


void Foam::fieldLambdaModels::constantLambda::stabilizeLambda() const
{
    propertyModelTools::shiftField
    (
        propertyModelTools::fieldOf(lambdaFieldPtr_, fieldName_),
        propertyModelTools::tiny
    );
}


void Foam::fieldLambdaModels::constantLambda::replaceLambda
(
    const volScalarField& lambda
)
{
    propertyModelTools::replaceField(lambdaFieldPtr_, lambda);
}


bool Foam::fieldLambdaModels::constantLambda::read(const dictionary& dict)
{
    relaxationModel::read(dict);

    coeffDict_ = dict.subDict(typeName + "Coeffs");

    propertyModelTools::adoptConstant
    (
        lambda_,
        readLambda(),
        lambdaFieldPtr_,
        "relaxation time field",
        true
    );

    return true;
}


// ************************************************************************* //
