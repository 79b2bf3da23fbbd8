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
// A second-order time scheme (backward) also reads the old-old levels and
// the previous time step, which Time::subCycle divides by nTimeSubcycles:
// the first sub-step gets the old-old levels of U, phi and Uf at that
// distance before the step (stagedOldOldTime); later sub-steps move them on
// themselves.
// Since the density and the mass flux of the outer iteration span the
// whole step, every sub-step sees 1/nTimeSubcycles of the density change
// of the step, and all density levels of a sub-step lie on that line in
// time, so that the time derivative of the density (first or second
// order) balances the divergence of the mass flux and a uniform stream
// stays uniform.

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

    const label stepIndex = runTime.timeIndex();
    const scalar subStepFraction = 1.0/nSubCycles;

    runTime.subCycle(nSubCycles);

    for (label subCycleI = 1; subCycleI <= nSubCycles; ++subCycleI)
    {
        ++runTime;

        Info<< "Subcycle " << subCycleI << ": Time = " << runTime.timeName()
            << endl;

        if (subCycleI == 1)
        {
            #include "stagedRestoreOldTimes.H"

            UOldOld.setFirstSubStep(U, UStepStart(), subStepFraction);
            phiOldOld.setFirstSubStep(phi, phiStepStart(), subStepFraction);
            if (Uf.valid() && UfStepStart.valid())
            {
                UfOldOld.setFirstSubStep
                (
                    Uf(),
                    UfStepStart(),
                    subStepFraction
                );
            }
        }

        // The mass flux carries the density change of the whole step: each
        // sub-step takes its share of it, and the old-old density (where a
        // second-order scheme keeps one) lies deltaT0 further back on the
        // same line
        rho.oldTime() == rho - (rho - rhoStepStart())/scalar(nSubCycles);
        if (rho.nOldTimes() > 1)
        {
            const scalar back =
                subStepFraction
               *(1 + runTime.deltaT0Value()/runTime.deltaTValue());

            rho.oldTime().oldTime() == rho - back*(rho - rhoStepStart());
        }

        #include "tarnwickMomentumPressure.H"
    }

    // For the first sub-step of the next step
    UOldOld.keepLastSubStep(U, stepIndex, subStepFraction);
    phiOldOld.keepLastSubStep(phi, stepIndex, subStepFraction);
    if (Uf.valid())
    {
        UfOldOld.keepLastSubStep(Uf(), stepIndex, subStepFraction);
    }

    runTime.endSubCycle();

    #include "stagedRestoreOldTimes.H"
}
else
{
    #include "tarnwickMomentumPressure.H"
}
