// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Window of staged time steps: a step whose time index lies below
// subCycleLimit may run its momentum and pressure solution in sub-steps.
// The window counts from the start of this run (also after a restart).

label subCycleLimit = runTime.startTimeIndex() + 1;

if (pimple.dict().found("maxSubcycles"))
{
    subCycleLimit += pimple.dict().get<label>("maxSubcycles");
}

// Old-time density, velocity, flux and face velocity at the beginning of
// the current time step, kept while its outer iterations are sub-stepped
autoPtr<volScalarField> rhoStepStart;
autoPtr<volVectorField> UStepStart;
autoPtr<surfaceScalarField> phiStepStart;
autoPtr<surfaceVectorField> UfStepStart;
