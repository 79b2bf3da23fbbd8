/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "WhiteMetznerCrossLambda.H"
#include "propertyModelTools.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fieldLambdaModels
{
    defineTypeNameAndDebug(WhiteMetznerCross, 0);
    addToRunTimeSelectionTable(relaxationModel, WhiteMetznerCross, dictionary);
    addToRunTimeSelectionTable
    (
        relaxationModel,
        WhiteMetznerCross,
        dictionaryUPhi
    );
    addToRunTimeSelectionTable
    (
        relaxationModel,
        WhiteMetznerCross,
        dictionaryUPhiN
    );
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fieldLambdaModels::WhiteMetznerCross::readCoeffs()
{
    using propertyModelTools::readCoeff;
    lambda0_ = readCoeff(coeffDict_, "lambda0", lambdaDimensions_);
    k_ = readCoeff(coeffDict_, "k", dimTime);
    n_ = readCoeff(coeffDict_, "n", dimless);

    propertyModelTools::overrideZero
    (
        lambda0_,
        "Foam::fieldLambdaModels::WhiteMetznerCross::readCoeffs()"
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fieldLambdaModels::WhiteMetznerCross::WhiteMetznerCross
(
    const word& name,
    const dictionary& dict
)
:
    relaxationModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    lambda0_("lambda0", lambdaDimensions_, Zero),
    k_("k", dimTime, Zero),
    n_("n", dimless, Zero)
{
    readCoeffs();
}


Foam::fieldLambdaModels::WhiteMetznerCross::WhiteMetznerCross
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    WhiteMetznerCross(name, dict, U, phi, "lambda")
{}


Foam::fieldLambdaModels::WhiteMetznerCross::WhiteMetznerCross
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
    lambda0_("lambda0", lambdaDimensions_, Zero),
    k_("k", dimTime, Zero),
    n_("n", dimless, Zero)
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::relaxationModel::lambdaType&
Foam::fieldLambdaModels::WhiteMetznerCross::lambda() const
{
    return computedLambda
    (
        false,
        "const Foam::relaxationModel::lambdaType& "
        "Foam::fieldLambdaModels::WhiteMetznerCross::lambda() const",
        "    lambdaPtr_ is empty! Need to correct() relaxation time."
    );
}


const Foam::relaxationModel::lambdaType&
Foam::fieldLambdaModels::WhiteMetznerCross::lambda
(
    const bool& stabilize
) const
{
    return computedLambda
    (
        stabilize,
        "const Foam::relaxationModel::lambdaType& "
        "Foam::fieldLambdaModels::WhiteMetznerCross::lambda"
        "(const bool&) const",
        "    lambdaPtr_ is empty! Need to correct() lambda."
    );
}


void Foam::fieldLambdaModels::WhiteMetznerCross::correct()
{
    makeLambdaPtr();
    calcLambda();
}


void Foam::fieldLambdaModels::WhiteMetznerCross::calcLambda() const
{
    propertyModelTools::evaluateLaw
    (
        *lambdaPtr_,
        strainRate()(),
        propertyModelTools::crossLaw
        (
            lambda0_.value(),
            k_.value(),
            n_.value()
        )
    );
}


bool Foam::fieldLambdaModels::WhiteMetznerCross::read(const dictionary& dict)
{
    relaxationModel::read(dict);

    coeffDict_ = dict.subDict(typeName + "Coeffs");
    readCoeffs();

    return true;
}


// ************************************************************************* //
