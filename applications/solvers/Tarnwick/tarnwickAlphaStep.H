// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// One advection step of the phase fraction over the current time step,
// with the source divU*alpha1 that keeps alpha1 bounded where the flux is
// not exactly divergence-free; then the mass flux and the second phase

{
    volScalarField::Internal Sp
    (
        IOobject("Sp", runTime.timeName(), mesh),
        mesh,
        dimensionedScalar(dimless/dimTime, Zero)
    );

    volScalarField::Internal Su
    (
        IOobject("Su", runTime.timeName(), mesh),
        mesh,
        dimensionedScalar(dimless/dimTime, Zero)
    );

    const tmp<volScalarField> tdivU
    (
        mesh.moving() ? fvc::div(phi + mesh.phi()) : fvc::div(phi)
    );
    const volScalarField::Internal& divU = tdivU()();

    // The interface moves with the flow relative to the mesh
    tmp<volVectorField> tUmesh;
    if (mesh.moving())
    {
        tUmesh = fvc::reconstruct(mesh.phi());
        U -= tUmesh();
    }

    advector->advect
    (
        Sp,
        (Su + divU*min(alpha1(), dimensionedScalar("1", dimless, 1.0)))()
    );

    if (tUmesh.valid())
    {
        U += tUmesh();
    }

    rhoPhi = advector->getRhoPhi(rho1, rho2);

    alpha2 = 1.0 - alpha1;

    Info<< "Phase-1 volume fraction = "
        << alpha1.weightedAverage(mesh.Vsc()).value()
        << "  Min(" << alpha1.name() << ") = " << min(alpha1).value()
        << "  Max(" << alpha1.name() << ") = " << max(alpha1).value()
        << endl;
}
