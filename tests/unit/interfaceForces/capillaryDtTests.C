/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The capillary time-step limit of surfaceForces, both overloads, against
    sqrt((rho1 + rho2)*dx^3/(2 pi (sigma + 1e-15))): interface cells of a
    uniform and of a graded mesh (dx the face-area-weighted mean distance
    to the neighbouring cell centres), no interface (dx = 1e15 m), zero
    surface tension, the bounds 0.001 and 0.999 of an interface cell,
    cell-wise densities, and a mesh that moves after the first limit.

\*---------------------------------------------------------------------------*/

#include "forcesCase.H"
#include "mathematicalConstants.H"

using namespace Foam;
using unitTest::forcesCase;

namespace
{

scalar limit(const scalar rhoSum, const scalar dx, const scalar sigma)
{
    return Foam::sqrt
    (
        rhoSum*pow3(dx)/(constant::mathematical::twoPi*(sigma + 1e-15))
    );
}

// Phase fraction a in the cells whose centres lie within r of c, else b
unitTest::profile blob(const vector& c, scalar r, scalar a, scalar b = 0)
{
    return [=](const vector& x) { return mag(x - c) < r ? a : b; };
}

} // End anonymous namespace


TEST(capillaryDt, againstFormula)
{
    // 6^3 cells of 0.1 m; the 8 central cells (centres 0.087 m from the
    // middle) away from the walls
    const vector mid(0.3, 0.3, 0.3);
    const scalar far = 1e15;

    struct expectation
    {
        const char* what;
        unitTest::profile alpha;
        const char* sigma;
        scalar dx;
    };

    const expectation table[] =
    {
        {"interface cells", blob(mid, 0.1, 0.5), "0.07", 0.1},
        {"no interface, empty", blob(mid, 0.1, 0), "0.07", far},
        {"no interface, full", blob(mid, 0.1, 1, 1), "0.07", far},
        {"zero surface tension", blob(mid, 0.1, 0.5), "0", 0.1},
        {"alpha 0.001 counts", blob(mid, 0.1, 0.001), "0.07", 0.1},
        {"alpha 0.999 counts", blob(mid, 0.1, 0.999, 1), "0.07", 0.1},
        {"alpha 0.000999 does not", blob(mid, 0.1, 0.000999), "0.07", far},
        {"alpha 0.9991 does not", blob(mid, 0.1, 0.9991, 1), "0.07", far},
    };

    for (const expectation& e : table)
    {
        SCOPED_TRACE(e.what);
        forcesCase fc("capillaryDt", 6, 6, 6, vector(0.6, 0.6, 0.6), "patch");
        fc.makeAlpha(e.alpha);
        ::testing::internal::CaptureStdout();
        const surfaceForces& sf = fc.build
        (
            "surfaceTensionForceModel gradAlpha;\n"
            "sigma " + std::string(e.sigma) + ";\n"
            "accelerationForceModel gravity;\n"
        );
        ::testing::internal::GetCapturedStdout();

        const scalar sigma = std::stod(e.sigma);
        const scalar expected = limit(1001, e.dx, sigma);

        const scalar dt = sf.capillaryDt
        (
            dimensionedScalar("v", dimDensity, 1000),
            dimensionedScalar("v", dimDensity, 1)
        );
        EXPECT_NEAR(dt/expected, 1, 1e-12) << dt << " vs " << expected;

        const volScalarField rho1
        (
            IOobject("rho1", "0", fc.mesh()),
            fc.mesh(),
            dimensionedScalar("v", dimDensity, 1000)
        );
        const volScalarField rho2("rho2", rho1/1000);
        const scalar dtField = sf.capillaryDt(rho1, rho2);
        EXPECT_NEAR(dtField/expected, 1, 1e-12)
            << dtField << " vs " << expected;
    }
}


// Graded in x (cell sizes 1:4), one interface cell in the middle: dx is
// the mean distance to its six neighbours weighted by the face areas; the
// field overload takes that cell's densities
TEST(capillaryDt, gradedMeshAndCellDensities)
{
    forcesCase fc
    (
        "capillaryDtGraded", 5, 5, 5, vector(1, 1, 1), "patch",
        vector(4, 1, 1)
    );
    fvMesh& mesh = fc.mesh();
    const label centre = 62;     // cell (2, 2, 2)
    const vector xc = mesh.C()[centre];
    fc.makeAlpha(blob(xc, 1e-6, 0.3));
    ::testing::internal::CaptureStdout();
    const surfaceForces& sf = fc.build();
    ::testing::internal::GetCapturedStdout();

    scalar sumA = 0, sumAd = 0;
    const labelList& faces = mesh.cells()[centre];
    for (const label facei : faces)
    {
        ASSERT_LT(facei, mesh.nInternalFaces());
        const label other =
            mesh.owner()[facei] == centre
          ? mesh.neighbour()[facei]
          : mesh.owner()[facei];
        sumA += mesh.magSf()[facei];
        sumAd += mesh.magSf()[facei]*mag(mesh.C()[other] - xc);
    }
    const scalar dx = sumAd/sumA;
    ASSERT_GT(mag(dx - 0.2), 1e-3);     // not the plain cell size

    EXPECT_NEAR
    (
        sf.capillaryDt
        (
            dimensionedScalar("v", dimDensity, 800),
            dimensionedScalar("v", dimDensity, 200)
        )/limit(1000, dx, 0.07),
        1,
        1e-12
    );

    volScalarField rho1
    (
        IOobject("rho1", "0", mesh),
        mesh,
        dimensionedScalar("v", dimDensity, 1)
    );
    volScalarField rho2("rho2", rho1);
    rho1[centre] = 3000;
    rho2[centre] = 5;
    EXPECT_NEAR(sf.capillaryDt(rho1, rho2)/limit(3005, dx, 0.07), 1, 1e-12);
}


// The mean face distances are kept with the mesh: after the mesh moves
// (every point twice as far from the origin) the limit follows the new
// spacing of 0.2 m, as a freshly built owner gives it
TEST(capillaryDt, followsTheMovedMesh)
{
    forcesCase fc
    (
        "capillaryDtMoved", 6, 6, 6, vector(0.6, 0.6, 0.6), "patch"
    );
    fc.makeAlpha(blob(vector(0.3, 0.3, 0.3), 0.1, 0.5));
    ::testing::internal::CaptureStdout();
    const surfaceForces& sf = fc.build();
    ::testing::internal::GetCapturedStdout();
    const dimensionedScalar rho1("v", dimDensity, 1000);
    const dimensionedScalar rho2("v", dimDensity, 1);

    EXPECT_NEAR(sf.capillaryDt(rho1, rho2)/limit(1001, 0.1, 0.07), 1, 1e-12);

    fvMesh& mesh = fc.mesh();
    const pointField moved(2*mesh.points());
    mesh.movePoints(moved);

    EXPECT_NEAR(sf.capillaryDt(rho1, rho2)/limit(1001, 0.2, 0.07), 1, 1e-12);
    const volScalarField rho1Field
    (
        IOobject("rho1", "0", mesh),
        mesh,
        rho1
    );
    const volScalarField rho2Field("rho2", rho1Field/1000);
    EXPECT_NEAR
    (
        sf.capillaryDt(rho1Field, rho2Field)/limit(1001, 0.2, 0.07),
        1,
        1e-12
    );
}


// ************************************************************************* //
