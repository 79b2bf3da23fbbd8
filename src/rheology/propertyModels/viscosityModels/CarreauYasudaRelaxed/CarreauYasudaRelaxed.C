/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "CarreauYasudaRelaxed.H"
#include "propertyModelTools.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace ViscosityModels
{
    defineTypeNameAndDebug(CarreauYasudaRelaxed, 0);
    addToRunTimeSelectionTable
    (
        ViscosityModel,
        CarreauYasudaRelaxed,
        dictionaryUPhi
    );
    addToRunTimeSelectionTable
    (
        ViscosityModel,
        CarreauYasudaRelaxed,
        dictionaryUPhiEta
    );
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

const char* const origin =
    "Foam::fieldEtaModels::CarreauYasudaRelaxed::CarreauYasudaRelaxed"
    "(const word& name, const dictionary& dict, "
    "const volVectorField& U, const surfaceScalarField& phi)";


// min(etaInf + (eta0 - etaInf)*(1 + (k*g)^a)^((n - 1)/a), etaMax)
class cappedCarreauYasuda
{
    const Foam::scalar k_, a_, e_, etaInf_, d_, etaMax_;

public:

    cappedCarreauYasuda
    (
        const Foam::scalar k,
        const Foam::scalar n,
        const Foam::scalar a,
        const Foam::scalar eta0,
        const Foam::scalar etaInf,
        const Foam::scalar etaMax
    )
    :
        k_(k), a_(a), e_((n - 1)/a), etaInf_(etaInf), d_(eta0 - etaInf),
        etaMax_(etaMax)
    {}

    Foam::scalar operator()(const Foam::scalar g) const
    {
        const Foam::scalar x = k_*g;
        const Foam::scalar p = Foam::pow(x, a_);
        const Foam::scalar q = Foam::pow(1 + p, e_);
        const Foam::scalar r = d_*q;
        const Foam::scalar v = etaInf_ + r;
        return etaMax_ < v ? etaMax_ : v;
    }
};

} // End anonymous namespace


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::ViscosityModels::CarreauYasudaRelaxed::readCoeffs()
{
    using propertyModelTools::readCoeff;
    k_ = readCoeff(coeffDict_, "k", dimTime);
    n_ = readCoeff(coeffDict_, "n", dimless);
    a_ = readCoeff(coeffDict_, "a", dimless);
    eta0_ = readCoeff(coeffDict_, "eta0", etaDimensions_);
    etaInf_ = readCoeff(coeffDict_, "etaInf", etaDimensions_);
    etaMax_ = readCoeff(coeffDict_, "etaMax", etaDimensions_);

    propertyModelTools::overrideZero(a_, origin);
    for (const dimensionedScalar* eta : {&eta0_, &etaInf_, &etaMax_})
    {
        propertyModelTools::requireNonNegative(*eta, coeffDict_);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::ViscosityModels::CarreauYasudaRelaxed::CarreauYasudaRelaxed
(
    const word& name,
    const dictionary& dict
)
:
    ViscosityModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    k_("k", dimTime, Zero),
    n_("n", dimless, Zero),
    a_("a", dimless, Zero),
    eta0_("eta0", etaDimensions_, Zero),
    etaInf_("etaInf", etaDimensions_, Zero),
    etaMax_("etaMax", etaDimensions_, Zero)
{
    readCoeffs();
}


Foam::ViscosityModels::CarreauYasudaRelaxed::CarreauYasudaRelaxed
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    CarreauYasudaRelaxed(name, dict, U, phi, "eta")
{}


Foam::ViscosityModels::CarreauYasudaRelaxed::CarreauYasudaRelaxed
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
    k_("k", dimTime, Zero),
    n_("n", dimless, Zero),
    a_("a", dimless, Zero),
    eta0_("eta0", etaDimensions_, Zero),
    etaInf_("etaInf", etaDimensions_, Zero),
    etaMax_("etaMax", etaDimensions_, Zero)
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::ViscosityModel::etaType&
Foam::ViscosityModels::CarreauYasudaRelaxed::eta() const
{
    return computedEta
    (
        false,
        "const typename Foam::ViscosityModel::etaType& "
        "Foam::ViscosityModels::CarreauYasudaRelaxed::eta() const"
    );
}


const Foam::ViscosityModel::etaType&
Foam::ViscosityModels::CarreauYasudaRelaxed::eta(const bool& stabilize) const
{
    return computedEta
    (
        stabilize,
        "const Foam::ViscosityModel::etaType& "
        "Foam::ViscosityModels::CarreauYasudaRelaxed::eta() const"
    );
}


void Foam::ViscosityModels::CarreauYasudaRelaxed::correct()
{
    // A new field without a file holds zeros: start it from the law, so
    // that the first blend does not drag the viscosity towards zero
    if (makeEtaPtr())
    {
        calcEta();
    }

    etaPtr_->storePrevIter();

    const scalar relaxEta =
        propertyModelTools::readValue(coeffDict_, "relaxEta");

    calcEta();

    etaPtr_->relax(relaxEta);
}


void Foam::ViscosityModels::CarreauYasudaRelaxed::calcEta() const
{
    propertyModelTools::evaluateLaw
    (
        *etaPtr_,
        strainRate()(),
        cappedCarreauYasuda
        (
            k_.value(),
            n_.value(),
            a_.value(),
            eta0_.value(),
            etaInf_.value(),
            etaMax_.value()
        )
    );
}


bool Foam::ViscosityModels::CarreauYasudaRelaxed::read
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
