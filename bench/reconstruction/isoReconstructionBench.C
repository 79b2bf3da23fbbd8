/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    isoReconstructionBench

Description
    The "isoAlpha" reconstruction against OpenFOAM v1912's own iso-face
    reconstruction (isoCutCell::vofCutCell on the phase fraction
    interpolated to the points, as its isoAdvection does it) on the phase
    fraction alpha.water of a case: CPU time per interface cell of each,
    the differences of the interface centres and area vectors, and how
    closely each iso value reproduces the cell's fraction (both measured
    with the same cutter).

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "isoAlpha.H"
#include "isoCutCell.H"
#include "cutCellIso.H"
#include "volPointInterpolation.H"
#include "cpuTime.H"

using namespace Foam;

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addOption("repeat", "n", "reconstructions timed (20)");

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const label nRepeat = args.getOrDefault<label>("repeat", 20);

    volScalarField alpha
    (
        IOobject
        (
            "alpha.water",
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ
        ),
        mesh
    );
    const volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh),
        mesh,
        dimensionedVector(dimVelocity, Zero)
    );
    const surfaceScalarField phi
    (
        IOobject("phi", runTime.timeName(), mesh),
        mesh,
        dimensionedScalar(dimVolume/dimTime, Zero)
    );
    const scalar tol = 1e-8;
    dictionary dict;
    dict.add("isoFaceTol", tol);
    dict.add("surfCellTol", tol);

    reconstruction::isoAlpha ours(alpha, phi, U, dict);
    cpuTime timer;
    for (label i = 0; i < nRepeat; ++i)
    {
        ours.reconstruct(true);
    }
    const scalar oursTime = timer.cpuTimeIncrement()/nRepeat;

    // OpenFOAM's reconstruction, as its isoAdvection makes it
    scalarField ap(mesh.nPoints());
    isoCutCell foamCutter(mesh, ap);
    List<point> foamCentre(mesh.nCells(), Zero);
    List<vector> foamArea(mesh.nCells(), Zero);
    scalarList foamIso(mesh.nCells(), Zero);
    boolList foamCut(mesh.nCells(), false);
    label nFoam = 0;
    timer.cpuTimeIncrement();
    for (label i = 0; i < nRepeat; ++i)
    {
        ap = volPointInterpolation::New(mesh).interpolate(alpha)();
        nFoam = 0;
        forAll(alpha, celli)
        {
            if (tol < alpha[celli] && alpha[celli] < 1 - tol)
            {
                ++nFoam;
                foamCut[celli] =
                    foamCutter.vofCutCell(celli, alpha[celli], tol, 100) == 0;
                if (foamCut[celli])
                {
                    foamCentre[celli] = foamCutter.isoFaceCentre();
                    foamArea[celli] = foamCutter.isoFaceArea();
                    foamIso[celli] = foamCutter.isoValue();
                }
            }
        }
    }
    const scalar foamTime = timer.cpuTimeIncrement()/nRepeat;

    // Differences, and the fraction each iso value cuts off (our cutter)
    cutCellIso check(mesh, ap);
    const scalar h = Foam::cbrt(gAverage(mesh.V()));
    scalar maxCentre = 0, maxArea = 0, foamFraction = 0;
    label nBoth = 0;
    forAll(alpha, celli)
    {
        if (!foamCut[celli] || !ours.interfaceCell()[celli])
        {
            continue;
        }
        ++nBoth;
        maxCentre = max
        (
            maxCentre,
            mag(foamCentre[celli] - ours.centre()[celli])/h
        );
        maxArea = max
        (
            maxArea,
            min
            (
                mag(foamArea[celli] - ours.normal()[celli]),
                mag(foamArea[celli] + ours.normal()[celli])
            )/sqr(h)
        );
        check.calcSubCell(celli, foamIso[celli]);
        foamFraction =
            max(foamFraction, mag(check.VolumeOfFluid() - alpha[celli]));
    }
    Info<< "interface cells: isoAlpha "
        << returnReduce(ours.interfaceLabels().size(), sumOp<label>())
        << ", OpenFOAM " << nFoam << ", both cut " << nBoth << nl
        << "us per interface cell: isoAlpha "
        << 1e6*oursTime/max(ours.interfaceLabels().size(), 1)
        << ", OpenFOAM isoCutCell " << 1e6*foamTime/max(nFoam, 1) << nl
        << "largest difference: centre " << maxCentre
        << " cell sizes, area vector " << maxArea << " cell areas" << nl
        << "largest fraction error of OpenFOAM's iso values (our cutter): "
        << foamFraction << nl
        << "End" << endl;

    return 0;
}


// ************************************************************************* //
