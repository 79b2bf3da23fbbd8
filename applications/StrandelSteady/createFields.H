// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Fields, inlet clamp of the start-up flux, pressure reference, rheology and
// face stress flux

Info<< "Reading field p\n" << endl;
volScalarField p
(
    IOobject
    (
        "p",
        runTime.timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::AUTO_WRITE
    ),
    mesh
);

Info<< "Reading field U\n" << endl;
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

// A value that is not finite would end the run in a floating-point exception
// (already in the face flux of U)
fieldChecks::requireFinite(p);
fieldChecks::requireFinite(U);

#include "createPhi.H"
fieldChecks::requireFinite(phi);

// No inflow through the start-up flux of a patch named "inlet": its
// convection term starts without inflow (the pressure equation sets phi)
{
    const label inletPatchi = mesh.boundaryMesh().findPatchID("inlet");

    if (inletPatchi >= 0)
    {
        scalarField& phiInlet = phi.boundaryFieldRef()[inletPatchi];
        phiInlet = max(phiInlet, scalar(0));
    }
}

label pRefCell = 0;
scalar pRefValue = 0.0;
setRefCell(p, mesh.solutionDict().subDict("SIMPLE"), pRefCell, pRefValue);

rheologicalModel rheology(U, phi);

surfaceVectorField phiTau
(
    IOobject
    (
        "phiTau",
        runTime.timeName(),
        mesh,
        IOobject::READ_IF_PRESENT,
        IOobject::AUTO_WRITE
    ),
    stressFlux(rheology)
);
fieldChecks::requireFinite(phiTau);
