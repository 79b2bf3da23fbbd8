/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    surfaceForcesBench

Description
    Benchmark (run by hand through ./run): CPU time of one correct() of
    the curvature models "gradAlpha" and "constantCurvature" against
    OpenFOAM's interfaceProperties::correct() on the same phase fraction:
    a ball of radius 0.3 in the unit box of the case's mesh, with volume
    fractions from 4^3 samples per cell.  Prints the best (least process
    CPU time) of -repeat runs of each, taken in alternation so that all
    see the same machine load, per interface cell (0 < alpha < 1), and
    the ratios to interfaceProperties.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "surfaceForces.H"
#include "interfaceProperties.H"
#include <ctime>

using namespace Foam;

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace
{

scalar cpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + 1e-9*t.tv_nsec;
}


//- Volume fraction of the ball (centre c, radius r) in each cell, by
//  sub^3 samples of the cell's bounding box
void setBall
(
    volScalarField& alpha,
    const vector& c,
    const scalar r,
    const label sub
)
{
    const fvMesh& mesh = alpha.mesh();
    forAll(alpha, celli)
    {
        const boundBox bb(mesh.points(), mesh.cellPoints()[celli], false);
        const vector span = bb.span()/sub;
        label inside = 0;
        for (label i = 0; i < sub; ++i)
        {
            for (label j = 0; j < sub; ++j)
            {
                for (label k = 0; k < sub; ++k)
                {
                    const vector p
                    (
                        bb.min()
                      + cmptMultiply(vector(i + 0.5, j + 0.5, k + 0.5), span)
                    );
                    inside += magSqr(p - c) < r*r;
                }
            }
        }
        alpha[celli] = scalar(inside)/(sub*sub*sub);
    }
    alpha.correctBoundaryConditions();
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    argList::addOption("repeat", "n", "timed runs of each (default 10)");

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const label repeat = args.getOrDefault<label>("repeat", 10);

    volScalarField alpha
    (
        IOobject("alpha.water", runTime.timeName(), mesh),
        mesh,
        dimensionedScalar("alpha", dimless, Zero),
        "zeroGradient"
    );
    setBall(alpha, vector(0.5, 0.5, 0.5), 0.3, 4);

    const volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh),
        mesh,
        dimensionedVector("U", dimVelocity, Zero)
    );
    const surfaceScalarField phi("phi", fvc::flux(U));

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
    auto forcesOf = [&](const word& name)
    {
        dictionary dict;
        dict.add("surfaceForces", transportProperties.subDict(name));
        return autoPtr<surfaceForces>
        (
            new surfaceForces(alpha, phi, U, dict)
        );
    };
    autoPtr<surfaceForces> gradAlpha(forcesOf("gradAlphaForces"));
    autoPtr<surfaceForces> constantCurvature
    (
        forcesOf("constantCurvatureForces")
    );
    interfaceProperties ip(alpha, U, transportProperties);

    auto timeOf = [](const std::function<void()>& f, scalar& best)
    {
        const scalar t0 = cpuSeconds();
        f();
        best = min(best, cpuSeconds() - t0);
    };

    surfaceTensionForceModel& gradAlphaModel =
        gradAlpha->surfaceTensionModel();
    surfaceTensionForceModel& constantModel =
        constantCurvature->surfaceTensionModel();

    // correct(), then correct() and the force (what a solver's outer
    // iteration asks of them)
    scalarField best(7, GREAT);
    for (label i = 0; i < repeat; ++i)
    {
        timeOf([&]() { ip.correct(); }, best[0]);
        timeOf([&]() { gradAlphaModel.correct(); }, best[1]);
        timeOf([&]() { constantModel.correct(); }, best[2]);
        timeOf([&]() { fvc::snGrad(alpha); }, best[6]);
        timeOf
        (
            [&]() { ip.correct(); ip.surfaceTensionForce(); },
            best[3]
        );
        timeOf
        (
            [&]()
            {
                gradAlphaModel.correct();
                gradAlphaModel.surfaceTensionForce();
            },
            best[4]
        );
        timeOf
        (
            [&]()
            {
                constantModel.correct();
                constantModel.surfaceTensionForce();
            },
            best[5]
        );
    }

    label nInterface = 0;
    forAll(alpha, celli)
    {
        nInterface += alpha[celli] > 0 && alpha[celli] < 1;
    }
    reduce(nInterface, sumOp<label>());

    const scalar ns = 1e9/nInterface;
    Info<< nl << "Cells " << returnReduce(mesh.nCells(), sumOp<label>())
        << ", interface cells " << nInterface
        << ", least CPU time of " << repeat << " runs per interface cell (ns)"
        << nl
        << "correct():                interfaceProperties " << best[0]*ns
        << nl
        << "    gradAlpha " << best[1]*ns << " ratio " << best[1]/best[0]
        << ", constantCurvature " << best[2]*ns
        << " ratio " << best[2]/best[0] << nl
        << "    of which the delta function snGrad(alpha) " << best[6]*ns
        << " ratio " << best[6]/best[0] << nl
        << "correct() + force:        interfaceProperties " << best[3]*ns
        << nl
        << "    gradAlpha " << best[4]*ns << " ratio " << best[4]/best[3]
        << ", constantCurvature " << best[5]*ns
        << " ratio " << best[5]/best[3] << nl << endl;

    return 0;
}


// ************************************************************************* //
