/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Point-neighbour stencils and their exchange (serial): every stencil
    equals a brute-force collection of the cells sharing a point and the
    non-empty, non-coupled boundary faces touching one (cell itself first,
    the rest ascending) on 3-D, perturbed 3-D and 2-D meshes; values at
    cells and boundary faces; gathered stencil lists of a zone; one object
    per mesh and the refusal of a taken name; and on a periodic mesh every member seen from its cell is an
    adjacent image (the full 3x3x3 block of offsets).

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "vofTestMeshes.H"
#include "zoneDistribute.H"
#include "emptyPolyPatch.H"

#include <set>

using namespace Foam;
using velmora::zoneDistribute;

namespace
{

//- Stencil of celli collected by brute force (serial numbering)
labelList bruteStencil(const fvMesh& mesh, const label celli)
{
    const polyBoundaryMesh& pbm = mesh.boundaryMesh();
    std::set<label> members;
    for (const label pointi : mesh.cellPoints()[celli])
    {
        for (const label facei : mesh.pointFaces()[pointi])
        {
            if (mesh.isInternalFace(facei))
            {
                members.insert(mesh.faceOwner()[facei]);
                members.insert(mesh.faceNeighbour()[facei]);
            }
            else
            {
                const polyPatch& pp = pbm[pbm.whichPatch(facei)];
                members.insert(mesh.faceOwner()[facei]);
                if (!pp.coupled() && !isA<emptyPolyPatch>(pp))
                {
                    members.insert
                    (
                        mesh.nCells() + facei - mesh.nInternalFaces()
                    );
                }
            }
        }
    }
    members.erase(celli);

    labelList st(1, celli);
    for (const label m : members)
    {
        st.append(m);
    }
    return st;
}


//- Field a + b.x with boundary values at the face centres
tmp<volScalarField> linearField(const fvMesh& mesh, const word& name)
{
    auto tf = tmp<volScalarField>::New
    (
        IOobject(name, mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("zero", dimless, 0)
    );
    volScalarField& f = tf.ref();
    const vector b(1, 10, 100);
    f.primitiveFieldRef() = 0.5 + (mesh.C().primitiveField() & b);
    forAll(f.boundaryField(), patchi)
    {
        f.boundaryFieldRef()[patchi] ==
            0.5 + (mesh.C().boundaryField()[patchi] & b);
    }
    return tf;
}

} // End anonymous namespace


TEST(zoneDistribute, stencilsEqualBruteForceCellFirstRestAscending)
{
    struct meshCase
    {
        std::string name;
        label nz;
        word zType;
        bool perturbed;
    };
    const std::vector<meshCase> cases =
    {
        {"3-D box", 3, "patch", false},
        {"perturbed 3-D box", 3, "patch", true},
        {"2-D box", 1, "empty", false}
    };

    for (const meshCase& c : cases)
    {
        unitTest::testCase tc("zoneStencil");
        tc.box(5, 4, c.nz, vector(1, 0.8, 0.6), c.zType);
        fvMesh& mesh = tc.mesh();
        if (c.perturbed)
        {
            unitTest::perturbInterior(mesh, 0.2);
        }

        const zoneDistribute& dist = zoneDistribute::New(mesh);
        const labelListList& stencil = dist.getStencil();
        ASSERT_EQ(stencil.size(), mesh.nCells()) << c.name;

        label nInterior = 0;
        forAll(stencil, celli)
        {
            EXPECT_EQ(stencil[celli], bruteStencil(mesh, celli))
                << c.name << " cell " << celli;

            // A cell with no boundary face has the full block
            bool interior = true;
            for (const label facei : mesh.cells()[celli])
            {
                interior = interior && mesh.isInternalFace(facei);
            }
            if (interior && c.nz > 1)
            {
                EXPECT_EQ(stencil[celli].size(), 27) << c.name;
                ++nInterior;
            }
        }
        EXPECT_EQ(nInterior, c.nz > 1 ? 6 : 0) << c.name;

        // In 2-D the block of an interior cell is 3x3, no empty face
        if (c.nz == 1)
        {
            EXPECT_EQ(stencil[6].size(), 9);
        }
    }
}


TEST(zoneDistribute, valuesOfCellsAndBoundaryFacesAndGatheredZoneLists)
{
    unitTest::testCase tc("zoneValues");
    tc.box(4, 3, 2, vector(1, 1, 1), "patch");
    fvMesh& mesh = tc.mesh();
    const tmp<volScalarField> tf(linearField(mesh, "f"));
    const volScalarField& f = tf();

    zoneDistribute& dist = zoneDistribute::New(mesh);
    EXPECT_EQ(&dist, &zoneDistribute::New(mesh));
    EXPECT_FALSE(dist.hasTransforms());
    EXPECT_EQ(dist.globalNumbering().size(), mesh.nCells() + mesh.nBoundaryFaces());

    boolList zone(mesh.nCells(), false);
    zone[0] = zone[5] = zone[mesh.nCells() - 1] = true;
    dist.setUpCommforZone(zone);
    const Map<scalar> remote(dist.getDatafromOtherProc(zone, f));
    EXPECT_TRUE(remote.empty());

    // Every boundary face index holds the face value
    const polyBoundaryMesh& pbm = mesh.boundaryMesh();
    for (label facei = mesh.nInternalFaces(); facei < mesh.nFaces(); ++facei)
    {
        const label patchi = pbm.whichPatch(facei);
        const label gblIdx = mesh.nCells() + facei - mesh.nInternalFaces();
        EXPECT_EQ
        (
            dist.getValue(f, remote, gblIdx),
            f.boundaryField()[patchi][facei - pbm[patchi].start()]
        );
        EXPECT_FALSE(dist.isCell(gblIdx));
    }
    EXPECT_TRUE(dist.isCell(mesh.nCells() - 1));

    const Map<List<scalar>> lists(dist.getFields(zone, f));
    const Map<List<point>> positions(dist.getPositions(zone, mesh.C()));
    EXPECT_EQ(lists.sortedToc(), labelList({0, 5, mesh.nCells() - 1}));
    EXPECT_EQ(positions.sortedToc(), lists.sortedToc());
    forAllConstIters(lists, iter)
    {
        const labelList& st = dist.getStencil()[iter.key()];
        ASSERT_EQ(iter().size(), st.size());
        EXPECT_EQ(iter()[0], f[iter.key()]);
        forAll(st, k)
        {
            EXPECT_EQ(iter()[k], dist.getValue(f, remote, st[k]));
            EXPECT_EQ(iter()[k], dist.getStencilValue(f, remote, iter.key(), k));

            // The linear field recovers the member's position
            const point& x = positions[iter.key()][k];
            EXPECT_NEAR(iter()[k], 0.5 + (x & vector(1, 10, 100)), 1e-12);
        }
    }
}


TEST(zoneDistribute, aTakenRegistryNameIsAFatalError)
{
    unitTest::testCase tc("zoneTaken");
    tc.box(2, 2, 2, vector(1, 1, 1), "patch");
    const volScalarField taken
    (
        IOobject("zoneDistribute", "0", tc.mesh()),
        tc.mesh(),
        dimensionedScalar("zero", dimless, 0)
    );
    EXPECT_FATAL
    (
        zoneDistribute::New(tc.mesh()),
        "the name zoneDistribute is taken by an object of type volScalarField"
    );
}


// Periodic in x and y: seen from its cell, every member (cells and the wall
// faces at z = 0, z = L) is at an offset of the 3x3x3 block, and the block
// is complete, also for the cells next to the cyclic patches
TEST(zoneDistribute, membersAcrossCyclicPatchesAreAdjacentImages)
{
    unitTest::testCase tc("zonePeriodic");
    const vector L(1.0, 0.8, 0.6);
    const label nx = 5, ny = 4, nz = 3;
    unitTest::periodicBox(tc, nx, ny, nz, L);
    fvMesh& mesh = tc.mesh();
    const vector h(L.x()/nx, L.y()/ny, L.z()/nz);

    zoneDistribute& dist = zoneDistribute::New(mesh);
    EXPECT_TRUE(dist.hasTransforms());

    const boolList zone(mesh.nCells(), true);
    const Map<List<point>> positions(dist.getPositions(zone, mesh.C()));
    const Map<vector> remote;

    label nRaw = 0;
    forAll(zone, celli)
    {
        const List<point>& x = positions[celli];
        ASSERT_EQ(x.size(), 27) << "cell " << celli;

        std::set<std::tuple<int, int, int>> offsets;
        forAll(x, k)
        {
            const vector d(cmptDivide(x[k] - mesh.C()[celli], h));
            const int i = std::lround(d.x());
            const int j = std::lround(d.y());
            const int m = std::lround(2*d.z());
            EXPECT_LT(mag(d - vector(i, j, 0.5*m)), 1e-9) << "cell " << celli;
            offsets.insert(std::make_tuple(i, j, m));

            // Raw values of members across a cyclic patch are far away
            const point raw(dist.getValue(mesh.C(), remote, dist.getStencil()[celli][k]));
            if (mag(raw - x[k]) > 1e-12)
            {
                ++nRaw;
                EXPECT_GT(mag(raw - mesh.C()[celli]), 0.5*cmptMin(L));
            }
        }
        EXPECT_EQ(offsets.size(), 27u) << "cell " << celli;
        for (const auto& o : offsets)
        {
            EXPECT_LE(std::abs(std::get<0>(o)), 1);
            EXPECT_LE(std::abs(std::get<1>(o)), 1);
            EXPECT_LE(std::abs(std::get<2>(o)), 2);
        }
    }

    // The cells next to the four cyclic patches see images
    EXPECT_GT(nRaw, 0);
}


// ************************************************************************* //
