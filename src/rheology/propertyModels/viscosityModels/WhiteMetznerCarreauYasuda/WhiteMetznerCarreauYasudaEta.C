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


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::ViscosityModels::WhiteMetznerCarreauYasuda::WhiteMetznerCarreauYasuda
(
    const word& name,
    const dictionary& dict
)
:
    ViscosityModel(name, dict),
    coeffDict_(dict.subDict(typeName + "Coeffs")),
    k_(propertyModelTools::readCoeff(coeffDict_, "k", etaDimensions_)),
    n_(propertyModelTools::readCoeff(coeffDict_, "n", dimless)),
    a_(propertyModelTools::readCoeff(coeffDict_, "a", dimless)),
    eta0_(propertyModelTools::readCoeff(coeffDict_, "eta0", etaDimensions_))
{
    propertyModelTools::requireNonZero(a_, coeffDict_, typeName.c_str());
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
    k_(propertyModelTools::readCoeff(coeffDict_, "k", etaDimensions_)),
    n_(propertyModelTools::readCoeff(coeffDict_, "n", dimless)),
    a_(propertyModelTools::readCoeff(coeffDict_, "a", dimless)),
    eta0_(propertyModelTools::readCoeff(coeffDict_, "eta0", etaDimensions_))
{
    const char* origin =
        "Foam::fieldEtaModels::WhiteMetznerCarreauYasuda::"
        "WhiteMetznerCarreauYasuda(const word& name, const dictionary& dict, "
        "const volVectorField& U, const surfaceScalarField& phi)";

    if (!checkDimensions(eta0_))
    {
        FatalErrorIn(origin)
            << "    Incompatible dimensions. Aborting..."
            << abort(FatalError);
    }
    propertyModelTools::requireNonNegative(eta0_, coeffDict_);

    propertyModelTools::requireNonZero(a_, coeffDict_, origin);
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

    using propertyModelTools::readCoeff;
    k_ = readCoeff(coeffDict_, "k", k_.dimensions());
    n_ = readCoeff(coeffDict_, "n", n_.dimensions());
    a_ = readCoeff(coeffDict_, "a", a_.dimensions());
    propertyModelTools::requireNonZero(a_, coeffDict_, typeName.c_str());
    eta0_ = readCoeff(coeffDict_, "eta0", eta0_.dimensions());
    propertyModelTools::requireNonNegative(eta0_, coeffDict_);

    return true;
}


// ************************************************************************* //
