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


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::ViscosityModels::constantEta::constantEta
(
    const word& name,
    const dictionary& dict
)
:
    ViscosityModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    eta_(propertyModelTools::readCoeff(coeffDict_, "eta", etaDimensions_))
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
    eta_(propertyModelTools::readCoeff(coeffDict_, "eta", etaDimensions_))
{
    propertyModelTools::requireNonNegative(eta_, coeffDict_);

    propertyModelTools::makeField
    (
        etaFieldPtr_,
        fieldName_,
        U_,
        eta_,
        zeroGradientFvPatchScalarField::typeName
    );

    if (!checkDimensions(eta_))
    {
        FatalErrorIn
        (
            "Foam::ViscosityModels::constantEta::constantEta"
            "(const word& name, const dictionary& dict, "
            "const volVectorField& U, const surfaceScalarField& phi)"
        )   << "    " << eta_.name() << " has incompatible dimensions!"
            << abort(FatalError);
    }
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

    propertyModelTools::rereadConstant
    (
        eta_,
        coeffDict_,
        etaFieldPtr_,
        "viscosity field",
        false
    );
    propertyModelTools::requireNonNegative(eta_, coeffDict_);

    return true;
}


// ************************************************************************* //
