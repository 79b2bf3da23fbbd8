// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Keep the old-time levels of the beginning of the time step, and the
// old-old levels for the first sub-steps (second-order time schemes)

rhoStepStart.reset
(
    new volScalarField
    (
        IOobject("rhoStepStart", runTime.timeName(), mesh,
            IOobject::NO_READ, IOobject::NO_WRITE, false),
        rho.oldTime()
    )
);
UStepStart.reset
(
    new volVectorField
    (
        IOobject("UStepStart", runTime.timeName(), mesh,
            IOobject::NO_READ, IOobject::NO_WRITE, false),
        U.oldTime()
    )
);
phiStepStart.reset
(
    new surfaceScalarField
    (
        IOobject("phiStepStart", runTime.timeName(), mesh,
            IOobject::NO_READ, IOobject::NO_WRITE, false),
        phi.oldTime()
    )
);
if (Uf.valid())
{
    UfStepStart.reset
    (
        new surfaceVectorField
        (
            IOobject("UfStepStart", runTime.timeName(), mesh,
                IOobject::NO_READ, IOobject::NO_WRITE, false),
            Uf().oldTime()
        )
    );
}

UOldOld.save(U);
phiOldOld.save(phi);
if (Uf.valid())
{
    UfOldOld.save(Uf());
}
