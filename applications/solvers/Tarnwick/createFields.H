// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Fields and models of a two-phase run, in construction order: p_rgh, U,
// phi, the mixture (phase-2 viscosity, phase-1 polymer stress, interface
// properties), rho and rhoPhi, the turbulence model, the surface forces,
// p and its reference, MRF zones, fvOptions, the advection scheme (with its
// own interface reconstruction) and the area-fraction reconstruction.
// Also read in post-processing mode, once per selected time.

if (fv::localEulerDdt::enabled(mesh))
{
    // Nothing would compute the local time step: every cell would advance
    // by the reciprocal field's initial value
    FatalErrorInFunction
        << "Local time stepping (ddt scheme localEuler"
        << " in ddtSchemes of " << mesh.time().system()/"fvSchemes"
        << ") is not supported by " << args.executable() << nl
        << "    Select a time-accurate ddt scheme such as Euler."
        << exit(FatalError);
}

Info<< "Reading field p_rgh\n" << endl;
volScalarField p_rgh
(
    IOobject
    (
        "p_rgh",
        runTime.timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::AUTO_WRITE
    ),
    mesh
);
interfaceForcesTools::checkDimensions(p_rgh, p_rgh.dimensions(), dimPressure);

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
interfaceForcesTools::checkDimensions(U, U.dimensions(), dimVelocity);

// A value that is not finite would end the run in a floating-point exception
// (already in the face flux of U)
fieldChecks::requireFinite(p_rgh);
fieldChecks::requireFinite(U);

#include "createPhi.H"
fieldChecks::requireFinite(phi);

Info<< "Constructing the rheological model \n" << endl;
Info<< "Reading transportProperties\n" << endl;
immiscibleIncompressibleTwoPhaseMixtureVelmora mixture(U, phi);

volScalarField& alpha1(mixture.alpha1());
volScalarField& alpha2(mixture.alpha2());

const dimensionedScalar& rho1 = mixture.rho1();
const dimensionedScalar& rho2 = mixture.rho2();

// Mixture density, kept with its old-time level for ddt(rho, U)
volScalarField rho
(
    IOobject
    (
        "rho",
        runTime.timeName(),
        mesh,
        IOobject::READ_IF_PRESENT
    ),
    alpha1*rho1 + alpha2*rho2
);
fieldChecks::requireFinite(rho);
rho.oldTime();

// Mass flux
surfaceScalarField rhoPhi
(
    IOobject
    (
        "rhoPhi",
        runTime.timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::NO_WRITE
    ),
    fvc::interpolate(rho)*phi
);

autoPtr<incompressible::turbulenceModel> turbulence
(
    incompressible::turbulenceModel::New(U, phi, mixture)
);

if (turbulence->type() != "Stokes")
{
    WarningInFunction
        << "Turbulence model " << turbulence->type() << " is ignored: "
        << args.executable() << " solves laminar flow and the model adds"
        << " nothing to the momentum equation" << endl;
}

// The mixture holds the registry name "transportProperties": this second
// reading stays unregistered and serves the surface forces only
const IOdictionary surfaceForcesDict
(
    IOobject
    (
        "transportProperties",
        runTime.constant(),
        U.db(),
        IOobject::MUST_READ,
        IOobject::NO_WRITE,
        false
    )
);

// The surface forces' own surface-tension coefficient gets the mixture's
// check (a function of the rheology library, which the surface-force
// library does not link)
if (surfaceForcesDict.isDict("surfaceForces"))
{
    propertyModelTools::checkSurfaceTension
    (
        surfaceForcesDict.subDict("surfaceForces")
    );
}

surfaceForces forces(alpha1, phi, U, surfaceForcesDict);

const volScalarField& gh = forces.accelerationModel().gh();

volScalarField p
(
    IOobject
    (
        "p",
        runTime.timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::AUTO_WRITE
    ),
    p_rgh + rho*gh
);

label pRefCell = 0;
scalar pRefValue = 0.0;
setRefCell(p, p_rgh, pimple.dict(), pRefCell, pRefValue);

#include "tarnwickPressureLevel.H"

mesh.setFluxRequired(p_rgh.name());
mesh.setFluxRequired(alpha1.name());

#include "createMRF.H"
#include "createFvOptions.H"

autoPtr<advectionSchemes> advector
(
    advectionSchemes::New(alpha1, phi, U)
);

// Read again in every outer iteration; refused here already when below 1
advectionSchemes::nAlphaSubCycles(advector->modelDict());

// Face area fractions of the reconstructed interface ("alphaf"), always
// taken from the advection scheme's interface: no interface of its own
reconstruction::areaFractionReconstruction areaFractions
(
    alpha1,
    phi,
    U,
    advector->modelDict(),
    false
);
