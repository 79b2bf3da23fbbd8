// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Start of a time step: re-read (and check) the controls, report the flow,
// interface and capillary numbers, adapt the time step to maxCo and advance
// time.
// With -overwrite the time goes back to the start time, everything is
// written there and the run ends after this step.

#include "readDyMControls.H"
#include "tarnwickTimeControls.H"
#include "tarnwickCourantNo.H"
#include "tarnwickInterfaceNumbers.H"
#include "setDeltaT.H"

++runTime;

if (overwrite)
{
    runTime.setTime(runTime.value() - runTime.deltaTValue(), 1);
    runTime.writeAndEnd();
}

Info<< "Time = " << runTime.timeName() << nl << endl;
