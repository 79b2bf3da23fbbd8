/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "MULESScheme.H"
#include "CMULES.H"
#include "EulerDdtScheme.H"
#include "localEulerDdtScheme.H"
#include "CrankNicolsonDdtScheme.H"
#include "gaussConvectionScheme.H"
#include "upwind.H"
#include "fvm.H"
#include "fvc.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace advection
{
    defineTypeNameAndDebug(MULESScheme, 0);
    addToRunTimeSelectionTable(advectionSchemes, MULESScheme, components);

namespace
{

//- Add the sources Su + Sp*alpha to the right-hand side of eqn
void addSources(fvScalarMatrix&, const zeroField&, const zeroField&)
{}

void addSources
(
    fvScalarMatrix& eqn,
    const volScalarField::Internal& Sp,
    const volScalarField::Internal& Su
)
{
    eqn -= fvm::Sp(Sp, eqn.psi());
    eqn -= Su;
}

} // End anonymous namespace
} // End namespace advection
} // End namespace Foam


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::advection::MULESScheme::MULESScheme
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    advectionSchemes(typeName, alpha1, phi, U),
    mesh_(alpha1.mesh()),
    alpha2_("alpha2", 1.0 - alpha1),
    talphaPhiCorr0_(),
    deltaN_
    (
        "deltaN",
        1e-8/pow(average(mesh_.V()), 1.0/3.0)
    ),
    nHatf_
    (
        IOobject
        (
            "nHatf",
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        mesh_,
        dimensionedScalar(dimArea, Zero)
    ),
    LTS_(fv::localEulerDdt::enabled(mesh_)),
    alphaRestart_(false)
{
    // The predictor's flux is taken from its matrix
    mesh_.setFluxRequired(alpha1.name());

    const dictionary& alphaControls = mesh_.solverDict(alpha1.name());

    nAlphaCorr_ = alphaControls.get<label>("nAlphaCorr");
    nAlphaSubCycles_ = nAlphaSubCycles(alphaControls);
    MULESCorr_ = alphaControls.getOrDefault<bool>("MULESCorr", false);
    alphaApplyPrevCorr_ =
        alphaControls.getOrDefault<bool>("alphaApplyPrevCorr", false);
    icAlpha_ = alphaControls.getOrDefault<scalar>("icAlpha", 0);
    cAlpha_ = alphaControls.get<scalar>("cAlpha");
    scAlpha_ = alphaControls.getOrDefault<scalar>("scAlpha", 0);

    // A correction stored by an earlier run
    IOobject corrIO
    (
        "talphaPhiCorr0_",
        mesh_.time().timeName(),
        mesh_,
        IOobject::READ_IF_PRESENT,
        IOobject::AUTO_WRITE
    );
    if (corrIO.typeHeaderOk<surfaceScalarField>(true))
    {
        talphaPhiCorr0_.reset(new surfaceScalarField(corrIO, mesh_));
    }

    // The phase flux of an earlier run marks a restart
    IOobject alphaPhi0IO
    (
        IOobject::groupName("alphaPhi0", alpha1.group()),
        mesh_.time().timeName(),
        mesh_,
        IOobject::READ_IF_PRESENT,
        IOobject::AUTO_WRITE
    );
    if (alphaPhi0IO.typeHeaderOk<surfaceScalarField>(true))
    {
        alphaRestart_ = true;
        Info<< "Restarting alpha" << endl;
    }
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

Foam::scalar Foam::advection::MULESScheme::ocCoeff() const
{
    const tmp<fv::ddtScheme<scalar>> tddtAlpha
    (
        fv::ddtScheme<scalar>::New(mesh_, mesh_.ddtScheme("ddt(alpha)"))
    );
    const fv::ddtScheme<scalar>& ddtAlpha = tddtAlpha();

    if
    (
        isType<fv::EulerDdtScheme<scalar>>(ddtAlpha)
     || isType<fv::localEulerDdtScheme<scalar>>(ddtAlpha)
    )
    {
        return 0;
    }

    if (isType<fv::CrankNicolsonDdtScheme<scalar>>(ddtAlpha))
    {
        if (nAlphaSubCycles_ > 1)
        {
            FatalErrorInFunction
                << "Sub-cycling is not supported with the CrankNicolson"
                << " ddt scheme (nAlphaSubCycles " << nAlphaSubCycles_
                << " in the solver entry of " << alpha1_.name() << ')'
                << exit(FatalError);
        }

        const Time& runTime = mesh_.time();
        if
        (
            alphaRestart_
         || runTime.timeIndex() > runTime.startTimeIndex() + 1
        )
        {
            return refCast<const fv::CrankNicolsonDdtScheme<scalar>>
            (
                ddtAlpha
            ).ocCoeff();
        }
        return 0;
    }

    FatalErrorInFunction
        << "Only Euler and CrankNicolson ddt schemes are supported"
        << " (ddt(alpha) is " << ddtAlpha.type() << ')'
        << exit(FatalError);

    return 0;
}


Foam::tmp<Foam::surfaceScalarField>
Foam::advection::MULESScheme::compressionFlux() const
{
    tmp<surfaceScalarField> tphic(cAlpha_*mag(phi_/mesh_.magSf()));
    surfaceScalarField& phic = tphic.ref();

    if (icAlpha_ > 0)
    {
        phic *= (1.0 - icAlpha_);
        phic += (cAlpha_*icAlpha_)*fvc::interpolate(mag(U_));
    }

    if (scAlpha_ > 0)
    {
        phic +=
            scAlpha_*mag(mesh_.delta() & fvc::interpolate(symm(fvc::grad(U_))));
    }

    // No compression through inlets, outlets and walls
    for (fvsPatchScalarField& phicp : phic.boundaryFieldRef())
    {
        if (!phicp.coupled())
        {
            phicp == 0;
        }
    }

    return tphic;
}


void Foam::advection::MULESScheme::writeFractionLine() const
{
    Info<< "Phase-1 volume fraction = "
        << alpha1_.weightedAverage(mesh_.Vsc()).value()
        << "  Min(" << alpha1_.name() << ") = " << min(alpha1_).value()
        << "  Max(" << alpha1_.name() << ") = " << max(alpha1_).value()
        << endl;
}


template<class SpType, class SuType>
void Foam::advection::MULESScheme::advectStep
(
    const SpType& Sp,
    const SuType& Su
)
{
    updateNHatf();

    const scalar oc = ocCoeff();
    const scalar cnCoeff = 1.0/(1.0 + oc);

    const surfaceScalarField phic(compressionFlux());

    tmp<surfaceScalarField> phiCN(phi_);
    if (oc > 0)
    {
        phiCN = cnCoeff*phi_ + (1.0 - cnCoeff)*phi_.oldTime();
    }

    if (MULESCorr_)
    {
        fvScalarMatrix alpha1Eqn
        (
            (
                LTS_
              ? fv::localEulerDdtScheme<scalar>(mesh_).fvmDdt(alpha1_)
              : fv::EulerDdtScheme<scalar>(mesh_).fvmDdt(alpha1_)
            )
          + fv::gaussConvectionScheme<scalar>
            (
                mesh_,
                phiCN,
                upwind<scalar>(mesh_, phiCN)
            ).fvmDiv(phiCN, alpha1_)
        );
        addSources(alpha1Eqn, Sp, Su);

        alpha1Eqn.solve();
        writeFractionLine();

        const tmp<surfaceScalarField> talphaPhiUD(alpha1Eqn.flux());
        alphaPhi_ = talphaPhiUD();

        if (alphaApplyPrevCorr_ && talphaPhiCorr0_.valid())
        {
            Info<< "Applying the previous iteration compression flux"
                << endl;

            MULES::correct
            (
                geometricOneField(),
                alpha1_,
                alphaPhi_,
                talphaPhiCorr0_.ref(),
                oneField(),
                zeroField()
            );
            alphaPhi_ += talphaPhiCorr0_();
        }

        // The upwind flux, from which this step's correction is measured
        if (alphaApplyPrevCorr_)
        {
            if (talphaPhiCorr0_.valid())
            {
                talphaPhiCorr0_.ref() == talphaPhiUD();
            }
            else
            {
                talphaPhiCorr0_.reset
                (
                    new surfaceScalarField
                    (
                        IOobject
                        (
                            "talphaPhiCorr0_",
                            mesh_.time().timeName(),
                            mesh_,
                            IOobject::NO_READ,
                            IOobject::AUTO_WRITE
                        ),
                        talphaPhiUD()
                    )
                );
            }
        }

        alpha2_ = 1.0 - alpha1_;
        updateNHatf();
    }

    for (int aCorr = 0; aCorr < nAlphaCorr_; ++aCorr)
    {
        const surfaceScalarField phir(phic*nHatf_);

        // Transport with the time-blended flux of the limiter
        tmp<surfaceScalarField> talphaPhiUn
        (
            fvc::flux
            (
                phiCN(),
                cnCoeff*alpha1_ + (1.0 - cnCoeff)*alpha1_.oldTime(),
                "div(phi,alpha)"
            )
          + fvc::flux
            (
               -fvc::flux(-phir, alpha2_, "div(phirb,alpha)"),
                alpha1_,
                "div(phirb,alpha)"
            )
        );

        if (MULESCorr_)
        {
            surfaceScalarField alphaPhiCorr(talphaPhiUn() - alphaPhi_);
            const volScalarField alpha10("alpha10", alpha1_);

            MULES::correct
            (
                geometricOneField(),
                alpha1_,
                phiCN(),
                alphaPhiCorr,
                Sp,
                Su,
                oneField(),
                zeroField()
            );

            if (aCorr == 0)
            {
                alphaPhi_ += alphaPhiCorr;
            }
            else
            {
                alpha1_ = 0.5*alpha1_ + 0.5*alpha10;
                alphaPhi_ += 0.5*alphaPhiCorr;
            }
        }
        else
        {
            alphaPhi_ = talphaPhiUn;

            MULES::explicitSolve
            (
                geometricOneField(),
                alpha1_,
                phiCN(),
                alphaPhi_,
                Sp,
                Su,
                oneField(),
                zeroField()
            );
        }

        alpha2_ = 1.0 - alpha1_;
        updateNHatf();
    }

    if (alphaApplyPrevCorr_ && MULESCorr_)
    {
        // This step's correction over the upwind flux
        talphaPhiCorr0_.ref() == alphaPhi_ - talphaPhiCorr0_();
    }

    const word ddtRhoU(mesh_.ddtScheme("ddt(rho,U)"));
    if
    (
        ddtRhoU != fv::EulerDdtScheme<vector>::typeName
     && ddtRhoU != fv::localEulerDdtScheme<vector>::typeName
     && oc > 0
    )
    {
        alphaPhi_ = (alphaPhi_ - (1.0 - cnCoeff)*alphaPhi_.oldTime())/cnCoeff;
    }

    writeFractionLine();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::advection::MULESScheme::updateNHatf()
{
    const volVectorField gradAlpha(fvc::grad(alpha1_, "nHat"));
    const surfaceVectorField gradAlphaf(fvc::interpolate(gradAlpha));

    nHatf_ = (gradAlphaf/(mag(gradAlphaf) + deltaN_)) & mesh_.Sf();
}


void Foam::advection::MULESScheme::advect()
{
    advectStep(zeroField(), zeroField());
}


void Foam::advection::MULESScheme::advect
(
    const volScalarField::Internal& Sp,
    const volScalarField::Internal& Su
)
{
    advectStep(Sp, Su);
}


// ************************************************************************* //
