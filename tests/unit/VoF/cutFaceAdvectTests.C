/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Time-integrated face fluxes: face cases worked by hand, every face
    against an independent quadrature of its submerged area, the faces of a
    cell against the change of its submerged volume (a plane translating
    with a uniform velocity) on every cell shape and scale, and the legacy
    VTK writer.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "cellShapes.H"
#include "cutFaceAdvect.H"
#include "cutFacePLIC.H"
#include "cutCellPLIC.H"
#include "volFields.H"

#include <algorithm>
#include <tuple>
#include <fstream>
#include <sstream>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- A moving interface plane: through x0 at time 0, unit normal n0 out of
//  phase 1, normal speed Un0; phase 1 where (x - x0) & n0 < Un0 t
struct movingPlane
{
    point x0;
    vector n0;
    scalar Un0;
};


//- Time integral over [0, dt] of the submerged part's area vector of face
//  facei, by Simpson's rule on the plane cutter's sub-face between the
//  times at which the plane reaches the face's points and centres (the
//  area is quadratic in between, so the rule is exact there)
vector integratedSubFaceArea
(
    const fvMesh& mesh,
    cutFacePLIC& cutter,
    const label facei,
    const movingPlane& pl,
    const scalar dt
)
{
    const face& f = mesh.faces()[facei];
    const vector& Sf = mesh.faceAreas()[facei];
    const point& Cf = mesh.faceCentres()[facei];

    List<point> marks(f.points(mesh.points()));
    const point mean = sum(marks)/marks.size();
    marks.append(mean);
    marks.append(Cf);
    marks.append(mean + ((Cf - mean) & Sf)/magSqr(Sf)*Sf);

    List<scalar> times({0, dt});
    for (const point& p : marks)
    {
        const scalar t = ((p - pl.x0) & pl.n0)/pl.Un0;
        if (t > 0 && t < dt)
        {
            times.append(t);
        }
    }
    std::sort(times.begin(), times.end());

    auto area = [&](const scalar t)
    {
        cutter.calcSubFace(facei, -pl.n0, pl.x0 + pl.Un0*t*pl.n0);
        return cutter.subFaceArea();
    };

    vector integral = Zero;
    for (label k = 0; k + 1 < times.size(); ++k)
    {
        const scalar a = times[k];
        const scalar b = times[k + 1];
        if (b > a)
        {
            integral +=
                (b - a)/6*(area(a) + 4*area(0.5*(a + b)) + area(b));
        }
    }
    return integral;
}


//- Reference phase-1 flux of a face: phi per projected area times the
//  time-integrated submerged area projected on the face normal
scalar referenceFlux
(
    const fvMesh& mesh,
    cutFacePLIC& cutter,
    const label facei,
    const movingPlane& pl,
    const scalar dt,
    const scalar phi
)
{
    const vector& Sf = mesh.faceAreas()[facei];
    return phi/magSqr(Sf)*(Sf & integratedSubFaceArea(mesh, cutter, facei, pl, dt));
}


//- Phase-1 flux through every face of cell 0 (all its faces are owned)
//  against the face quadrature; the change of the cell's phase-1 volume
//  given by the plane cutter against the exact outflow U & (integrated
//  sub-face area vectors) of the face cutter, and against the sum of the
//  face fluxes.  Returns the largest relative deviations (per face, exact
//  outflow, sum of face fluxes).
std::tuple<scalar, scalar, scalar> checkFluxes
(
    const polyhedron& shape,
    const label nCases,
    const label seed
)
{
    singleCellCase sc(shape);
    const fvMesh& mesh = sc.mesh();
    volScalarField alpha
    (
        IOobject("alpha", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("zero", dimless, 0)
    );
    cutFaceAdvect advect(mesh, alpha);
    cutFacePLIC faceCutter(mesh);
    cutCellPLIC cellCutter(mesh);

    const point& C = mesh.cellCentres()[0];
    const scalar L = std::cbrt(mesh.cellVolumes()[0]);
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> unit(0, 1);

    // Phase-1 volume of cell 0 at time t
    auto volume = [&](const movingPlane& pl, const scalar t)
    {
        const scalar cutValue = ((C - pl.x0) & pl.n0) - pl.Un0*t;
        cellCutter.calcSubCell(0, cutValue, -pl.n0);
        return cellCutter.subCellVolume();
    };

    scalar worstFace = 0;
    scalar worstOutflow = 0;
    scalar worstBalance = 0;
    for (label i = 0; i < nCases; ++i)
    {
        movingPlane pl;
        pl.n0 = randomUnitVector(gen);
        const vector U =
            (unit(gen) < 0.5 ? -1 : 1)*(0.2 + unit(gen))*pl.n0
          + 0.5*randomUnitVector(gen);
        pl.Un0 = U & pl.n0;
        pl.x0 = C + L*(1.6*unit(gen) - 0.8)*pl.n0;
        const scalar dt = (0.05 + unit(gen))*L/mag(pl.Un0);

        scalar total = 0;
        scalar outflow = 0;
        scalar scale = 0;
        forAll(mesh.faces(), facei)
        {
            const vector& Sf = mesh.faceAreas()[facei];
            const scalar phi = U & Sf;
            const scalar dVf = advect.timeIntegratedFaceFlux
            (
                facei, pl.x0, pl.n0, pl.Un0, dt, phi, mag(Sf)
            );
            const vector Sint =
                integratedSubFaceArea(mesh, faceCutter, facei, pl, dt);
            const scalar ref = phi/magSqr(Sf)*(Sf & Sint);
            worstFace =
                max(worstFace, mag(dVf - ref)/(mag(phi)*dt + VSMALL));
            total += dVf;
            outflow += U & Sint;
            scale += mag(U)*mag(Sf)*dt;
        }

        const scalar change = volume(pl, dt) - volume(pl, 0);
        worstOutflow = max(worstOutflow, mag(outflow + change)/scale);
        worstBalance = max(worstBalance, mag(total + change)/scale);
    }
    return {worstFace, worstOutflow, worstBalance};
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * Worked face cases * * * * * * * * * * * * * //

class cutFaceAdvectTest
:
    public ::testing::Test
{
protected:

    singleCellCase cube_{cellShapes()[0]};

    volScalarField alpha_
    {
        IOobject("alpha", cube_.mesh().time().timeName(), cube_.mesh()),
        cube_.mesh(),
        dimensionedScalar("zero", dimless, 0)
    };

    cutFaceAdvect advect_{cube_.mesh(), alpha_};

    //- The face x = 1 of the unit cube (area vector +x)
    label sideFace() const
    {
        forAll(cube_.mesh().faceCentres(), facei)
        {
            if (mag(cube_.mesh().faceCentres()[facei] - point(1, 0.5, 0.5)) < 1e-12)
            {
                return facei;
            }
        }
        return -1;
    }

    //- Flux through the side face, phi = 2
    scalar flux(const movingPlane& pl, const scalar dt)
    {
        return advect_.timeIntegratedFaceFlux
        (
            sideFace(), pl.x0, pl.n0, pl.Un0, dt, 2, 1
        );
    }
};


TEST_F(cutFaceAdvectTest, FacesPassedOrNotReachedInTheStep)
{
    const vector z(0, 0, 1);
    struct faceCase
    {
        const char* what;
        movingPlane plane;
        scalar expected;   // in units of phi dt
    };
    const faceCase cases[] =
    {
        {"passed, moving on", {point(0, 0, 2), z, 1}, 1},
        {"passed, moving back", {point(0, 0, -1), z, -1}, 0},
        {"not reached, moving on", {point(0, 0, -2), z, 1}, 0},
        {"not reached, moving back", {point(0, 0, 3), z, -1}, 1}
    };
    for (const faceCase& c : cases)
    {
        EXPECT_NEAR(flux(c.plane, 0.5), 2*0.5*c.expected, 1e-15) << c.what;
    }
}


TEST_F(cutFaceAdvectTest, PlaneSweepingAcrossTheFaceGivesHalfTheFlux)
{
    // z = 0 reached at 0.25 dt, z = 1 at 0.75 dt: area grows linearly
    const movingPlane pl{point(0, 0, -0.5), vector(0, 0, 1), 2};
    EXPECT_NEAR(flux(pl, 1), 2*1*0.5, 1e-15);

    // Plane parallel to the face: empty, then full from 0.5 dt on
    const movingPlane parallel{point(0.5, 0, 0), vector(1, 0, 0), 1};
    EXPECT_NEAR(flux(parallel, 1), 2*0.5, 1e-15);

    // Vertex times 0.25 dt apart but for 1e-7 dt: merged sub-interval
    // ends, still the exact flux
    const vector n = vector(0, 2e-7, 1)/mag(vector(0, 2e-7, 1));
    const movingPlane tilted{point(0, 0, -0.5), n, 2};
    cutFacePLIC faceCutter(cube_.mesh());
    EXPECT_NEAR
    (
        flux(tilted, 1),
        referenceFlux(cube_.mesh(), faceCutter, sideFace(), tilted, 1, 2),
        1e-14
    );
}


TEST_F(cutFaceAdvectTest, AlmostStillInterfaceTakesTheFractionAtTheStart)
{
    // The plane cuts the side face at z = 0.3 (30% submerged below it)
    const vector z(0, 0, 1);
    const movingPlane still{point(0, 0, 0.3), z, 1e-12};
    EXPECT_NEAR(flux(still, 1), 2*1*0.3, 1e-15);

    // The same speed over a long step moves the plane up by 0.5: the mean
    // submerged fraction is 0.55 (the still-interface shortcut would give
    // 0.3)
    const scalar dt = 0.5e12;
    const movingPlane slow{point(0, 0, 0.3), z, 1e-12};
    EXPECT_NEAR(flux(slow, dt)/(2*dt), 0.3 + 0.5/2, 1e-12);
}


TEST_F(cutFaceAdvectTest, QuadCoefficientsOfATrapezoid)
{
    // From the line (0,0)-(1,0) to the line (0.2,1)-(0.6,1): area at tau
    // is tau (1 + tau (0.4 - 1)/2) = tau - 0.3 tau^2
    DynamicList<point> p0({point(0, 0, 0), point(1, 0, 0)});
    DynamicList<point> p1({point(0.2, 1, 0), point(0.6, 1, 0)});
    scalar a;
    scalar b;
    advect_.quadAreaCoeffs(p0, p1, a, b);
    EXPECT_NEAR(a, -0.3, 1e-15);
    EXPECT_NEAR(b, 1, 1e-15);

    // Reversed order of the later line: the same quadrilateral
    DynamicList<point> p1r({point(0.6, 1, 0), point(0.2, 1, 0)});
    advect_.quadAreaCoeffs(p0, p1r, a, b);
    EXPECT_NEAR(a, -0.3, 1e-15);
    EXPECT_NEAR(b, 1, 1e-15);

    // Degenerate: both lines single points
    DynamicList<point> q0({point(0, 0, 0)});
    DynamicList<point> q1({point(0, 0, 0)});
    advect_.quadAreaCoeffs(q0, q1, a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}


// * * * * * * * * * * * * * * * Cells and balance * * * * * * * * * * * * * //

TEST(cutFaceAdvect, FluxesMatchTheVolumeChangeOnEveryShapeAndScale)
{
    // A face knows its flux phi, not the velocity: on a warped face it
    // takes phi per projected area, which differs from the exact U & dS by
    // the velocity along the warp.  The sum of the face fluxes then equals
    // the volume change on the cells with planar faces only; the exact
    // outflow equals it on every cell.
    label seed = 1;
    for (const polyhedron& shape : cellShapes())
    {
        for (const scalar s : {1.0, 1e-6, 1e3})
        {
            scalar face, outflow, balance;
            std::tie(face, outflow, balance) =
                checkFluxes(shape.scaled(s), 60, seed++);
            EXPECT_LE(face, 1e-12) << shape.name << " x " << s;
            EXPECT_LE(outflow, 1e-10) << shape.name << " x " << s;
            if (shape.planarFaces)
            {
                EXPECT_LE(balance, 1e-10) << shape.name << " x " << s;
            }
            else
            {
                EXPECT_LE(balance, 0.02) << shape.name << " x " << s;
            }
        }
    }
}


// * * * * * * * * * * * * * * * * VTK writer * * * * * * * * * * * * * * * * //

TEST_F(cutFaceAdvectTest, TwoTrianglesAsLegacyVtk)
{
    DynamicList<List<point>> faces;
    faces.append(List<point>({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    faces.append(List<point>({{0, 0, 1}, {1, 0, 1}, {0, 1, 1.5}}));
    const fileName dir(cube_.mesh().time().path()/"isoFaces");
    advect_.isoFacesToFile(faces, "twoTriangles", dir);

    std::ifstream is((dir/"twoTriangles.vtk").c_str());
    ASSERT_TRUE(is.good());
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(is, line))
    {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "# vtk DataFile Version 2.0");
    EXPECT_EQ(lines[1], "twoTriangles");
    EXPECT_EQ(lines[2], "ASCII");
    EXPECT_EQ(lines[3], "DATASET POLYDATA");
    EXPECT_EQ(lines[4], "POINTS 6 float");
    EXPECT_EQ(lines[10], "0 1 1.5");
    EXPECT_EQ(lines[11], "POLYGONS 2 8");
    EXPECT_EQ(lines[12], "3 0 1 2");
    EXPECT_EQ(lines[13], "3 3 4 5");
    EXPECT_FALSE(isFile(dir/"twoTriangles.vtk.tmp"));
}


// ************************************************************************* //
