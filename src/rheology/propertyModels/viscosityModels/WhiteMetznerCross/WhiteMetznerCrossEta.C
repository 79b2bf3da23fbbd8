/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "WhiteMetznerCrossEta.H"
#include "propertyModelTools.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace ViscosityModels
{
    defineTypeNameAndDebug(WhiteMetznerCross, 0);
    addToRunTimeSelectionTable
    (
        ViscosityModel,
        WhiteMetznerCross,
        dictionaryUPhi
    );
    addToRunTimeSelectionTable
    (
        ViscosityModel,
        WhiteMetznerCross,
        dictionaryUPhiEta
    );
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::ViscosityModels::WhiteMetznerCross::readCoeffs()
{
    using propertyModelTools::readCoeff;
    k_ = readCoeff(coeffDict_, "k", etaDimensions_);
    n_ = readCoeff(coeffDict_, "n", dimless);
    eta0_ = readCoeff(coeffDict_, "eta0", etaDimensions_);
    propertyModelTools::requireNonNegative(eta0_, coeffDict_);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::ViscosityModels::WhiteMetznerCross::WhiteMetznerCross
(
    const word& name,
    const dictionary& dict
)
:
    ViscosityModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    k_("k", etaDimensions_, Zero),
    n_("n", dimless, Zero),
    eta0_("eta0", etaDimensions_, Zero)
{
    readCoeffs();
}


Foam::ViscosityModels::WhiteMetznerCross::WhiteMetznerCross
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    WhiteMetznerCross(name, dict, U, phi, "eta")
{}


Foam::ViscosityModels::WhiteMetznerCross::WhiteMetznerCross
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
    k_("k", etaDimensions_, Zero),
    n_("n", dimless, Zero),
    eta0_("eta0", etaDimensions_, Zero)
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::ViscosityModel::etaType&
Foam::ViscosityModels::WhiteMetznerCross::eta() const
{
    return computedEta
    (
        false,
        "const typename Foam::ViscosityModel::etaType& "
        "Foam::ViscosityModels::WhiteMetznerCross::eta() const"
    );
}


const Foam::ViscosityModel::etaType&
Foam::ViscosityModels::WhiteMetznerCross::eta(const bool& stabilize) const
{
    return computedEta
    (
        stabilize,
        "const Foam::ViscosityModel::etaType& "
        "Foam::ViscosityModels::WhiteMetznerCross::eta() const"
    );
}


void Foam::ViscosityModels::WhiteMetznerCross::correct()
{
    makeEtaPtr();
    calcEta();
}


void Foam::ViscosityModels::WhiteMetznerCross::calcEta() const
{
    propertyModelTools::evaluateLaw
    (
        *etaPtr_,
        strainRate()(),
        propertyModelTools::crossLaw(eta0_.value(), k_.value(), n_.value())
    );
}


bool Foam::ViscosityModels::WhiteMetznerCross::read(const dictionary& dict)
{
    ViscosityModel::read(dict);

    coeffDict_ = dict.subDict(typeName + "Coeffs");
    readCoeffs();

    return true;
}


// ************************************************************************* //
