// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Start-up after the fields: initial flux correction, face velocity of a
// dynamic mesh, the -overwrite flag, the turbulence model's check and the
// initial time step

tmp<volScalarField> rAU;

if (correctPhi)
{
    rAU = new volScalarField
    (
        IOobject
        (
            "rAU",
            runTime.timeName(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::AUTO_WRITE
        ),
        mesh,
        dimensionedScalar("rAU", dimTime/dimDensity, 1)
    );
    fieldChecks::requireFinite(rAU());

    #include "tarnwickCorrectPhi.H"
}
else
{
    CorrectPhi
    (
        U,
        phi,
        p_rgh,
        dimensionedScalar("rAUf", dimTime/rho.dimensions(), 1),
        geometricZeroField(),
        pimple
    );

    #include "continuityErrs.H"
}

#include "createUfIfPresent.H"
if (Uf.valid())
{
    fieldChecks::requireFinite(Uf());
}

const bool overwrite = args.found("overwrite");

turbulence->validate();

#include "tarnwickCourantNo.H"
#include "setInitialDeltaT.H"

// Copies of alpha1, phi and U from the first outer iteration of a time
// step, from which later outer iterations advect again.  They are our own
// and unregistered: OpenFOAM's previous-iteration fields would be
// overwritten by a field relaxation factor.
autoPtr<volScalarField> alpha1Prev;
autoPtr<surfaceScalarField> phiPrev;
autoPtr<volVectorField> UPrev;
