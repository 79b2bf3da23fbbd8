/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    tdcTransport

Description
    Test program: implicit transport of a vector field V by the flux of U,

        ddt(V) + div(phi, V) = 0,

    with the time loop, corrector loop and matrix treatment of OpenFOAM's
    scalarTransportFoam, so that each component can be compared with a
    scalarTransportFoam run (diffusivity 0) on that component.  The
    convection scheme comes from fvSchemes; the rheology library is not
    linked but loaded through the case's libs entry.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "simpleControl.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    simpleControl simple(mesh);

    volVectorField V
    (
        IOobject
        (
            "V",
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

    #include "createPhi.H"

    while (simple.loop())
    {
        Info<< "Time = " << runTime.timeName() << nl << endl;

        while (simple.correctNonOrthogonal())
        {
            fvVectorMatrix VEqn
            (
                fvm::ddt(V)
              + fvm::div(phi, V)
            );

            VEqn.relax();
            VEqn.solve();
        }

        runTime.write();
    }

    Info<< "End\n" << endl;

    return 0;
}


// ************************************************************************* //
