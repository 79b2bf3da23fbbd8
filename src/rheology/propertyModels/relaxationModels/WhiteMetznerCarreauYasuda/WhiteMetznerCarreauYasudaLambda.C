/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "WhiteMetznerCarreauYasudaLambda.H"
#include "propertyModelTools.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fieldLambdaModels
{
    defineTypeNameAndDebug(WhiteMetznerCarreauYasuda, 0);
    addToRunTimeSelectionTable
    (
        relaxationModel,
        WhiteMetznerCarreauYasuda,
        dictionary
    );
    addToRunTimeSelectionTable
    (
        relaxationModel,
        WhiteMetznerCarreauYasuda,
        dictionaryUPhi
    );
    addToRunTimeSelectionTable
    (
        relaxationModel,
        WhiteMetznerCarreauYasuda,
        dictionaryUPhiN
    );
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::readCoeffs()
{
    const char* origin =
        "Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::readCoeffs()";

    using propertyModelTools::readCoeff;
    lambda0_ = readCoeff(coeffDict_, "lambda0", lambdaDimensions_);
    k_ = readCoeff(coeffDict_, "k", dimTime);
    n_ = readCoeff(coeffDict_, "n", dimless);
    a_ = readCoeff(coeffDict_, "a", dimless);

    propertyModelTools::overrideZero(lambda0_, origin);
    propertyModelTools::requireNonZero(a_, coeffDict_, origin);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::WhiteMetznerCarreauYasuda
(
    const word& name,
    const dictionary& dict
)
:
    relaxationModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    lambda0_("lambda0", lambdaDimensions_, Zero),
    k_("k", dimTime, Zero),
    n_("n", dimless, Zero),
    a_("a", dimless, Zero)
{
    readCoeffs();
}


Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::WhiteMetznerCarreauYasuda
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    WhiteMetznerCarreauYasuda(name, dict, U, phi, "lambda")
{}


Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::WhiteMetznerCarreauYasuda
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
    n_("n", dimless, Zero),
    a_("a", dimless, Zero)
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::relaxationModel::lambdaType&
Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::lambda() const
{
    return computedLambda
    (
        false,
        "const Foam::relaxationModel::lambdaType& "
        "Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::lambda() const",
        "    lambdaPtr_ is empty! Need to correct() relaxation time."
    );
}


const Foam::relaxationModel::lambdaType&
Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::lambda
(
    const bool& stabilize
) const
{
    return computedLambda
    (
        stabilize,
        "const Foam::relaxationModel::lambdaType& "
        "Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::lambda"
        "(const bool&) const",
        "    lambdaPtr_ is empty! Need to correct() lambda."
    );
}


void Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::correct()
{
    makeLambdaPtr();
    calcLambda();
}


void Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::calcLambda() const
{
    propertyModelTools::evaluateLaw
    (
        *lambdaPtr_,
        strainRate()(),
        propertyModelTools::carreauYasudaLaw
        (
            lambda0_.value(),
            k_.value(),
            n_.value(),
            a_.value()
        )
    );
}


bool Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda::read
(
    const dictionary& dict
)
{
    relaxationModel::read(dict);

    coeffDict_ = dict.subDict(typeName + "Coeffs");
    readCoeffs();

    return true;
}


// ************************************************************************* //
