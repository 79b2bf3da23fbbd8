/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Face cutting: the sub-face walk of cutFace on given point values, and
    the plane and iso-value face cutters on the faces of a unit cube.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "cellShapes.H"
#include "cutFacePLIC.H"
#include "cutFaceIso.H"

using namespace Foam;

namespace
{

//- Face cutter that cuts a given polygon by given point values
class faceProbe
:
    public cutFace
{
public:

    using cutFace::cutFace;

    label cut(const UList<point>& polygon, const UList<scalar>& values)
    {
        clearStorage();
        face f(identity(polygon.size()));
        label first = -1;
        const label nSubmerged = setPointStatus
        (
            f,
            [&](const label i) { return values[i]; },
            0,
            first
        );
        return classify
        (
            f,
            polygon,
            nSubmerged,
            first,
            f.centre(polygon),
            f.areaNormal(polygon),
            false
        );
    }

    static void centreAndArea
    (
        const UList<point>& polygon,
        point& centre,
        vector& area
    )
    {
        calcSubFaceCentreAndArea(polygon, centre, area);
    }
};

const List<point> square({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});


class cutFaceTest
:
    public ::testing::Test
{
protected:

    unitTest::singleCellCase cube_{unitTest::cellShapes()[0]};

    const fvMesh& mesh() const
    {
        return cube_.mesh();
    }
};

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Sub-face walk * * * * * * * * * * * * * * //

TEST_F(cutFaceTest, TriangleCentreIsTheMeanAndAreaHalfTheCrossProduct)
{
    const List<point> tri({{0.1, 0.2, 0.3}, {1.3, -0.2, 0.5}, {0.4, 0.9, -0.1}});
    point c;
    vector S;
    faceProbe::centreAndArea(tri, c, S);
    EXPECT_NEAR(mag(c - (tri[0] + tri[1] + tri[2])/3), 0, 1e-16);
    EXPECT_EQ(S, 0.5*((tri[1] - tri[0]) ^ (tri[2] - tri[0])));
}


TEST_F(cutFaceTest, NonConvexPolygonGetsItsExactCentroid)
{
    // Polygons in the x-y plane whose mean point lies outside them or sees
    // some edges from behind: an L-shape and a square with a deep notch.
    // Reference: the shoelace formulae for area and centroid.
    const List<List<point>> polygons
    ({
        {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},
        {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0.2, 0.2, 0}, {1, 2, 0}, {0, 2, 0}}
    });
    for (const List<point>& poly : polygons)
    {
        scalar A = 0;
        vector moment = Zero;
        forAll(poly, i)
        {
            const point& p = poly[i];
            const point& q = poly[(i + 1) % poly.size()];
            const scalar cross = p.x()*q.y() - q.x()*p.y();
            A += cross/2;
            moment += cross*(p + q)/6;
        }
        point c;
        vector S;
        faceProbe::centreAndArea(poly, c, S);
        EXPECT_NEAR(mag(S - vector(0, 0, A)), 0, 1e-14);
        EXPECT_NEAR(mag(c - moment/A), 0, 1e-14) << poly;
    }
}


TEST_F(cutFaceTest, SquareCutAtMidEdgesKeepsHalfTheArea)
{
    faceProbe probe(mesh());
    EXPECT_EQ(probe.cut(square, List<scalar>({1, 1, -1, -1})), 0);

    const List<point> expected
    (
        {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {0, 0.5, 0}}
    );
    EXPECT_EQ(probe.subFacePoints(), expected);
    EXPECT_EQ
    (
        probe.surfacePoints(),
        List<point>({{1, 0.5, 0}, {0, 0.5, 0}})
    );
    EXPECT_EQ
    (
        probe.surfaceSegments(),
        List<point>({{1, 0.5, 0}, {0, 0.5, 0}})
    );
    EXPECT_NEAR(mag(probe.subFaceArea() - vector(0, 0, 0.5)), 0, 1e-15);
    EXPECT_NEAR(mag(probe.subFaceCentre() - point(0.5, 0.25, 0)), 0, 1e-15);
}


TEST_F(cutFaceTest, PointsOnTheInterfaceAreNotInterpolated)
{
    faceProbe probe(mesh());

    // (+, 0, -, 0): chord p1 - p3, no crossing point made
    EXPECT_EQ(probe.cut(square, List<scalar>({1, 0, -1, 0})), 0);
    EXPECT_EQ
    (
        probe.subFacePoints(),
        List<point>({square[0], square[1], square[3]})
    );
    EXPECT_EQ(probe.surfacePoints(), List<point>({square[1], square[3]}));
    EXPECT_EQ(probe.surfaceSegments(), List<point>({square[1], square[3]}));

    // (+, 0, +, -): the face touches the interface at p1, which is a
    // surface point but no end of an interface segment
    EXPECT_EQ(probe.cut(square, List<scalar>({1, 0, 1, -1})), 0);
    EXPECT_EQ(probe.surfacePoints().size(), 3);
    EXPECT_EQ
    (
        probe.surfaceSegments(),
        List<point>({{0.5, 1, 0}, {0, 0.5, 0}})
    );

    // Non-negative values with one positive: the whole face, cut
    EXPECT_EQ(probe.cut(square, List<scalar>({0, 2, 0, 0})), 0);
    EXPECT_EQ(probe.subFacePoints().size(), 4);
    EXPECT_NEAR(mag(probe.subFaceArea() - vector(0, 0, 1)), 0, 1e-15);
}


TEST_F(cutFaceTest, FaceWithAllPointsOnTheInterfaceIsEmpty)
{
    faceProbe probe(mesh());
    EXPECT_EQ(probe.cut(square, List<scalar>({0, 0, 0, 0})), 1);
    EXPECT_EQ(probe.subFaceCentre(), point(Zero));
    EXPECT_EQ(probe.subFaceArea(), vector(Zero));
    EXPECT_TRUE(probe.subFacePoints().empty());
}


// * * * * * * * * * * * * * * * * Plane cutter * * * * * * * * * * * * * * //

TEST_F(cutFaceTest, PlaneCutterClassifiesMeshFaces)
{
    cutFacePLIC cutter(mesh());
    const vectorField& Sf = mesh().faceAreas();
    const vectorField& Cf = mesh().faceCentres();

    // Face 0 is the bottom (z = 0, area -z)
    ASSERT_LT(Sf[0].z(), 0);

    // Plane below everything: fully submerged, the mesh face's own data
    EXPECT_EQ(cutter.calcSubFace(0, vector(0, 0, 1), point(0, 0, -1)), -1);
    EXPECT_EQ(cutter.subFaceArea(), Sf[0]);
    EXPECT_EQ(cutter.subFaceCentre(), Cf[0]);
    EXPECT_TRUE(cutter.subFacePoints().empty());

    // Plane containing the face (within the zero band): empty
    EXPECT_EQ
    (
        cutter.calcSubFace(0, vector(0, 0, 1), point(0, 0, 1e-17)),
        1
    );
    EXPECT_EQ(cutter.subFaceArea(), vector(Zero));

    // Side face x = 1 cut at z = 0.25, fluid above: 3/4 of it
    label side = -1;
    forAll(Cf, facei)
    {
        if (mag(Cf[facei] - point(1, 0.5, 0.5)) < 1e-12)
        {
            side = facei;
        }
    }
    ASSERT_GE(side, 0);
    EXPECT_EQ
    (
        cutter.calcSubFace(side, vector(0, 0, 1), point(0.3, 0.3, 0.25)),
        0
    );
    EXPECT_NEAR(mag(cutter.subFaceArea() - 0.75*Sf[side]), 0, 1e-15);
    EXPECT_NEAR
    (
        mag(cutter.subFaceCentre() - point(1, 0.5, 0.625)),
        0,
        1e-15
    );
    EXPECT_EQ(cutter.surfacePoints().size(), 2);
}


TEST_F(cutFaceTest, SharedEdgeCrossingIsBitIdenticalFromBothFaces)
{
    // Every edge of the cube is shared by two faces walked in opposite
    // directions; a plane crossing all side edges gives each crossing twice
    cutFacePLIC cutter(mesh());
    const vector n = vector(0.3, -0.2, 1)/mag(vector(0.3, -0.2, 1));
    const point base(0.4, 0.6, 0.55);

    DynamicList<point> crossings;
    forAll(mesh().faces(), facei)
    {
        if (cutter.calcSubFace(facei, n, base) == 0)
        {
            crossings.append(cutter.surfacePoints());
        }
    }
    ASSERT_EQ(crossings.size(), 8);
    for (const point& p : crossings)
    {
        label same = 0;
        for (const point& q : crossings)
        {
            same += (p == q);
        }
        EXPECT_EQ(same, 2) << p;
    }
}


// * * * * * * * * * * * * * * * * Iso cutter * * * * * * * * * * * * * * * //

TEST_F(cutFaceTest, IsoCutterCutsAtMidEdgesAndSnapsNearValues)
{
    // f = z - 0.5 on the points: the side faces are cut at mid-height
    scalarField f(mesh().points().component(vector::Z) - 0.5);
    cutFaceIso cutter(mesh(), f);

    label side = -1;
    forAll(mesh().faceCentres(), facei)
    {
        if (mag(mesh().faceCentres()[facei].z() - 0.5) < 1e-12)
        {
            side = facei;
            break;
        }
    }
    ASSERT_GE(side, 0);
    EXPECT_EQ(cutter.calcSubFace(side, 0), 0);
    for (const point& p : cutter.surfacePoints())
    {
        EXPECT_EQ(p.z(), 0.5);
    }
    EXPECT_NEAR
    (
        mag(cutter.subFaceArea() - 0.5*mesh().faceAreas()[side]),
        0,
        1e-15
    );

    // A point within 1e-14 of the cut value lies on the iso-surface: the
    // top face (f = 0.5) cut at 0.5 + 5e-15 is empty, not submerged
    label top = -1;
    forAll(mesh().faceCentres(), facei)
    {
        if (mesh().faceCentres()[facei].z() > 0.99)
        {
            top = facei;
        }
    }
    EXPECT_EQ(cutter.calcSubFace(top, 0.5 - 5e-15), 1);
    EXPECT_EQ(cutter.calcSubFace(top, 0.5 - 5e-14), -1);
}


TEST_F(cutFaceTest, IsoCutterKeepsSeparatePiecesOfASaddleApart)
{
    // f = (x - 0.5)(y - 0.5): on the bottom face the values rise and fall
    // twice around it (0.25, -0.25, 0.25, -0.25 at the corners), so the
    // face is cut as the fan about its centre (mean value 0 there) at every
    // cut value.  Cut at 0.05 the corners (0, 0) and (1, 1) are separate
    // triangles of area 0.08 in each of their two fan triangles (0.32 in
    // all; the walk along the edges would join them across the centre,
    // 0.64), each piece bounded by two interface segments, and the area
    // (0.5 - 2t)(1 - 4t) moves continuously with the cut value t; cut at
    // -0.05 the face keeps the complement, 0.68.  On the side faces the
    // values rise and fall once: walked, half the face at 0.
    const pointField& pts = mesh().points();
    const scalarField f
    (
        (pts.component(vector::X) - 0.5)*(pts.component(vector::Y) - 0.5)
    );
    cutFaceIso cutter(mesh(), f);

    label bottom = -1;
    label side = -1;
    forAll(mesh().faceCentres(), facei)
    {
        const point& c = mesh().faceCentres()[facei];
        if (c.z() < 0.01)
        {
            bottom = facei;
        }
        else if (mag(c.z() - 0.5) < 1e-12 && c.x() < 0.01)
        {
            side = facei;
        }
    }
    ASSERT_GE(bottom, 0);
    ASSERT_GE(side, 0);

    struct expectation
    {
        scalar cutValue;
        scalar area;
        label nSegments;
    };
    for
    (
        const expectation& e
      : {
            expectation{0.05, 0.32, 4},
            expectation{-0.05, 0.68, 4},
            expectation{0.05 + 1e-9, (0.4 - 2e-9)*(0.8 - 4e-9), 4},
            expectation{0, 0.5, 4}
        }
    )
    {
        EXPECT_EQ(cutter.calcSubFace(bottom, e.cutValue), 0) << e.cutValue;
        EXPECT_NEAR(mag(cutter.subFaceArea()), e.area, 1e-12) << e.cutValue;
        EXPECT_EQ(cutter.surfaceSegments().size(), 2*e.nSegments)
            << e.cutValue;
    }

    EXPECT_EQ(cutter.calcSubFace(side, 0), 0);
    EXPECT_NEAR(mag(cutter.subFaceArea()), 0.5, 1e-15);
    EXPECT_EQ(cutter.surfaceSegments().size(), 2);
}


TEST_F(cutFaceTest, IsoCutterRefusesAFieldOfTheWrongSize)
{
    scalarField f(mesh().nPoints() - 1, 0);
    cutFaceIso cutter(mesh(), f);
    EXPECT_FATAL
    (
        cutter.calcSubFace(0, 0),
        "Point field has 7 values",
        "has 8 points"
    );
}


// ************************************************************************* //
