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


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fieldLambdaModels::WhiteMetznerCross::WhiteMetznerCross
(
    const word& name,
    const dictionary& dict
)
:
    relaxationModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    lambda0_
    (
        propertyModelTools::readCoeff(coeffDict_, "lambda0", lambdaDimensions_)
    ),
    k_(propertyModelTools::readCoeff(coeffDict_, "k", dimTime)),
    n_(propertyModelTools::readCoeff(coeffDict_, "n", dimless))
{}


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
    lambda0_
    (
        propertyModelTools::readCoeff(coeffDict_, "lambda0", lambdaDimensions_)
    ),
    k_(propertyModelTools::readCoeff(coeffDict_, "k", dimTime)),
    n_(propertyModelTools::readCoeff(coeffDict_, "n", dimless))
{
    const char* origin =
        "Foam::fieldLambdaModels::WhiteMetznerCross::WhiteMetznerCross"
        "(const word& name, const dictionary& dict, "
        "const volVectorField& U, const surfaceScalarField& phi)";

    if (!checkDimensions(lambda0_))
    {
        FatalErrorIn(origin)
            << "    " << lambda0_.name() << " has incompatible dimensions!"
            << abort(FatalError);
    }

    propertyModelTools::overrideZero(lambda0_, origin);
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

    using propertyModelTools::readCoeff;
    lambda0_ = readCoeff(coeffDict_, "lambda0", lambda0_.dimensions());
    k_ = readCoeff(coeffDict_, "k", k_.dimensions());
    n_ = readCoeff(coeffDict_, "n", n_.dimensions());

    return true;
}


// ************************************************************************* //
