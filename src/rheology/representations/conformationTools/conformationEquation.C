/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "conformationEquation.H"
#include "FENE_P.H"
#include "fvm.H"
#include "fvc.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

void Foam::conformationEquation::checkPattern
(
    const genericRepresentation& rep
)
{
    if
    (
        rep.pattern() == genericRepresentation::standard
     && isA<FENE_P>(rep.viscoelasticLaw())
    )
    {
        FatalIOErrorInFunction(rep.stabDict())
            << "The " << rep.viscoelasticLaw().type() << " law needs the"
            << " conformation tensor for its stress, but the representation"
            << " pattern (key \"pattern\") is \""
            << genericRepresentation::rPatternName(rep.pattern())
            << "\", which keeps none." << nl
            << "    Set \"pattern\" to \""
            << genericRepresentation::rPatternName
               (
                   genericRepresentation::conformation
               )
            << "\" or \""
            << genericRepresentation::rPatternName
               (
                   genericRepresentation::conformationNoWrite
               )
            << "\"." << exit(FatalIOError);
    }
}


void Foam::conformationEquation::rejectTwoPhase
(
    const word& type,
    const dictionary& stabDict
)
{
    FatalIOErrorInFunction(stabDict)
        << "The representation " << type << " does not support two-phase"
        << " flow: it solves no stress equation for one phase of two." << nl
        << "    Select a corrected conformation representation"
        << " (rootConformationCorrected, rootConformationCorrectedSI or"
        << " logConformationCorrected) instead."
        << exit(FatalIOError);
}


Foam::tmp<Foam::volScalarField>
Foam::conformationEquation::clippedPhaseFraction(const volScalarField& alpha)
{
    tmp<volScalarField> tAlphaC
    (
        min(max(alpha, dimensionedScalar("0", dimless, 0)), scalar(1))
    );
    tAlphaC.ref().correctBoundaryConditions();
    return tAlphaC;
}


void Foam::conformationEquation::scaleDiluteStress
(
    volSymmTensorField& tau,
    const volScalarField& s
)
{
    symmTensorField& tauI = tau.primitiveFieldRef();
    const scalarField& sI = s.primitiveField();
    forAll(tauI, celli)
    {
        if (sI[celli] < diluteThreshold)
        {
            tauI[celli] *= sI[celli];
        }
    }
}


Foam::tmp<Foam::fvVectorMatrix> Foam::conformationEquation::stressTerm
(
    const genericRepresentation& rep,
    volVectorField& U,
    const volScalarField* etaSPtr
)
{
    const dimensionedScalar& rho = rep.rhos();
    const volScalarField& etaPEff = rep.etaPEff();

    if (rep.alphaBSD() > bsdThreshold)
    {
        if (etaSPtr)
        {
            return genericRepresentation::bsdStressTerm
            (
                rep.tau(), etaPEff, etaPEff + *etaSPtr,
                "laplacian(etaPEff+etaS,U)", rho, U
            );
        }
        return genericRepresentation::bsdStressTerm
        (
            rep.tau(), etaPEff, tmp<volScalarField>(etaPEff),
            "laplacian(etaPEff,U)", rho, U
        );
    }

    const volVectorField divTau(fvc::div(rep.tau()/rho, "div(tau)"));

    if (etaSPtr)
    {
        return divTau + fvm::laplacian(*etaSPtr/rho, U, "laplacian(etaS,U)");
    }

    return divTau + genericRepresentation::emptyMomentumTerm(U, etaPEff.dimensions()/rho.dimensions());
}


Foam::tmp<Foam::fvVectorMatrix> Foam::conformationEquation::stressTermTwoPhase
(
    const genericRepresentation& rep,
    const surfaceScalarField& alphaf,
    volVectorField& U
)
{
    const volSymmTensorField& tau = rep.tau();
    const volScalarField& etaPEff = rep.etaPEff();
    const volVectorField divTau
    (
        fvc::div
        (
            alphaf
           *(tau.mesh().Sf() & fvc::interpolate(tau, "interpolate(tau)"))
        )
    );

    if (rep.alphaBSD() > bsdThreshold)
    {
        return
            (divTau - fvc::laplacian(etaPEff, U, "laplacian(etaPEff,U)"))
          + fvm::laplacian(etaPEff, U, "laplacian(etaPEff,U)");
    }

    return divTau + genericRepresentation::emptyMomentumTerm(U, etaPEff.dimensions());
}


// ************************************************************************* //
