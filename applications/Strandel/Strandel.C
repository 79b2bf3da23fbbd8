/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    Strandel

Description
    Transient solver for incompressible flow of non-Newtonian fluids on a
    static or moving mesh: PIMPLE pressure-velocity coupling, no turbulence
    model.

    The fluid stress (solvent and polymer) enters the momentum equation
    through rheologicalModel::divTau; the polymer stress is advanced once in
    every outer iteration by rheologicalModel::correct, in the representation
    named in constant/viscoelasticProperties.

        ddt(U) + div(phi, U) - divTau(U) = -grad(p) + fvOptions(U)

    The stress equations are relaxed with their "Final" factor (or 1) in the
    last three outer iterations.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "dynamicFvMesh.H"
#include "pimpleControl.H"
#include "CorrectPhi.H"
#include "fvOptions.H"
#include "rheologicalModel.H"
#include "fieldChecks.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Transient solver for incompressible flow of non-Newtonian fluids"
        " on a moving mesh."
    );

    #include "postProcess.H"

    #include "addCheckCaseOptions.H"
    #include "setRootCaseLists.H"
    #include "createTime.H"
    #include "createDynamicFvMesh.H"
    #include "initContinuityErrs.H"
    #include "createDyMControls.H"
    fieldChecks::checkTimeStepLimits(runTime, maxCo, maxDeltaT);
    #include "createFields.H"
    #include "createUfIfPresent.H"
    if (Uf.valid())
    {
        fieldChecks::requireFinite(Uf());
    }
    #include "CourantNo.H"
    #include "setInitialDeltaT.H"

    // * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

    Info<< "\nStarting time loop\n" << endl;

    while (runTime.run())
    {
        #include "readDyMControls.H"
        fieldChecks::checkTimeStepLimits(runTime, maxCo, maxDeltaT);
        #include "CourantNo.H"
        #include "setDeltaT.H"

        ++runTime;

        Info<< "Time = " << runTime.timeName() << nl << endl;

        while (pimple.loop())
        {
            if (pimple.firstIter() || moveMeshOuterCorrectors)
            {
                #include "moveMesh.H"
            }

            #include "UEqn.H"

            while (pimple.correct())
            {
                #include "pEqn.H"
            }

            // The stress is relaxed as in a final iteration in the last
            // three outer iterations
            const bool lastIter =
                pimple.corr() >= pimple.nCorrPIMPLE() - 2;

            rheology.correct(lastIter);

            tUEqn.clear();
        }

        runTime.write();

        runTime.printExecutionTime(Info);
    }

    Info<< "End\n" << endl;

    return 0;
}


// ************************************************************************* //
