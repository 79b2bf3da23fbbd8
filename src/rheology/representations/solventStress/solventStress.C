/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "solventStress.H"
#include "addToRunTimeSelectionTable.H"
#include "fvm.H"
#include "fvc.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(solventStress, 0);
    addToRunTimeSelectionTable(representation, solventStress, representation);
    addToRunTimeSelectionTable
    (
        representation,
        solventStress,
        representationAlpha
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::solventStress::solventStress
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation(name, U, phi),
    stressRepresentation(name, U, phi),
    solventModel(modelDict, U, phi),
    fullTypeName_(typeName),
    rho_(propertyModelTools::readDensity(modelDict))
{}


Foam::solventStress::solventStress
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volScalarField&,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    solventStress(name, stabDict, modelDict, U, phi)
{}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::solventStress::updateTau() const
{
    // The stored stress follows the velocity, also through const access
    volSymmTensorField& tau = const_cast<volSymmTensorField&>(tau_);
    tau = solventModel::etaS()*twoSymm(fvc::grad(representation::U_, "grad(U)"));
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volScalarField& Foam::solventStress::etaS()
{
    return solventModel::etaS();
}


void Foam::solventStress::correctSolvent()
{
    solventModel::correct();
}


void Foam::solventStress::updateSolvent()
{
    solventModel::updateSData();
}


void Foam::solventStress::replaceEtaS(const volScalarField& etaS)
{
    etaSModel().replaceEta(etaS);
}


const Foam::volSymmTensorField& Foam::solventStress::tau() const
{
    updateTau();
    return tau_;
}


Foam::volSymmTensorField& Foam::solventStress::tauRef()
{
    updateTau();
    return tau_;
}


Foam::tmp<Foam::fvVectorMatrix> Foam::solventStress::divTau
(
    volVectorField& U
)
{
    solventModel::correct();
    return fvm::laplacian(solventModel::etaS()/rho_, U, "laplacian(etaS,U)");
}


Foam::tmp<Foam::fvVectorMatrix> Foam::solventStress::divTau
(
    const surfaceScalarField&,
    volVectorField& U
)
{
    solventModel::correct();
    return emptyMomentumTerm(U, solventModel::etaS().dimensions());
}


void Foam::solventStress::correct(const bool&)
{
    solventModel::correct();

    // Keep the stored stress (written at write times) in step with the flow
    updateTau();
}


bool Foam::solventStress::read(const dictionary& stabDict)
{
    return representation::read(stabDict);
}


bool Foam::solventStress::read
(
    const dictionary& stabDict,
    const dictionary& modelDict
)
{
    representation::read(stabDict, modelDict);
    solventModel::read(modelDict);
    rho_ = propertyModelTools::readDensity(modelDict);
    return true;
}


// ************************************************************************* //
