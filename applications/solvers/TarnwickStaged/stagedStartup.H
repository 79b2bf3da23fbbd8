// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Start-up of TarnwickStaged.  Window of staged time steps: a step whose
// time index lies below subCycleLimit may run its momentum and pressure
// solution in sub-steps.
// The window counts from the start of this run (also after a restart).
// Both keys are checked whenever given: maxSubcycles 0 opens no window, a
// negative one is an input error, and so is nTimeSubcycles below 1 (also
// outside the window, where it is not used).

const label subCycleLimit =
    runTime.startTimeIndex() + 1
  + entryRange::atLeast(0).getOrDefault<label>
    (
        pimple.dict(),
        "maxSubcycles",
        0
    );

if (pimple.dict().found("nTimeSubcycles"))
{
    entryRange::atLeast(1).get<label>(pimple.dict(), "nTimeSubcycles");
}

// Old-time density, velocity, flux and face velocity at the beginning of
// the current time step, kept while its outer iterations are sub-stepped
autoPtr<volScalarField> rhoStepStart;
autoPtr<volVectorField> UStepStart;
autoPtr<surfaceScalarField> phiStepStart;
autoPtr<surfaceVectorField> UfStepStart;

// Old-old levels of the velocity, flux and face velocity for the first
// sub-step of each sub-stepped outer iteration (second-order time schemes)
stagedOldOldTime<volVectorField> UOldOld;
stagedOldOldTime<surfaceScalarField> phiOldOld;
stagedOldOldTime<surfaceVectorField> UfOldOld;
