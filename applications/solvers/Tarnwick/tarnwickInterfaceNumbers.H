// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Interface Courant number (flow Courant number in cells near the
// interface) and capillary number (time step over the capillary limit of
// the surface forces).  Both are logged only: the time step follows the
// flow Courant number.  maxAlphaCo and maxCapillaryNum must be given in
// controlDict although they do not limit the step.

runTime.controlDict().get<scalar>("maxAlphaCo");
runTime.controlDict().get<scalar>("maxCapillaryNum");

scalar alphaCoNum = 0.0;
scalar meanAlphaCoNum = 0.0;
scalar capillaryNum = 0.0;

if (returnReduce(mesh.nInternalFaces() > 0, orOp<bool>()))
{
    const scalarField sumPhiI
    (
        mixture.nearInterface()().primitiveField()
       *fvc::surfaceSum(mag(phi))().primitiveField()
    );

    alphaCoNum = 0.5*gMax(sumPhiI/mesh.V().field())*runTime.deltaTValue();

    meanAlphaCoNum =
        0.5*(gSum(sumPhiI)/gSum(mesh.V().field()))*runTime.deltaTValue();

    capillaryNum = runTime.deltaTValue()/forces.capillaryDt(rho1, rho2);
}

Info<< "Interface Courant Number mean: " << meanAlphaCoNum
    << " max: " << alphaCoNum << endl;

Info<< "Capillary Number: " << capillaryNum << endl;
