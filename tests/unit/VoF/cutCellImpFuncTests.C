/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Cutting by implicit functions: a plane function against the plane
    cutter, a sphere octant against pi R^3/6 as the refinement passes are
    applied, a sphere and its complement filling the cell, uncut cells, the
    helpers (bisection, angular order, projection) and bad input.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "cellShapes.H"
#include "cutCellImpFunc.H"
#include "cutCellPLIC.H"
#include "planeImplicitFunction.H"
#include "sphereImplicitFunction.H"
#include "mathematicalConstants.H"
#include "boundBox.H"

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- Fraction of cell 0 inside a sphere, with the given refinement passes
scalar sphereFraction
(
    const fvMesh& mesh,
    const velmora::implicitFunction& sphere,
    const label nFacePasses,
    const label nSurfaceLevels
)
{
    scalarField f(mesh.nPoints());
    cutCellImpFunc cutter(mesh, f, sphere, nFacePasses, nSurfaceLevels);
    cutter.calcSubCell(0, 0);
    return cutter.VolumeOfFluid();
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * Planes * * * * * * * * * * * * * * * * //

TEST(cutCellImpFunc, PlaneFunctionCutsLikeThePlaneCutter)
{
    std::mt19937_64 gen(17);
    std::uniform_real_distribution<double> unit(0, 1);
    // Cells with planar faces: on a warped face the refined sub-faces are
    // the polygons through its points, not the face's fan of triangles
    for (const polyhedron& shape : cellShapes())
    {
        if (!shape.planarFaces)
        {
            continue;
        }
        singleCellCase sc(shape);
        const fvMesh& mesh = sc.mesh();
        const point& C = mesh.cellCentres()[0];
        const scalar D = mag(boundBox(mesh.points()).span());
        cutCellPLIC plane(mesh);
        scalarField f(mesh.nPoints());

        for (label i = 0; i < 15; ++i)
        {
            const vector n = randomUnitVector(gen);
            scalar lo = GREAT;
            scalar hi = -GREAT;
            for (const point& p : mesh.points())
            {
                lo = min(lo, (p - C) & n);
                hi = max(hi, (p - C) & n);
            }
            const scalar t = lo + (hi - lo)*(0.05 + 0.9*unit(gen));

            // The crossings come from bisections to 1e-12 of the edges (D
            // the cell's diagonal)
            const velmora::planeImplicitFunction func(C + t*n, n);
            cutCellImpFunc cutter(mesh, f, func);
            EXPECT_EQ(cutter.calcSubCell(0, 0), plane.calcSubCell(0, t, n));
            EXPECT_NEAR(cutter.VolumeOfFluid(), plane.VolumeOfFluid(), 1e-11)
                << shape.name;
            EXPECT_NEAR
            (
                mag(cutter.faceArea() + plane.faceArea()),
                0,
                2e-12*D*D
            ) << shape.name << ": area out of the submerged part";
            for (const point& p : cutter.triFreeSurf().points())
            {
                EXPECT_LE(mag(func.value(p)), 2e-12*D) << shape.name;
            }
        }
    }
}


// * * * * * * * * * * * * * * * * * Spheres * * * * * * * * * * * * * * * * //

TEST(cutCellImpFunc, SphereOctantConvergesAsPassesAreApplied)
{
    // Sphere of radius 0.9 about a corner of the unit cube: an octant of
    // volume pi R^3/6 inside the cell.  The error falls with every pass of
    // face and surface refinement (by about 4 per surface level); with the
    // default passes (5, 3) it is below 1e-3, one more surface level brings
    // it below 2.5e-4.
    const scalar R = 0.9;
    const scalar exact = constant::mathematical::pi*pow3(R)/6;

    for (const scalar s : {1.0, 1e-6, 1e3})
    {
        singleCellCase cube(cellShapes()[0].scaled(s));
        const velmora::sphereImplicitFunction sphere(Zero, s*R);

        scalar lastError = GREAT;
        const label passes[][2] =
            {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {5, 4}};
        for (const auto& p : passes)
        {
            const scalar error =
                mag(sphereFraction(cube.mesh(), sphere, p[0], p[1]) - exact);
            EXPECT_LT(error, lastError)
                << "x " << s << ", passes " << p[0] << ' ' << p[1];
            if (p[0] == 5)
            {
                EXPECT_LT(error, p[1] == 3 ? 1e-3 : 2.5e-4) << "x " << s;
            }
            lastError = error;
        }
    }
}


TEST(cutCellImpFunc, SphereAndComplementFillTheCell)
{
    // Convex cells with planar faces; spheres of radius 10 D (D the cell's
    // diagonal) through the cell centre: caps flat enough to cross the
    // edges of thin cells too (a cap through the middle of a face alone is
    // not seen by the point values)
    for (const polyhedron& shape : cellShapes())
    {
        if (!shape.planarFaces || shape.name == "dualCell")
        {
            continue;
        }
        singleCellCase sc(shape);
        const fvMesh& mesh = sc.mesh();
        const point& C = mesh.cellCentres()[0];
        const scalar D = mag(boundBox(mesh.points()).span());
        for (const vector& dir : {vector(0.6, 0.2, -0.3), vector(0, 0, 1)})
        {
            const scalar R = 10*D;
            const point centre = C + R*dir/mag(dir);
            const velmora::sphereImplicitFunction inside(centre, R);
            const velmora::sphereImplicitFunction outside(centre, R, -1);
            const scalar in = sphereFraction(mesh, inside, 5, 3);
            const scalar out = sphereFraction(mesh, outside, 5, 3);
            EXPECT_GT(in, 0) << shape.name;
            EXPECT_GT(out, 0) << shape.name;
            EXPECT_NEAR(in + out, 1, 1e-12) << shape.name;
        }
    }
}


TEST(cutCellImpFunc, CellsTheSurfaceMissesAreNotCut)
{
    singleCellCase cube(cellShapes()[0]);
    scalarField f(cube.mesh().nPoints());

    const velmora::sphereImplicitFunction big(point(0.5, 0.5, 0.5), 5);
    cutCellImpFunc inside(cube.mesh(), f, big);
    EXPECT_EQ(inside.calcSubCell(0, 0), -1);
    EXPECT_EQ(inside.VolumeOfFluid(), 1);
    EXPECT_EQ(inside.faceArea(), vector(Zero));
    EXPECT_EQ(inside.triFreeSurf().size(), 0);

    const velmora::sphereImplicitFunction far(point(5, 5, 5), 1);
    cutCellImpFunc outside(cube.mesh(), f, far);
    EXPECT_EQ(outside.calcSubCell(0, 0), 1);
    EXPECT_EQ(outside.VolumeOfFluid(), 0);
    EXPECT_EQ(outside.subCellVolume(), 0);
}


// * * * * * * * * * * * * * * * * * Helpers * * * * * * * * * * * * * * * * //

TEST(cutCellImpFunc, BisectionOrderAndProjection)
{
    singleCellCase cube(cellShapes()[0]);
    scalarField f(cube.mesh().nPoints());
    const velmora::planeImplicitFunction func(point(1.0/3, 0, 0), vector(1, 0, 0));
    cutFaceImpFunc faceCutter(cube.mesh(), f, func);
    cutCellImpFunc cutter(cube.mesh(), f, func);

    EXPECT_EQ(faceCutter.bisection(point(0.5, 0, 0), point(1, 0, 0)), 1e15);
    EXPECT_NEAR
    (
        faceCutter.bisection(point(0, 0, 0), point(1, 0, 0)),
        1.0/3,
        1e-12
    );
    EXPECT_NEAR
    (
        mag(cutter.bisection(point(0, 0.2, 0), point(1, 0.2, 0))
      - point(1.0/3, 0.2, 0)),
        0,
        1e-15
    );
    EXPECT_EQ
    (
        cutter.bisection(point(0.5, 0, 0), point(1, 0, 0)),
        point::uniform(1e15)
    );

    // Angular order about n: e1, e2, -e1, -e2, from a shuffled list
    const vector n = vector(1, 2, 2)/3;
    vector e1;
    vector e2;
    cutCellImpFunc::getBase(n, e1, e2);
    EXPECT_NEAR(e1 & n, 0, 1e-15);
    EXPECT_NEAR(mag(e1), 1, 1e-15);
    const point c(0.3, -0.2, 1);
    const List<point> pts({c - e2, c + e1, c - e1, c + e2});
    EXPECT_EQ
    (
        cutCellImpFunc::sortInterfacePoints(pts, n),
        labelList({1, 3, 2, 0})
    );

    // A point on the surface (to 1e-16) stays where it is; others land on it
    const point on(1.0/3 + 1e-16, 0.4, 0.7);
    EXPECT_EQ(cutter.newtonMethod(on), on);
    EXPECT_NEAR(func.value(cutter.newtonMethod(point(0.9, 0.4, 0.7))), 0, 1e-15);
}


TEST(cutCellImpFunc, BadInput)
{
    EXPECT_FATAL
    (
        velmora::planeImplicitFunction(Zero, Zero),
        "Plane normal (0 0 0) has no direction"
    );
    EXPECT_FATAL
    (
        velmora::sphereImplicitFunction(Zero, 0),
        "Sphere radius 0 is not positive"
    );
    EXPECT_FATAL
    (
        velmora::sphereImplicitFunction(Zero, 1, 2),
        "Sphere sign 2 is neither 1"
    );

    singleCellCase cube(cellShapes()[0]);
    scalarField f(3);
    const velmora::sphereImplicitFunction sphere(Zero, 0.5);
    EXPECT_FATAL
    (
        cutCellImpFunc(cube.mesh(), f, sphere),
        "Point field has 3 values"
    );
}


// ************************************************************************* //
