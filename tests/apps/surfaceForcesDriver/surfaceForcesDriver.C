/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    surfaceForcesDriver

Description
    Test program: builds surfaceForces from the case as a two-phase solver
    does, for a phase fraction that does not move, and runs the time loop
    of controlDict.  Each step corrects the surface-tension model, then the
    acceleration, and logs

        Capillary time-step limit <phase densities> <cell-wise densities>

    (the two overloads of capillaryDt).  At write times it writes "K_",
    the face forces "surfaceTensionForce" and "accelerationForce", and the
    acceleration potentials under their registered names ("gh", "ghf").

    When the solver entry of the phase fraction in fvSolution names a
    "reconstructionScheme", that interface reconstruction is built after
    the surface forces (as the two-phase solvers do) for the models that
    read it.  Besides the library's schemes the driver offers
    "exactSphere" (coefficients "centre" and "radius"): the plane of the
    cell's phase fraction normal to the exact radius of a sphere (a
    circle on a two-dimensional mesh), found by the VoF library's cutter.

    With the options -ballCentre '(x y z)' and -ballRadius R the phase
    fraction read is replaced by the volume fractions of that ball (phase
    1 inside; on a two-dimensional mesh the disc, a cylinder along the
    empty direction), cut by the VoF library's implicit-function cutter;
    with -ballGrowth dR the radius grows by dR in every time step (a
    growing interface, set before the models are corrected).

    Input: constant/transportProperties with "phases (<1> <2>)", the
    densities as "rho" in the sub-dictionary of each phase (or in its
    "rheology" sub-dictionary) and the sub-dictionary "surfaceForces";
    constant/g; the phase fraction alpha.<1> and, optionally, U and phi in
    the start time.  The mixture density is registered as "rho".

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "surfaceForces.H"
#include "reconstructionSchemes.H"
#include "surfaceIteratorPLIC.H"
#include "cutCellImpFunc.H"
#include "sphereImplicitFunction.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- Density of a phase: "rho" of its dictionary or of its "rheology"
static dimensionedScalar phaseDensity(const dictionary& phaseDict)
{
    const dictionary& dict =
        phaseDict.found("rho") ? phaseDict : phaseDict.subDict("rheology");

    return dimensionedScalar("rho", dimDensity, dict);
}

//- Signed distance from a cylinder (positive inside) along the direction
//  that a two-dimensional mesh leaves out
class discFunction
:
    public velmora::implicitFunction
{
    const point centre_;
    const scalar radius_;
    const vector axis_;

    vector radial(const point& p) const
    {
        const vector d(p - centre_);
        return d - (d & axis_)*axis_;
    }

public:

    discFunction(const point& centre, const scalar radius, const vector& axis)
    :
        centre_(centre),
        radius_(radius),
        axis_(axis/mag(axis))
    {}

    scalar value(const point& p) const
    {
        return radius_ - mag(radial(p));
    }

    vector grad(const point& p) const
    {
        const vector r(radial(p));
        const scalar magR = mag(r);
        return magR > 0 ? vector(-r/magR) : vector(Zero);
    }
};


//- Interface planes normal to the exact radius of a sphere (circle)
class exactSphere
:
    public reconstructionSchemes
{
    //- Centre and radius of the sphere
    const point centre0_;
    const scalar radius_;

public:

    TypeName("exactSphere");

    exactSphere
    (
        volScalarField& alpha1,
        const surfaceScalarField& phi,
        const volVectorField& U,
        const dictionary& dict
    )
    :
        reconstructionSchemes(typeName, alpha1, phi, U, dict),
        centre0_(dict.get<point>("centre")),
        radius_(dict.get<scalar>("radius"))
    {
        reconstruct(true);
    }

    void reconstruct(bool forceUpdate = true)
    {
        if (alreadyReconstructed(forceUpdate) && !forceUpdate)
        {
            return;
        }

        const fvMesh& mesh = alpha1_.mesh();
        const Vector<label>& geomD = mesh.geometricD();
        surfaceIteratorPLIC iterator(mesh, 1e-8);

        resetInterface();
        interfaceLabels_.clear();
        interfaceCell_ = false;
        forAll(alpha1_, celli)
        {
            const scalar a = alpha1_[celli];
            if (a <= 1e-8 || a >= 1 - 1e-8)
            {
                continue;
            }
            // Into the drop: towards the centre
            vector dir(centre0_ - mesh.C()[celli]);
            for (direction d = 0; d < vector::nComponents; ++d)
            {
                if (geomD[d] != 1)
                {
                    dir[d] = 0;
                }
            }
            if (iterator.vofCutCell(celli, a, 1e-12, 100, dir) == 0)
            {
                normal_[celli] = iterator.cellCutter().faceArea();
                centre_[celli] = iterator.cellCutter().faceCentre();
                interfaceCell_[celli] = true;
                interfaceLabels_.append(celli);
            }
        }
        normal_.correctBoundaryConditions();
        centre_.correctBoundaryConditions();
    }
};

defineTypeNameAndDebug(exactSphere, 0);
addToRunTimeSelectionTable(reconstructionSchemes, exactSphere, components);

} // End namespace Foam


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addOption
    (
        "ballCentre",
        "point",
        "Phase 1 inside the ball of this centre (with -ballRadius)"
    );
    argList::addOption("ballRadius", "scalar", "Radius of the ball");
    argList::addOption
    (
        "ballGrowth",
        "scalar",
        "Growth of the ball's radius per time step (default 0)"
    );

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    IOdictionary transportProperties
    (
        IOobject
        (
            "transportProperties",
            runTime.constant(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        )
    );
    const wordList phases(transportProperties.get<wordList>("phases"));
    const dimensionedScalar rho1
    (
        phaseDensity(transportProperties.subDict(phases[0]))
    );
    const dimensionedScalar rho2
    (
        phaseDensity(transportProperties.subDict(phases[1]))
    );

    volScalarField alpha1
    (
        IOobject
        (
            "alpha." + phases[0],
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        ),
        mesh
    );

    // Phase fraction of the ball of the options at time index i
    const auto setBall = [&](const label i)
    {
        const point centre(args.get<point>("ballCentre"));
        const scalar radius
        (
            args.get<scalar>("ballRadius")
          + i*args.getOrDefault<scalar>("ballGrowth", 0)
        );
        autoPtr<velmora::implicitFunction> ball;
        if (mesh.nGeometricD() == 2)
        {
            vector axis(Zero);
            for (direction d = 0; d < vector::nComponents; ++d)
            {
                axis[d] = (mesh.geometricD()[d] == 1) ? 0 : 1;
            }
            ball.reset(new discFunction(centre, radius, axis));
        }
        else
        {
            ball.reset
            (
                new velmora::sphereImplicitFunction(centre, radius)
            );
        }
        scalarField f(mesh.nPoints());
        cutCellImpFunc cutter(mesh, f, ball());
        forAll(alpha1, celli)
        {
            const label status = cutter.calcSubCell(celli, 0);
            alpha1[celli] =
                (status == 0)
              ? cutter.VolumeOfFluid()
              : (status == -1 ? 1.0 : 0.0);
        }
        alpha1.correctBoundaryConditions();
    };
    const bool ballGiven = args.found("ballCentre");
    const bool ballGrows = args.found("ballGrowth");
    if (ballGiven)
    {
        setBall(0);
    }

    const volVectorField U
    (
        IOobject
        (
            "U",
            runTime.timeName(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::NO_WRITE
        ),
        mesh,
        dimensionedVector("U", dimVelocity, Zero)
    );

    const surfaceScalarField phi
    (
        IOobject
        (
            "phi",
            runTime.timeName(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::NO_WRITE
        ),
        fvc::flux(U)
    );

    volScalarField rho
    (
        IOobject("rho", runTime.timeName(), mesh),
        alpha1*rho1 + (1 - alpha1)*rho2
    );
    const volScalarField rho1Field
    (
        IOobject("rho1", runTime.timeName(), mesh),
        mesh,
        rho1
    );
    const volScalarField rho2Field
    (
        IOobject("rho2", runTime.timeName(), mesh),
        mesh,
        rho2
    );

    surfaceForces forces(alpha1, phi, U, transportProperties);

    autoPtr<reconstructionSchemes> reconstruction;
    const dictionary& solvers = mesh.solutionDict().subOrEmptyDict("solvers");
    if (solvers.found(alpha1.name()))
    {
        const dictionary& alphaControls = mesh.solverDict(alpha1.name());
        if (alphaControls.found("reconstructionScheme"))
        {
            reconstruction =
                reconstructionSchemes::New(alpha1, phi, U, alphaControls);
        }
    }
    const accelerationForceModel& acceleration = forces.accelerationModel();

    surfaceScalarField surfaceTensionForce
    (
        IOobject
        (
            "surfaceTensionForce",
            runTime.timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        forces.surfaceTensionForce()
    );
    surfaceScalarField accelerationForce
    (
        IOobject
        (
            "accelerationForce",
            runTime.timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        forces.accelerationForce()
    );

    while (runTime.loop())
    {
        Info<< "Time = " << runTime.timeName() << nl << endl;

        if (ballGiven && ballGrows)
        {
            setBall(runTime.timeIndex());
        }

        forces.surfaceTensionModel().correct();
        forces.accelerationModel().calculateAcc();

        surfaceTensionForce = forces.surfaceTensionForce();
        accelerationForce = forces.accelerationForce();

        Info<< "Capillary time-step limit "
            << forces.capillaryDt(rho1, rho2) << ' '
            << forces.capillaryDt(rho1Field, rho2Field) << endl;

        runTime.write();
        if (runTime.writeTime())
        {
            acceleration.gh().write();
            acceleration.ghf().write();
        }
    }

    Info<< "End" << endl;

    return 0;
}


// ************************************************************************* //
