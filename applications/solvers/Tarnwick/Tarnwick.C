/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    Tarnwick

Description
    Transient solver for two immiscible, incompressible, isothermal fluids:
    phase 1 viscoelastic (any polymer-stress representation that supports a
    phase fraction), phase 2 generalized-Newtonian.  The phase fraction is
    advected geometrically from the reconstructed interface (or with MULES,
    as selected in fvSolution), the surface-tension and gravity forces enter
    the face flux of the pressure equation (balanced force), and the face
    area fractions of the reconstructed interface weight the face viscosity
    and the polymer stress:

        ddt(rho, U) + div(rhoPhi, U) - (grad(U) & grad(muf))
      - laplacian(muf, U) - divTau(alphaf, U)
     == -grad(p_rgh) + (fSigma + fg)*|Sf| + fvOptions(rho, U)

    Mesh motion and topology changes (adaptive refinement) remap the phase
    fraction from the reconstructed interface.  Option -overwrite updates
    the mesh once and writes it at the start time.

    The steps live in include files shared with TarnwickStaged.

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
            #include "tarnwickMomentumPressure.H"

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
