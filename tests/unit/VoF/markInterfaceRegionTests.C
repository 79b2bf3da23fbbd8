/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Ring marking around interface cells: the levels of the field form equal
    an independent breadth-first count over point neighbours (perturbed 3-D
    and 2-D meshes, limits 0 to 3), the list form and the distance
    function's marking give the same flags and levels, rings wrap through
    cyclic patches (periodic index distance), and the limits and list sizes
    at the edges: negative limit, short interface list, band list of the
    wrong size.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "vofTestMeshes.H"
#include "markInterfaceRegion.H"
#include "labelVector.H"
#include "reconstructedDistanceFunction.H"

#include <deque>

using namespace Foam;

namespace
{

//- Ring levels by breadth-first search over cells sharing a point
labelList bfsLevels(const fvMesh& mesh, const boolList& F, const label N)
{
    labelList level(mesh.nCells(), -1);
    std::deque<label> front;
    forAll(F, celli)
    {
        if (F[celli])
        {
            level[celli] = 0;
            front.push_back(celli);
        }
    }
    while (!front.empty())
    {
        const label c = front.front();
        front.pop_front();
        if (level[c] == N)
        {
            continue;
        }
        for (const label pointi : mesh.cellPoints()[c])
        {
            for (const label n : mesh.pointCells()[pointi])
            {
                if (level[n] == -1)
                {
                    level[n] = level[c] + 1;
                    front.push_back(n);
                }
            }
        }
    }
    return level;
}


tmp<volScalarField> levelField(const fvMesh& mesh, const word& name)
{
    return tmp<volScalarField>::New
    (
        IOobject(name, mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("zero", dimless, 0)
    );
}


//- Interface cells: centres near a tilted plane, and one lone cell
boolList interfaceCells(const fvMesh& mesh, const label lone)
{
    const vector n(vector(0.3, 1, 0.4)/mag(vector(0.3, 1, 0.4)));
    const scalar h = Foam::cbrt(gAverage(mesh.V()));
    boolList F(mesh.nCells(), false);
    forAll(F, celli)
    {
        F[celli] = mag((mesh.C()[celli] - point(0.5, 0.3, 0.3)) & n) < 0.4*h;
    }
    F[lone] = true;
    return F;
}

} // End anonymous namespace


TEST(markInterfaceRegion, levelsEqualBreadthFirstCountAndAllFormsAgree)
{
    for (const unitTest::boxCase& c : unitTest::boxCases(5))
    {
        unitTest::testCase tc("rings");
        fvMesh& mesh = unitTest::boxMesh(tc, c, 7, 6);

        const boolList F(interfaceCells(mesh, mesh.nCells() - 1));
        ASSERT_GT(std::count(F.begin(), F.end(), true), 4) << c.name;

        markInterfaceRegion marker(mesh);
        reconstructedDistanceFunction& rdf = reconstructedDistanceFunction::New(mesh);
        tmp<volScalarField> tD(levelField(mesh, "levels"));
        volScalarField& D = tD.ref();

        label nPrevious = 0;
        for (label N = 0; N <= 3; ++N)
        {
            const labelList expected(bfsLevels(mesh, F, N));

            boolList B;
            marker.markCellsNearSurf(F, N, B, D);
            boolList Blist;
            marker.markCellsNearSurf(F, N, Blist);
            rdf.markCellsNearSurf(F, N);

            ASSERT_EQ(B.size(), mesh.nCells());
            label nBand = 0;
            forAll(expected, celli)
            {
                EXPECT_EQ(D[celli], expected[celli])
                    << c.name << " N " << N << " cell " << celli;
                EXPECT_EQ(B[celli], expected[celli] >= 0);
                EXPECT_EQ(Blist[celli], B[celli]);
                EXPECT_EQ(rdf.nextToInterface()[celli], B[celli]);
                EXPECT_EQ(rdf.cellDistLevel()[celli], D[celli]);
                nBand += B[celli];
            }
            // The rings grow with the limit until they cover the mesh
            EXPECT_TRUE(nBand > nPrevious || nBand == mesh.nCells())
                << c.name << " N " << N;
            nPrevious = nBand;
        }
    }
}


// Periodic in x and y: the level of a cell is its periodic index distance
// (the largest of the three index differences, x and y wrapped) to the
// nearest interface cell
TEST(markInterfaceRegion, ringsWrapThroughCyclicPatches)
{
    unitTest::testCase tc("ringsPeriodic");
    const label nx = 7, ny = 5, nz = 6;
    const vector L(1, 1, 1);
    unitTest::periodicBox(tc, nx, ny, nz, L);
    fvMesh& mesh = tc.mesh();

    const auto index = [&](const label celli)
    {
        const point& x = mesh.C()[celli];
        return labelVector
        (
            std::lround(x.x()*nx/L.x() - 0.5),
            std::lround(x.y()*ny/L.y() - 0.5),
            std::lround(x.z()*nz/L.z() - 0.5)
        );
    };

    // Two interface cells on the cyclic patches
    boolList F(mesh.nCells(), false);
    forAll(F, celli)
    {
        const labelVector ijk(index(celli));
        F[celli] =
            (ijk == labelVector(0, 0, 2)) || (ijk == labelVector(nx - 1, 2, 3));
    }

    markInterfaceRegion marker(mesh);
    tmp<volScalarField> tD(levelField(mesh, "levels"));
    boolList B;
    const label N = 2;
    marker.markCellsNearSurf(F, N, B, tD.ref());

    forAll(F, celli)
    {
        const labelVector a(index(celli));
        label expected = -1;
        forAll(F, other)
        {
            if (!F[other])
            {
                continue;
            }
            const labelVector b(index(other));
            const label dx = min(mag(a.x() - b.x()), nx - mag(a.x() - b.x()));
            const label dy = min(mag(a.y() - b.y()), ny - mag(a.y() - b.y()));
            const label d = max(max(dx, dy), mag(a.z() - b.z()));
            if (d <= N && (expected == -1 || d < expected))
            {
                expected = d;
            }
        }
        EXPECT_EQ(tD()[celli], expected) << "cell " << a;
        EXPECT_EQ(B[celli], expected >= 0);
    }
}


TEST(markInterfaceRegion, limitsAndListSizes)
{
    unitTest::testCase tc("ringsEdges");
    tc.box(5, 4, 3, vector(1, 1, 1), "patch");
    fvMesh& mesh = tc.mesh();
    markInterfaceRegion marker(mesh);
    tmp<volScalarField> tD(levelField(mesh, "levels"));
    volScalarField& D = tD.ref();

    boolList F(mesh.nCells(), false);
    F[7] = F[59] = true;

    // Limit 0: the interface cells alone
    boolList B(mesh.nCells(), true);
    marker.markCellsNearSurf(F, 0, B, D);
    forAll(F, celli)
    {
        EXPECT_EQ(D[celli], F[celli] ? 0 : -1);
        EXPECT_EQ(B[celli], F[celli]);
    }

    // Negative limit: band cleared, levels kept
    D = dimensionedScalar("seven", dimless, 7);
    B = true;
    marker.markCellsNearSurf(F, -1, B, D);
    EXPECT_EQ(std::count(B.begin(), B.end(), true), 0);
    EXPECT_EQ(gMin(D.primitiveField()), 7);
    EXPECT_EQ(gMax(D.primitiveField()), 7);

    // A short interface list: the missing cells are no interface cells; a
    // band list of the wrong size is resized
    boolList Fshort(10, false);
    Fshort[7] = true;
    boolList Bshort(3, true);
    marker.markCellsNearSurf(Fshort, 1, Bshort);
    ASSERT_EQ(Bshort.size(), mesh.nCells());
    const labelList expected(bfsLevels(mesh, Fshort, 1));
    forAll(expected, celli)
    {
        EXPECT_EQ(Bshort[celli], expected[celli] >= 0) << "cell " << celli;
    }
    EXPECT_FALSE(Bshort[59]);
}


// ************************************************************************* //
