// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// One SIMPLE iteration without momentum predictor: assemble and relax the
// momentum matrix, solve the pressure equation with the stress-flux
// correction in the flux, correct the velocity

tmp<fvVectorMatrix> tUEqn
(
    fvm::div(phi, U)
  - rheology.divTau(U)
);
fvVectorMatrix& UEqn = tUEqn.ref();

UEqn.relax();

p.boundaryFieldRef().updateCoeffs();

volScalarField rAU(1.0/UEqn.A());
volVectorField HbyA(constrainHbyA(rAU*UEqn.H(), U, p));
surfaceScalarField phiHbyA("phiHbyA", fvc::flux(HbyA));
tUEqn.clear();

const surfaceScalarField srAU(fvc::interpolate(rAU, "interpolate(U)"));
Info<< "Dimensions of srAU " << srAU.dimensions() << "\n";

// Stress-flux correction of the representation (zero for those without
// stress-velocity coupling, and at convergence); added to the flux, so
// marked as one
surfaceScalarField phiTauCorr
(
    "phiTauCorr",
    fvc::interpolate
    (
        fvc::div(mesh.Sf() & rheology.ddtFluxCorrect(phiTau)),
        "interpolate(U)"
    )
   *srAU
);
phiTauCorr.setOriented();

Info<< "Dimensions of phiTauCorr " << phiTauCorr.dimensions() << "\n"
    << "Dimensions of phiHbyA " << phiHbyA.dimensions() << "\n"
    << "Dimensions of srAU " << srAU.dimensions() << "\n"
    << "Dimensions of a "
    << (fvc::interpolate(rAU)*fvc::ddtCorr(U, phi))().dimensions() << "\n";

phiHbyA += fvc::interpolate(rAU)*fvc::ddtCorr(U, phi) + phiTauCorr;

adjustPhi(phiHbyA, U, p);

constrainPressure(p, U, phiHbyA, rAU);

for (label nonOrth = 0; nonOrth <= nNonOrth; ++nonOrth)
{
    fvScalarMatrix pEqn
    (
        fvm::laplacian(rAU, p) == fvc::div(phiHbyA)
    );

    pEqn.setReference(pRefCell, pRefValue);

    pEqn.solve();

    if (nonOrth == nNonOrth)
    {
        phi = phiHbyA - pEqn.flux();
    }
}

#include "continuityErrs.H"

p.relax();

U = HbyA - rAU*fvc::grad(p);
U.correctBoundaryConditions();
