/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    TarnwickStaged

Description
    Tarnwick with a staged start-up: in each of the first maxSubcycles time
    steps of a run, the momentum and pressure solution of every outer
    iteration runs as nTimeSubcycles time sub-steps (both keys in the
    PIMPLE dictionary), while the interface, density, surface forces,
    polymer stress and turbulence are updated once per outer iteration with
    the full time step.  Every sub-stepped outer iteration starts from the
    old-time density, velocity and flux of the beginning of the time step.

    Without the two keys the program runs exactly as Tarnwick, whose step
    files it shares.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "dynamicFvMesh.H"
#include "pimpleControl.H"
#include "CorrectPhi.H"
#include "fvOptions.H"
#include "localEulerDdtScheme.H"
#include "subCycle.H"
#include "turbulentTransportModel.H"
#include "immiscibleIncompressibleTwoPhaseMixtureVelmora.H"
#include "surfaceForces.H"
#include "advectionSchemes.H"
#include "areaFractionReconstruction.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    #include "tarnwickOptions.H"

    #include "postProcess.H"

    #include "addCheckCaseOptions.H"
    #include "setRootCaseLists.H"
    #include "createTime.H"
    #include "createDynamicFvMesh.H"
    #include "initContinuityErrs.H"
    #include "createDyMControls.H"
    #include "createFields.H"
    #include "tarnwickStartup.H"
    #include "stagedStartup.H"

    // * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

    Info<< "\nStarting time loop\n" << endl;

    #include "tarnwickInitialInterface.H"

    while (runTime.run())
    {
        #include "tarnwickTimeStep.H"

        while (pimple.loop())
        {
            #include "tarnwickInterfaceUpdate.H"

            if (overwrite || pimple.frozenFlow())
            {
                continue;
            }

            #include "tarnwickPolymerStress.H"
            #include "stagedMomentumPressure.H"

            if (pimple.turbCorr())
            {
                turbulence->correct();
            }
        }

        runTime.write();

        runTime.printExecutionTime(Info);
    }

    Info<< "End\n" << endl;

    return 0;
}


// ************************************************************************* //
