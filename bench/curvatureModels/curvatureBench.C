/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    curvatureBench

Description
    Benchmark (run by hand through ./run): CPU time of one correct() of
    the curvature models "gradAlpha", "RDF", "fitParaboloid" and
    "heightFunction" on the phase fraction of a ball (radius 0.3, centre
    near the middle of the unit box of the case's mesh, fractions from the
    VoF library's implicit-function cutter) reconstructed by "plicRDF".
    Every model is corrected twice first (the reconstruction is then up
    to date for the time step), then -repeat times in alternation; printed
    is the best run (the slowest processor's CPU time) per interface cell
    and the ratio to gradAlpha.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "surfaceTensionForceModel.H"
#include "reconstructionSchemes.H"
#include "cutCellImpFunc.H"
#include "sphereImplicitFunction.H"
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

} // End anonymous namespace


int main(int argc, char *argv[])
{
    argList::addOption("repeat", "n", "timed runs of each (default 10)");
    argList::addBoolOption
    (
        "write",
        "write K, Kf and nHatf of every model at the end (for comparisons)"
    );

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
    {
        scalarField f(mesh.nPoints());
        const velmora::sphereImplicitFunction ball
        (
            point(0.5013, 0.4987, 0.5007),
            0.3
        );
        cutCellImpFunc cutter(mesh, f, ball);
        forAll(alpha, celli)
        {
            const label status = cutter.calcSubCell(celli, 0);
            alpha[celli] =
                status == 0 ? cutter.VolumeOfFluid() : (status == -1);
        }
        alpha.correctBoundaryConditions();
    }

    const volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh),
        mesh,
        dimensionedVector("U", dimVelocity, Zero)
    );
    const surfaceScalarField phi("phi", fvc::flux(U));

    dictionary reconstructionDict;
    reconstructionDict.add("reconstructionScheme", "plicRDF");
    autoPtr<reconstructionSchemes> reconstruction
    (
        reconstructionSchemes::New(alpha, phi, U, reconstructionDict)
    );

    const wordList models
    ({
        "gradAlpha", "RDF", "fitParaboloid", "heightFunction"
    });
    PtrList<surfaceTensionForceModel> curvature(models.size());
    forAll(models, i)
    {
        dictionary dict;
        dict.add("surfaceTensionForceModel", models[i]);
        dict.add("sigma", 0.07);
        curvature.set
        (
            i,
            surfaceTensionForceModel::New(dict, alpha, phi, U).ptr()
        );
        curvature[i].correct();
        curvature[i].correct();
    }

    scalarField best(models.size(), GREAT);
    for (label r = 0; r < repeat; ++r)
    {
        forAll(curvature, i)
        {
            const scalar t0 = cpuSeconds();
            curvature[i].correct();
            const scalar t = cpuSeconds() - t0;
            best[i] = min(best[i], returnReduce(t, maxOp<scalar>()));
        }
    }

    label nInterface = 0;
    for (const bool b : reconstruction->interfaceCell())
    {
        nInterface += b;
    }
    reduce(nInterface, sumOp<label>());

    Info<< nl << "Cells " << returnReduce(mesh.nCells(), sumOp<label>())
        << ", processors " << Pstream::nProcs()
        << ", interface cells " << nInterface << ", best of " << repeat
        << " runs, CPU time of correct() per interface cell:" << nl;
    forAll(models, i)
    {
        Info<< "    " << models[i] << ' ' << 1e9*best[i]/nInterface
            << " ns, ratio to gradAlpha " << best[i]/best[0] << nl;
    }
    Info<< endl;

    if (args.found("write"))
    {
        forAll(models, i)
        {
            volScalarField(models[i] + ":K", curvature[i].K()).write();
            surfaceScalarField(models[i] + ":Kf", curvature[i].Kf()).write();
            surfaceScalarField
            (
                models[i] + ":nHatf",
                curvature[i].nHatf()
            ).write();
        }
    }

    return 0;
}


// ************************************************************************* //
