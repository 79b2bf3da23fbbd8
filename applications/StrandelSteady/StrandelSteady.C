/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    StrandelSteady

Description
    Steady solver for incompressible flow of viscoelastic fluids on a static
    mesh: SIMPLE pressure-velocity coupling without momentum predictor (the
    momentum matrix is assembled and relaxed, the velocity comes from the
    pressure correction).

        div(phi, U) - divTau(U) = -grad(p)

    The fluid stress (solvent and polymer) comes from rheologicalModel, in
    the representation named in constant/viscoelasticProperties; the
    polymer stress is advanced once per iteration.  The pressure flux
    carries a stress-flux correction built from the face stress flux phiTau
    (Sf & linear interpolate of tau/rho).  An edited
    viscoelasticProperties is re-read at the next iteration.

    Start-up fluxes of a patch named "inlet" are clamped to non-negative
    values.  The case must name p in the fluxRequired sub-dictionary of
    fvSchemes.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "rheologicalModel.H"
#include "fieldChecks.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

//- Face stress flux: Sf & (linear interpolate of tau)/rho, with the mesh's
//  geometric weights whatever the case's schemes
static Foam::tmp<Foam::surfaceVectorField> stressFlux
(
    const Foam::rheologicalModel& rheology
)
{
    const Foam::fvMesh& mesh = rheology.tau().mesh();

    return mesh.Sf() & (Foam::linearInterpolate(rheology.tau())/rheology.rho());
}


int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"
    #include "createFields.H"
    #include "initContinuityErrs.H"

    // * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

    Info<< "\nStarting time loop\n" << endl;

    while (runTime.loop())
    {
        Info<< "Time = " << runTime.timeName() << nl << endl;

        const dictionary simpleDict(mesh.solutionDict().subDict("SIMPLE"));
        const label nNonOrth =
            simpleDict.getOrDefault<label>("nNonOrthogonalCorrectors", 0);

        if (rheology.modified())
        {
            rheology.read();
        }

        p.storePrevIter();

        #include "pEqn.H"

        rheology.correct(false);

        phiTau = stressFlux(rheology);

        runTime.write();

        Info<< "ExecutionTime = " << runTime.elapsedCpuTime() << " s"
            << "  ClockTime = " << runTime.elapsedClockTime() << " s"
            << nl << endl;
    }

    Info<< "End\n" << endl;

    return 0;
}


// ************************************************************************* //
