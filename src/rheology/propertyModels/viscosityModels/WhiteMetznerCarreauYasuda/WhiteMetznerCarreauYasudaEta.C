/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "WhiteMetznerCarreauYasudaEta.H"
#include "propertyModelTools.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace ViscosityModels
{
    defineTypeNameAndDebug(WhiteMetznerCarreauYasuda, 0);
    addToRunTimeSelectionTable
    (
        ViscosityModel,
        WhiteMetznerCarreauYasuda,
        dictionaryUPhi
    );
    addToRunTimeSelectionTable
    (
        ViscosityModel,
        WhiteMetznerCarreauYasuda,
        dictionaryUPhiEta
    );
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::ViscosityModels::WhiteMetznerCarreauYasuda::readCoeffs()
{
    using propertyModelTools::readCoeff;
    k_ = readCoeff(coeffDict_, "k", etaDimensions_);
    n_ = readCoeff(coeffDict_, "n", dimless);
    a_ = readCoeff(coeffDict_, "a", dimless);
    propertyModelTools::requireNonZero
    (
        a_,
        coeffDict_,
        "Foam::ViscosityModels::WhiteMetznerCarreauYasuda::readCoeffs()"
    );
    eta0_ = readCoeff(coeffDict_, "eta0", etaDimensions_);
    propertyModelTools::requireNonNegative(eta0_, coeffDict_);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::ViscosityModels::WhiteMetznerCarreauYasuda::WhiteMetznerCarreauYasuda
(
    const word& name,
    const dictionary& dict
)
:
    ViscosityModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    k_("k", etaDimensions_, Zero),
    n_("n", dimless, Zero),
    a_("a", dimless, Zero),
    eta0_("eta0", etaDimensions_, Zero)
{
    readCoeffs();
}


Foam::ViscosityModels::WhiteMetznerCarreauYasuda::WhiteMetznerCarreauYasuda
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    WhiteMetznerCarreauYasuda(name, dict, U, phi, "eta")
{}


Foam::ViscosityModels::WhiteMetznerCarreauYasuda::WhiteMetznerCarreauYasuda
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
    a_("a", dimless, Zero),
    eta0_("eta0", etaDimensions_, Zero)
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::ViscosityModel::etaType&
Foam::ViscosityModels::WhiteMetznerCarreauYasuda::eta() const
{
    return computedEta
    (
        false,
        "const typename Foam::ViscosityModel::etaType& "
        "Foam::ViscosityModels::WhiteMetznerCarreauYasuda::eta() const"
    );
}


const Foam::ViscosityModel::etaType&
Foam::ViscosityModels::WhiteMetznerCarreauYasuda::eta
(
    const bool& stabilize
) const
{
    return computedEta
    (
        stabilize,
        "const Foam::ViscosityModel::etaType& "
        "Foam::ViscosityModels::WhiteMetznerCarreauYasuda::eta() const"
    );
}


void Foam::ViscosityModels::WhiteMetznerCarreauYasuda::correct()
{
    makeEtaPtr();
    calcEta();
}


void Foam::ViscosityModels::WhiteMetznerCarreauYasuda::calcEta() const
{
    propertyModelTools::evaluateLaw
    (
        *etaPtr_,
        strainRate()(),
        propertyModelTools::carreauYasudaLaw
        (
            eta0_.value(),
            k_.value(),
            n_.value(),
            a_.value()
        )
    );
}


bool Foam::ViscosityModels::WhiteMetznerCarreauYasuda::read
(
    const dictionary& dict
)
{
    ViscosityModel::read(dict);

    coeffDict_ = dict.subDict(typeName + "Coeffs");
    readCoeffs();

    return true;
}


// ************************************************************************* //
