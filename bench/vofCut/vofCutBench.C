/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    vofCutBench

Description
    Speed and accuracy of the VoF library's cutting against OpenFOAM's own
    (v1912) geometric VoF cutters, on a box of n^3 unit cubes as hexahedra
    and as tetrahedra (six per cube):

      - plane search: random (cell, fraction, normal) triples, the plane
        iterator (surfaceIteratorPLIC::vofCutCell) against isoCutCell's
        vofCutCell on the point field (x - C) & n, both at the same
        tolerance and iteration limit; cuts per second and the fraction
        error, each method's final plane measured by the other's cutter;
      - face flux: random faces, planes and velocities, the time-integrated
        phase-1 flux (cutFaceAdvect against isoCutFace), time per face and
        the error against Simpson's rule on the exact submerged area.

    Options: -n <cells per side> (20), -triples <number> (1000000),
    -faces <number> (200000), -tol <fraction tolerance> (1e-8).  Times are
    the best of three runs on one core.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "cellModel.H"
#include "wallPolyPatch.H"
#include "surfaceIteratorPLIC.H"
#include "cutFaceAdvect.H"
#include "cutFacePLIC.H"
#include "isoCutCell.H"
#include "isoCutFace.H"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>

using namespace Foam;

namespace
{

//- Best of three runs of f, in seconds
double seconds(const std::function<void()>& f)
{
    double best = GREAT;
    for (int run = 0; run < 3; ++run)
    {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
    }
    return best;
}


//- Box of n^3 unit cubes, as hexahedra or as six tetrahedra each (the
//  tetrahedra along the cube diagonal, matching on shared faces)
autoPtr<fvMesh> boxMesh(const Time& runTime, const label n, const bool tets)
{
    const label np = n + 1;
    auto index = [&](const label i, const label j, const label k)
    {
        return i + np*(j + np*k);
    };

    pointField points(np*np*np);
    for (label k = 0; k < np; ++k)
    {
        for (label j = 0; j < np; ++j)
        {
            for (label i = 0; i < np; ++i)
            {
                points[index(i, j, k)] = point(i, j, k)/n;
            }
        }
    }

    const cellModel& hex = cellModel::ref(cellModel::HEX);
    const cellModel& tet = cellModel::ref(cellModel::TET);
    const label perms[6][3] =
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

    DynamicList<cellShape> shapes;
    for (label k = 0; k < n; ++k)
    {
        for (label j = 0; j < n; ++j)
        {
            for (label i = 0; i < n; ++i)
            {
                if (!tets)
                {
                    shapes.append
                    (
                        cellShape
                        (
                            hex,
                            labelList
                            ({
                                index(i, j, k), index(i+1, j, k),
                                index(i+1, j+1, k), index(i, j+1, k),
                                index(i, j, k+1), index(i+1, j, k+1),
                                index(i+1, j+1, k+1), index(i, j+1, k+1)
                            })
                        )
                    );
                    continue;
                }
                for (const auto& perm : perms)
                {
                    label c[3] = {i, j, k};
                    labelList v(4);
                    v[0] = index(c[0], c[1], c[2]);
                    for (label s = 0; s < 3; ++s)
                    {
                        ++c[perm[s]];
                        v[s + 1] = index(c[0], c[1], c[2]);
                    }
                    const scalar vol =
                        (points[v[1]] - points[v[0]])
                      & ((points[v[2]] - points[v[0]])
                       ^ (points[v[3]] - points[v[0]]));
                    if (vol < 0)
                    {
                        std::swap(v[1], v[2]);
                    }
                    shapes.append(cellShape(tet, v));
                }
            }
        }
    }

    // Every boundary face goes to the default patch (it says so: silenced)
    const int infoLevel = messageStream::level;
    messageStream::level = 0;
    const polyMesh shapesMesh
    (
        IOobject("shapes", runTime.constant(), runTime),
        std::move(points),
        shapes,
        faceListList(),
        wordList(),
        PtrList<dictionary>(),
        "walls",
        wallPolyPatch::typeName
    );
    messageStream::level = infoLevel;

    autoPtr<fvMesh> meshPtr
    (
        new fvMesh
        (
            IOobject
            (
                fvMesh::defaultRegion,
                runTime.timeName(),
                runTime,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            pointField(shapesMesh.points()),
            faceList(shapesMesh.faces()),
            labelList(shapesMesh.faceOwner()),
            labelList(shapesMesh.faceNeighbour())
        )
    );
    fvMesh& mesh = *meshPtr;
    List<polyPatch*> patches(1);
    patches[0] = new wallPolyPatch
    (
        "walls",
        mesh.nFaces() - mesh.nInternalFaces(),
        mesh.nInternalFaces(),
        0,
        mesh.boundaryMesh(),
        wallPolyPatch::typeName
    );
    mesh.addFvPatches(patches);

    if (min(mesh.cellVolumes()) <= 0)
    {
        FatalErrorInFunction
            << "Inverted cells in the " << (tets ? "tet" : "hex") << " mesh"
            << exit(FatalError);
    }
    return meshPtr;
}


vector randomUnit(std::mt19937_64& gen)
{
    std::normal_distribution<double> normal(0, 1);
    vector n;
    do
    {
        n = vector(normal(gen), normal(gen), normal(gen));
    } while (mag(n) < 1e-3);
    return n/mag(n);
}


//- Plane search on random triples
void benchCells
(
    const fvMesh& mesh,
    const label nTriples,
    const scalar tol
)
{
    std::mt19937_64 gen(2024);
    std::uniform_real_distribution<double> unit(0, 1);
    labelList cells(nTriples);
    scalarField alphas(nTriples);
    vectorField normals(nTriples);
    forAll(cells, i)
    {
        cells[i] = min(label(unit(gen)*mesh.nCells()), mesh.nCells() - 1);
        alphas[i] = 1e-6 + (1 - 2e-6)*unit(gen);
        normals[i] = randomUnit(gen);
    }

    const pointField& points = mesh.points();
    const vectorField& C = mesh.cellCentres();
    mesh.cellPoints();

    // The linear point field of the peer: (x - C) & n on the cell's points
    scalarField f(mesh.nPoints(), 0);
    auto setField = [&](const label celli, const vector& n)
    {
        for (const label pointi : mesh.cellPoints()[celli])
        {
            f[pointi] = (points[pointi] - C[celli]) & n;
        }
    };

    surfaceIteratorPLIC ours(mesh, tol);
    scalarField oursCut(nTriples);
    const double tOurs = seconds([&]
    {
        forAll(cells, i)
        {
            ours.vofCutCell(cells[i], alphas[i], tol, 100, normals[i]);
            oursCut[i] = ours.cellCutter().cutValue();
        }
    });

    isoCutCell peer(mesh, f);
    scalarField peerCut(nTriples);
    const double tPeer = seconds([&]
    {
        forAll(cells, i)
        {
            setField(cells[i], normals[i]);
            peer.vofCutCell(cells[i], alphas[i], tol, 100);
            peerCut[i] = peer.isoValue();
        }
    });

    // Each final plane measured by both cutters
    cutCellPLIC planeCutter(mesh);
    scalar oursMax = 0, oursMean = 0, peerMax = 0, peerMean = 0;
    scalar oursCross = 0, peerCross = 0;
    forAll(cells, i)
    {
        const label celli = cells[i];
        setField(celli, normals[i]);

        planeCutter.calcSubCell(celli, oursCut[i], normals[i]);
        const scalar eOurs = mag(planeCutter.VolumeOfFluid() - alphas[i]);
        peer.calcSubCell(celli, oursCut[i]);
        oursCross = max(oursCross, mag(peer.volumeOfFluid() - alphas[i]));

        planeCutter.calcSubCell(celli, peerCut[i], normals[i]);
        const scalar ePeer = mag(planeCutter.VolumeOfFluid() - alphas[i]);
        peer.calcSubCell(celli, peerCut[i]);
        peerCross = max(peerCross, mag(peer.volumeOfFluid() - alphas[i]));

        oursMax = max(oursMax, eOurs);
        oursMean += eOurs/nTriples;
        peerMax = max(peerMax, ePeer);
        peerMean += ePeer/nTriples;
    }

    Info<< "  plane search, " << nTriples << " triples, tol " << tol
        << ", maxIter 100" << nl
        << "    searches per second  velmora " << nTriples/tOurs
        << "   v1912 " << nTriples/tPeer
        << "   ratio " << tPeer/tOurs << nl
        << "    |fraction error|     velmora max " << oursMax
        << " mean " << oursMean
        << "   v1912 max " << peerMax << " mean " << peerMean << nl
        << "      (final planes measured by the other cutter: velmora max "
        << oursCross
        << ", v1912 max " << peerCross << ")" << nl
        << "    error ratio v1912/velmora     max "
        << peerMax/max(oursMax, VSMALL)
        << "   mean " << peerMean/max(oursMean, VSMALL) << nl;
}


//- Exact phase-1 flux of a face: Simpson's rule on the submerged area,
//  piecewise quadratic between the times the plane reaches the face's
//  points and centre
scalar referenceFlux
(
    const fvMesh& mesh,
    cutFacePLIC& cutter,
    const label facei,
    const point& x0,
    const vector& n0,
    const scalar Un0,
    const scalar dt,
    const scalar phi
)
{
    DynamicList<scalar> times({0, dt});
    List<point> marks(mesh.faces()[facei].points(mesh.points()));
    marks.append(mesh.faceCentres()[facei]);
    for (const point& p : marks)
    {
        const scalar t = ((p - x0) & n0)/Un0;
        if (t > 0 && t < dt)
        {
            times.append(t);
        }
    }
    std::sort(times.begin(), times.end());

    auto area = [&](const scalar t)
    {
        cutter.calcSubFace(facei, -n0, x0 + Un0*t*n0);
        return mag(cutter.subFaceArea());
    };
    scalar integral = 0;
    for (label k = 0; k + 1 < times.size(); ++k)
    {
        const scalar a = times[k];
        const scalar b = times[k + 1];
        integral += (b - a)/6*(area(a) + 4*area(0.5*(a + b)) + area(b));
    }
    return phi/mag(mesh.faceAreas()[facei])*integral;
}


//- Time-integrated face flux on random faces and moving planes
void benchFaces(const fvMesh& mesh, const label nFaces)
{
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> unit(0, 1);
    const scalar L = std::cbrt(gAverage(mesh.cellVolumes()));

    labelList faces(nFaces);
    pointField x0(nFaces);
    vectorField n0(nFaces);
    scalarField Un0(nFaces);
    scalarField dt(nFaces);
    scalarField phi(nFaces);
    forAll(faces, i)
    {
        const label facei =
            min(label(unit(gen)*mesh.nFaces()), mesh.nFaces() - 1);
        faces[i] = facei;
        n0[i] = randomUnit(gen);
        const vector U =
            (unit(gen) < 0.5 ? -1 : 1)*(0.2 + unit(gen))*n0[i]
          + 0.5*randomUnit(gen);
        Un0[i] = U & n0[i];
        x0[i] = mesh.faceCentres()[facei] + L*(unit(gen) - 0.5)*n0[i];
        dt[i] = (0.2 + 0.8*unit(gen))*L/mag(Un0[i]);
        phi[i] = U & mesh.faceAreas()[facei];
    }
    const scalarField magSf(mag(mesh.faceAreas()));

    const volScalarField alpha
    (
        IOobject("alpha", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("zero", dimless, 0)
    );
    cutFaceAdvect ours(mesh, alpha);
    scalarField oursFlux(nFaces);
    const double tOurs = seconds([&]
    {
        forAll(faces, i)
        {
            oursFlux[i] = ours.timeIntegratedFaceFlux
            (
                faces[i], x0[i], n0[i], Un0[i], dt[i], phi[i], magSf[faces[i]]
            );
        }
    });

    scalarField f(mesh.nPoints(), 0);
    isoCutFace peer(mesh, f);
    scalarField peerFlux(nFaces);
    const double tPeer = seconds([&]
    {
        forAll(faces, i)
        {
            peerFlux[i] = peer.timeIntegratedFaceFlux
            (
                faces[i], x0[i], n0[i], Un0[i], 0, dt[i], phi[i],
                magSf[faces[i]]
            );
        }
    });

    cutFacePLIC faceCutter(mesh);
    scalar oursMax = 0, oursMean = 0, peerMax = 0, peerMean = 0;
    forAll(faces, i)
    {
        const scalar ref = referenceFlux
        (
            mesh, faceCutter, faces[i], x0[i], n0[i], Un0[i], dt[i], phi[i]
        );
        const scalar scale = mag(phi[i])*dt[i];
        const scalar eOurs = mag(oursFlux[i] - ref)/scale;
        const scalar ePeer = mag(peerFlux[i] - ref)/scale;
        oursMax = max(oursMax, eOurs);
        oursMean += eOurs/nFaces;
        peerMax = max(peerMax, ePeer);
        peerMean += ePeer/nFaces;
    }

    Info<< "  time-integrated face flux, " << nFaces << " faces" << nl
        << "    ns per face       velmora " << 1e9*tOurs/nFaces
        << "   v1912 " << 1e9*tPeer/nFaces
        << "   ratio v1912/velmora " << tPeer/tOurs << nl
        << "    |error|/(|phi| dt) velmora max " << oursMax
        << " mean " << oursMean
        << "   v1912 max " << peerMax << " mean " << peerMean << nl;
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    argList::addOption("n", "label", "cells per side of the box (20)");
    argList::addOption("triples", "label", "plane searches (1000000)");
    argList::addOption("faces", "label", "face fluxes (200000)");
    argList::addOption("tol", "scalar", "fraction tolerance (1e-8)");

    #include "setRootCase.H"
    #include "createTime.H"

    const label n = args.getOrDefault<label>("n", 20);
    const label nTriples = args.getOrDefault<label>("triples", 1000000);
    const label nFaces = args.getOrDefault<label>("faces", 200000);
    const scalar tol = args.getOrDefault<scalar>("tol", 1e-8);

    for (const bool tets : {false, true})
    {
        autoPtr<fvMesh> mesh = boxMesh(runTime, n, tets);
        Info<< nl << (tets ? "Tetrahedra" : "Hexahedra") << ": "
            << mesh->nCells() << " cells" << nl;
        benchCells(*mesh, nTriples, tol);
        benchFaces(*mesh, nFaces);
    }
    Info<< endl;

    return 0;
}


// ************************************************************************* //
