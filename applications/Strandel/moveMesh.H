// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Mesh update of one outer iteration; on a changed mesh the flux is rebuilt
// from the face velocity and made divergence-free again

mesh.controlledUpdate();

if (mesh.changing())
{
    MRF.update();

    if (correctPhi)
    {
        // Absolute flux from the mapped face velocity
        phi = mesh.Sf() & Uf();

        CorrectPhi
        (
            U,
            phi,
            p,
            dimensionedScalar("rAUf", dimTime, 1),
            geometricZeroField(),
            pimple
        );

        #include "continuityErrs.H"

        fvc::makeRelative(phi, U);
    }

    if (checkMeshCourantNo)
    {
        #include "meshCourantNo.H"
    }
}
