/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    surfaceForcesDriver

Description
    Test program: builds surfaceForces from the case as a two-phase solver
    does, for a phase fraction that does not move, and runs the time loop
    of controlDict.  Each step corrects the surface-tension model, then the
    acceleration, and logs

        Capillary time-step limit <phase densities> <cell-wise densities>

    (the two overloads of capillaryDt).  At write times it writes "K_",
    the face forces "surfaceTensionForce" and "accelerationForce", and the
    acceleration potentials under their registered names ("gh", "ghf").

    Input: constant/transportProperties with "phases (<1> <2>)", the
    densities as "rho" in the sub-dictionary of each phase (or in its
    "rheology" sub-dictionary) and the sub-dictionary "surfaceForces";
    constant/g; the phase fraction alpha.<1> and, optionally, U and phi in
    the start time.  The mixture density is registered as "rho".

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "surfaceForces.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- Density of a phase: "rho" of its dictionary or of its "rheology"
static dimensionedScalar phaseDensity(const dictionary& phaseDict)
{
    const dictionary& dict =
        phaseDict.found("rho") ? phaseDict : phaseDict.subDict("rheology");

    return dimensionedScalar("rho", dimDensity, dict);
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    IOdictionary transportProperties
    (
        IOobject
        (
            "transportProperties",
            runTime.constant(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        )
    );
    const wordList phases(transportProperties.get<wordList>("phases"));
    const dimensionedScalar rho1
    (
        phaseDensity(transportProperties.subDict(phases[0]))
    );
    const dimensionedScalar rho2
    (
        phaseDensity(transportProperties.subDict(phases[1]))
    );

    const volScalarField alpha1
    (
        IOobject
        (
            "alpha." + phases[0],
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        ),
        mesh
    );

    const volVectorField U
    (
        IOobject
        (
            "U",
            runTime.timeName(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::NO_WRITE
        ),
        mesh,
        dimensionedVector("U", dimVelocity, Zero)
    );

    const surfaceScalarField phi
    (
        IOobject
        (
            "phi",
            runTime.timeName(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::NO_WRITE
        ),
        fvc::flux(U)
    );

    volScalarField rho
    (
        IOobject("rho", runTime.timeName(), mesh),
        alpha1*rho1 + (1 - alpha1)*rho2
    );
    const volScalarField rho1Field
    (
        IOobject("rho1", runTime.timeName(), mesh),
        mesh,
        rho1
    );
    const volScalarField rho2Field
    (
        IOobject("rho2", runTime.timeName(), mesh),
        mesh,
        rho2
    );

    surfaceForces forces(alpha1, phi, U, transportProperties);
    const accelerationForceModel& acceleration = forces.accelerationModel();

    surfaceScalarField surfaceTensionForce
    (
        IOobject
        (
            "surfaceTensionForce",
            runTime.timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        forces.surfaceTensionForce()
    );
    surfaceScalarField accelerationForce
    (
        IOobject
        (
            "accelerationForce",
            runTime.timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        forces.accelerationForce()
    );

    while (runTime.loop())
    {
        Info<< "Time = " << runTime.timeName() << nl << endl;

        forces.surfaceTensionModel().correct();
        forces.accelerationModel().calculateAcc();

        surfaceTensionForce = forces.surfaceTensionForce();
        accelerationForce = forces.accelerationForce();

        Info<< "Capillary time-step limit "
            << forces.capillaryDt(rho1, rho2) << ' '
            << forces.capillaryDt(rho1Field, rho2Field) << endl;

        runTime.write();
        if (runTime.writeTime())
        {
            acceleration.gh().write();
            acceleration.ghf().write();
        }
    }

    Info<< "End" << endl;

    return 0;
}


// ************************************************************************* //
