/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    advectAlpha

Description
    Test program: advects a phase fraction with a prescribed flow by the
    advection scheme named in fvSolution ("advectionScheme" in its solver
    entry), one call per time step of the form with (zero) sources, as the
    two-phase solvers call it.  Function objects run after every step as in
    any solver, so OpenFOAM's setFlow function object can prescribe U and
    phi exactly as it does for interIsoFoam with a frozen flow.

    Reads the phase fraction (-alpha <name>, default alpha.water) and U
    from the start time, phi when present (otherwise the flux of U).  With
    the default ddt scheme localEuler the reciprocal local time step is read
    from the start time as "rDeltaT" when present, and is 1/deltaT
    otherwise.

    Logs after the first line and after every step

        Phase volume = <sum alpha V> (17 digits)

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "advectionSchemes.H"
#include "localEulerDdtScheme.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

//- Print the phase volume with full precision
static void writePhaseVolume(const volScalarField& alpha1)
{
    const scalar volume = gSum(alpha1.primitiveField()*alpha1.mesh().V());
    const label oldPrecision = Info().precision(17);
    Info<< "Phase volume = " << volume << endl;
    Info().precision(oldPrecision);
}

} // End namespace Foam


int main(int argc, char *argv[])
{
    argList::addOption
    (
        "alpha",
        "name",
        "phase fraction to advect (default alpha.water)"
    );

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const word alphaName(args.getOrDefault<word>("alpha", "alpha.water"));

    volScalarField alpha1
    (
        IOobject
        (
            alphaName,
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::AUTO_WRITE
        ),
        mesh
    );

    volVectorField U
    (
        IOobject
        (
            "U",
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::AUTO_WRITE
        ),
        mesh
    );

    surfaceScalarField phi
    (
        IOobject
        (
            "phi",
            runTime.timeName(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::AUTO_WRITE
        ),
        fvc::flux(U)
    );

    autoPtr<volScalarField> rDeltaTPtr;
    if (fv::localEulerDdt::enabled(mesh))
    {
        IOobject rDeltaTIO
        (
            fv::localEulerDdt::rDeltaTName,
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        );

        if (rDeltaTIO.typeHeaderOk<volScalarField>(true))
        {
            rDeltaTPtr.reset(new volScalarField(rDeltaTIO, mesh));
        }
        else
        {
            rDeltaTIO.readOpt() = IOobject::NO_READ;
            rDeltaTPtr.reset
            (
                new volScalarField
                (
                    rDeltaTIO,
                    mesh,
                    dimensionedScalar
                    (
                        "rDeltaT",
                        dimless/dimTime,
                        1/runTime.deltaTValue()
                    ),
                    extrapolatedCalculatedFvPatchScalarField::typeName
                )
            );
        }
    }

    autoPtr<advectionSchemes> advector
    (
        advectionSchemes::New(alpha1, phi, U)
    );

    const volScalarField::Internal zeroSource
    (
        IOobject("zeroSource", runTime.timeName(), mesh),
        mesh,
        dimensionedScalar("zero", dimless/dimTime, Zero)
    );

    writePhaseVolume(alpha1);

    Info<< "\nStarting time loop\n" << endl;

    while (runTime.run())
    {
        ++runTime;

        Info<< "Time = " << runTime.timeName() << nl << endl;

        advector->advect(zeroSource, zeroSource);

        writePhaseVolume(alpha1);

        runTime.write();

        runTime.printExecutionTime(Info);
    }

    Info<< "End\n" << endl;

    return 0;
}


// ************************************************************************* //
