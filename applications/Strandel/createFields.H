// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Fields, pressure reference, rheology, MRF zones and fvOptions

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

label pRefCell = 0;
scalar pRefValue = 0.0;
setRefCell(p, pimple.dict(), pRefCell, pRefValue);
mesh.setFluxRequired(p.name());

rheologicalModel rheology(U, phi);

#include "createMRF.H"
#include "createFvOptions.H"
