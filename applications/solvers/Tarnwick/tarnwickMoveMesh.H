// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Mesh update of an outer iteration.  The interface is reconstructed first;
// on a changed mesh the phase fraction is rebuilt from it, the second
// phase fraction and the density follow (with their old-time levels), and
// with correctPhi the flux is rebuilt from the face velocity and made
// divergence-free again.  A static mesh never changes: nothing reads that
// reconstruction before the advection, and an advection scheme that
// reconstructs first makes it again from the same phase fraction, so it
// is left to the scheme.

if (mesh.dynamic() || !advector->reconstructsFirst())
{
    interface.reconstruct(true);
}

mesh.update();

if (mesh.changing())
{
    interface.mapAlphaField();

    alpha2 = 1.0 - alpha1;
    alpha2.correctBoundaryConditions();

    rho == alpha1*rho1 + alpha2*rho2;
    rho.correctBoundaryConditions();

    rho.oldTime() = rho;
    alpha2.oldTime() = alpha2;

    MRF.update();

    if (correctPhi)
    {
        // Absolute flux from the mapped face velocity
        phi = mesh.Sf() & Uf();

        #include "tarnwickCorrectPhi.H"

        fvc::makeRelative(phi, U);

        mixture.correct();
    }

    if (checkMeshCourantNo)
    {
        #include "meshCourantNo.H"
    }
}
