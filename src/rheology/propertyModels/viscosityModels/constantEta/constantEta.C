/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "constantEta.H"
#include "propertyModelTools.H"
#include "zeroGradientFvPatchFields.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace ViscosityModels
{
    defineTypeNameAndDebug(constantEta, 0);
    addToRunTimeSelectionTable(ViscosityModel, constantEta, dictionary);
    addToRunTimeSelectionTable(ViscosityModel, constantEta, dictionaryUPhi);
    addToRunTimeSelectionTable(ViscosityModel, constantEta, dictionaryUPhiEta);
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::dimensionedScalar Foam::ViscosityModels::constantEta::readEta() const
{
    const dimensionedScalar eta
    (
        propertyModelTools::readCoeff(coeffDict_, "eta", etaDimensions_)
    );
    propertyModelTools::requireNonNegative(eta, coeffDict_);

    return eta;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::ViscosityModels::constantEta::constantEta
(
    const word& name,
    const dictionary& dict
)
:
    ViscosityModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    eta_(readEta())
{}


Foam::ViscosityModels::constantEta::constantEta
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    constantEta(name, dict, U, phi, "eta")
{}


Foam::ViscosityModels::constantEta::constantEta
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const word& fieldName
)
:
    ViscosityModel(name, dict, U, phi, fieldName),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    eta_(readEta())
{
    propertyModelTools::makeField
    (
        etaFieldPtr_,
        fieldName_,
        U_,
        eta_,
        zeroGradientFvPatchScalarField::typeName
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::ViscosityModel::etaType&
Foam::ViscosityModels::constantEta::eta() const
{
    return propertyModelTools::fieldOf(etaFieldPtr_, fieldName_);
}


const Foam::ViscosityModel::etaType&
Foam::ViscosityModels::constantEta::eta(const bool& stabilize) const
{
    if (stabilize)
    {
        stabilizeEta();
    }

    return eta();
}


void Foam::ViscosityModels::constantEta::stabilizeEta() const
{
    propertyModelTools::shiftField
    (
        propertyModelTools::fieldOf(etaFieldPtr_, fieldName_),
        propertyModelTools::tiny
    );
}


void Foam::ViscosityModels::constantEta::replaceEta
(
    const volScalarField& newEta
)
{
    propertyModelTools::replaceField(etaFieldPtr_, newEta);
}


bool Foam::ViscosityModels::constantEta::read(const dictionary& dict)
{
    ViscosityModel::read(dict);

    coeffDict_ = dict.subDict(typeName + "Coeffs");

    propertyModelTools::adoptConstant
    (
        eta_,
        readEta(),
        etaFieldPtr_,
        "viscosity field",
        false
    );

    return true;
}


// ************************************************************************* //
