/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The program of Tarnwick and TarnwickStaged: start-up, time loop and outer
    iterations.  A program may name, before including this file,
      - tarnwickExtraStartup: a file included after the common start-up;
      - tarnwickMomentumPressureStep: the file that solves momentum and
        pressure in an outer iteration (default "tarnwickMomentumPressure.H").

\*---------------------------------------------------------------------------*/

#ifndef tarnwickMomentumPressureStep
    #define tarnwickMomentumPressureStep "tarnwickMomentumPressure.H"
#endif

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
#include "interfaceForcesTools.H"
#include "propertyModelTools.H"
#include "advectionSchemes.H"
#include "areaFractionReconstruction.H"
#include "fieldChecks.H"
#include "entryRange.H"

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
    #include "tarnwickTimeControls.H"
    #include "createFields.H"
    #include "tarnwickStartup.H"
    #ifdef tarnwickExtraStartup
        #include tarnwickExtraStartup
    #endif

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
            #include tarnwickMomentumPressureStep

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
