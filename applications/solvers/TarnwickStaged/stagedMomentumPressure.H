// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Momentum and pressure of one outer iteration: inside the staged window
// as nTimeSubcycles time sub-steps, otherwise once as in Tarnwick.
//
// Time::subCycle re-bases the time index, so the first use of a field in
// the first sub-step would move its old-time level to the current value
// (losing the density change of the step and, with several outer
// correctors, the start of the step).  The old-time levels of rho, U, phi
// and Uf at the beginning of the step are therefore kept and put back in
// the first sub-step of every outer iteration and after the sub-steps.
// Since the density and the mass flux of the outer iteration span the
// whole step, every sub-step sees 1/nTimeSubcycles of the density change
// of the step, which keeps a uniform stream uniform.

if
(
    runTime.timeIndex() < subCycleLimit
 && pimple.dict().found("nTimeSubcycles")
)
{
    const label nSubCycles = pimple.dict().get<label>("nTimeSubcycles");

    if (nSubCycles < 1)
    {
        FatalIOErrorInFunction(pimple.dict())
            << "nTimeSubcycles " << nSubCycles
            << " must be at least 1" << exit(FatalIOError);
    }

    if (pimple.firstIter() || !UStepStart.valid())
    {
        #include "stagedSaveOldTimes.H"
    }

    runTime.subCycle(nSubCycles);

    for (label subCycleI = 1; subCycleI <= nSubCycles; ++subCycleI)
    {
        ++runTime;

        Info<< "Subcycle " << subCycleI << ": Time = " << runTime.timeName()
            << endl;

        if (subCycleI == 1)
        {
            #include "stagedRestoreOldTimes.H"
        }

        // The mass flux carries the density change of the whole step: each
        // sub-step takes its share of it
        rho.oldTime() == rho - (rho - rhoStepStart())/scalar(nSubCycles);

        #include "tarnwickMomentumPressure.H"
    }

    runTime.endSubCycle();

    #include "stagedRestoreOldTimes.H"
}
else
{
    #include "tarnwickMomentumPressure.H"
}
