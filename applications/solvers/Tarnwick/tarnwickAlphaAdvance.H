// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Advance the phase fraction over the time step (optionally in sub-cycles)
// and update what depends on it: mass flux, density, mixture viscosities,
// interface properties and the surface forces.
//
// With several outer correctors, later outer iterations advect again from
// the phase fraction at the start of the step, with the mean of the
// current U and phi and those of the first outer iteration.

{
    const dictionary& alphaControls = mesh.solverDict(alpha1.name());

    // Required of every case although only the MULES scheme uses it (from
    // its own copy of the entry)
    alphaControls.get<label>("nAlphaCorr");

    const label nAlphaSubCycles
    (
        advectionSchemes::nAlphaSubCycles(alphaControls)
    );

    if (pimple.nCorrPIMPLE() > 1)
    {
        if (pimple.firstIter())
        {
            const IOobject prevIO
            (
                "prevOuterIteration",
                runTime.timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            );

            alpha1Prev.reset
            (
                new volScalarField(IOobject(prevIO, "alpha1Prev"), alpha1)
            );
            phiPrev.reset
            (
                new surfaceScalarField(IOobject(prevIO, "phiPrev"), phi)
            );
            UPrev.reset(new volVectorField(IOobject(prevIO, "UPrev"), U));
        }
        else
        {
            alpha1 = alpha1Prev();
            U = 0.5*U + 0.5*UPrev();
            phi = 0.5*phi + 0.5*phiPrev();
        }
    }

    if (nAlphaSubCycles > 1)
    {
        const dimensionedScalar totalDeltaT = runTime.deltaT();

        surfaceScalarField rhoPhiSum
        (
            IOobject
            (
                "rhoPhiSum",
                runTime.timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensionedScalar(rhoPhi.dimensions(), Zero)
        );

        for
        (
            subCycle<volScalarField> alphaSubCycle(alpha1, nAlphaSubCycles);
            !(++alphaSubCycle).end();
        )
        {
            #include "tarnwickAlphaStep.H"
            rhoPhiSum += (runTime.deltaT()/totalDeltaT)*rhoPhi;
        }

        rhoPhi = rhoPhiSum;
    }
    else
    {
        #include "tarnwickAlphaStep.H"
    }

    if (!pimple.firstIter())
    {
        U = 2.0*U - UPrev();
        phi = 2.0*phi - phiPrev();
    }

    rho == alpha1*rho1 + alpha2*rho2;

    mixture.correct();

    forces.surfaceTensionModel().correct();
    forces.accelerationModel().calculateAcc();
}
