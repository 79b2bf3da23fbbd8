/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "ViscosityModel.H"
#include "propertyModelTools.H"
#include "calculatedFvPatchFields.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(ViscosityModel, 0);
    defineRunTimeSelectionTable(ViscosityModel, dictionary);
    defineRunTimeSelectionTable(ViscosityModel, dictionaryUPhi);
    defineRunTimeSelectionTable(ViscosityModel, dictionaryUPhiEta);
}

const Foam::dimensionSet Foam::ViscosityModel::etaDimensions_
(
    1, -1, -1, 0, 0, 0, 0
);


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::ViscosityModel::ViscosityModel
(
    const word& name,
    const dictionary& dict
)
:
    ViscosityModel
    (
        name,
        dict,
        NullObjectRef<volVectorField>(),
        NullObjectRef<surfaceScalarField>()
    )
{}


Foam::ViscosityModel::ViscosityModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    ViscosityModel(name, dict, U, phi, "eta")
{}


Foam::ViscosityModel::ViscosityModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const word& fieldName
)
:
    etaPtr_(nullptr),
    name_(name),
    dict_(dict),
    U_(U),
    phi_(phi),
    fieldName_(fieldName)
{}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

bool Foam::ViscosityModel::checkDimensions
(
    const dimensionedScalar& coeff
) const
{
    return propertyModelTools::checkDimensions
    (
        coeff,
        etaDimensions_,
        "Foam::ViscosityModel::checkDimensions"
    );
}


bool Foam::ViscosityModel::makeEtaPtr() const
{
    if (etaPtr_.valid())
    {
        return false;
    }

    return !propertyModelTools::makeField
    (
        etaPtr_,
        fieldName_,
        U_,
        dimensionedScalar(etaDimensions_, Zero),
        calculatedFvPatchScalarField::typeName
    );
}


void Foam::ViscosityModel::stabilizeEtaPtr() const
{
    propertyModelTools::floorField(*etaPtr_, propertyModelTools::tiny);
}


Foam::tmp<Foam::volScalarField> Foam::ViscosityModel::strainRate() const
{
    return propertyModelTools::strainRate
    (
        U_,
        "Foam::tmp<Foam::volScalarField> "
        "Foam::ViscosityModel::strainRate() const"
    );
}


const Foam::ViscosityModel::etaType& Foam::ViscosityModel::computedEta
(
    const bool stabilize,
    const char* origin
) const
{
    propertyModelTools::computedField
    (
        etaPtr_,
        origin,
        "    etaPtr_ is empty! Need to correct() viscosity."
    );

    if (stabilize)
    {
        stabilizeEtaPtr();
    }

    return *etaPtr_;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::ViscosityModel::replaceEta(const volScalarField& newEta)
{
    propertyModelTools::replaceField(etaPtr_, newEta);
}


bool Foam::ViscosityModel::read(const dictionary& dict)
{
    dict_ = dict;
    return true;
}


// ************************************************************************* //
