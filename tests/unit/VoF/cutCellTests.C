/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Cell cutting by planes and iso values: the cases of a unit cube worked
    by hand, conservation of every cut over a table of cell shapes and
    random planes, the closed-form volume under a plane in a box, the iso
    cutter against the plane cutter, and the same on scaled cells.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "cellShapes.H"
#include "cutCellPLIC.H"
#include "cutCellIso.H"

#include <algorithm>
#include <cmath>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- Plane cutter that shows the faces bounding its sub-cell
class cellProbe
:
    public cutCellPLIC
{
public:

    using cutCellPLIC::cutCellPLIC;

    //- Sum of the outward area vectors of the sub-cell's faces
    vector closure() const
    {
        vector sum = Zero;
        for (const vector& S : cutFaceAreas_)
        {
            sum += S;
        }
        return sum;
    }

    //- Direct access to the class-wide geometry
    using cutCell::calcCellData;
    using cutCell::calcGeomDataCutFace;
};


//- Lowest and highest vertex level (x - C) & n of cell 0
std::pair<scalar, scalar> levelRange(const fvMesh& mesh, const vector& n)
{
    scalar lo = GREAT;
    scalar hi = -GREAT;
    for (const point& p : mesh.points())
    {
        const scalar d = (p - mesh.cellCentres()[0]) & n;
        lo = min(lo, d);
        hi = max(hi, d);
    }
    return {lo, hi};
}


//- Volume of {x in [0, L] : n & x < s} for a box, all n components
//  non-zero: inclusion-exclusion over the corners, in long double
long double volumeBelowPlane
(
    const vector& L,
    const vector& n,
    long double s
)
{
    // Reflect to positive components
    long double m[3];
    for (direction d = 0; d < 3; ++d)
    {
        m[d] = std::fabs(static_cast<long double>(n[d]));
        if (n[d] < 0)
        {
            s -= n[d]*static_cast<long double>(L[d]);
        }
    }
    long double sum = 0;
    for (int corner = 0; corner < 8; ++corner)
    {
        long double level = s;
        int sign = 1;
        for (direction d = 0; d < 3; ++d)
        {
            if (corner & (1 << d))
            {
                level -= m[d]*L[d];
                sign = -sign;
            }
        }
        if (level > 0)
        {
            sum += sign*level*level*level;
        }
    }
    return sum/(6*m[0]*m[1]*m[2]);
}


//- Largest deviation seen and where, for one message per shape
struct worst
{
    scalar value = 0;
    string where;

    void update(const scalar v, const string& at)
    {
        if (!(v <= value))
        {
            value = v;
            where = at;
        }
    }
};

} // End anonymous namespace


// * * * * * * * * * * * * * * * Class-wide geometry * * * * * * * * * * * * //

TEST(cutCellGeometry, HalfCubeFromItsBoundingFaces)
{
    // Lower half of the unit cube: bottom, four half sides, interface
    const List<point> centres
    ({
        {0.5, 0.5, 0}, {0.5, 0, 0.25}, {1, 0.5, 0.25}, {0.5, 1, 0.25},
        {0, 0.5, 0.25}, {0.5, 0.5, 0.5}
    });
    const List<vector> areas
    ({
        {0, 0, -1}, {0, -0.5, 0}, {0.5, 0, 0}, {0, 0.5, 0}, {-0.5, 0, 0},
        {0, 0, 1}
    });
    point C;
    scalar V;
    cellProbe::calcCellData(centres, areas, C, V);
    EXPECT_NEAR(V, 0.5, 1e-15);
    EXPECT_NEAR(mag(C - point(0.5, 0.5, 0.25)), 0, 1e-15);
}


TEST(cutCellGeometry, InterfacePolygonFollowsItsSegments)
{
    // Unit square in z = 0 as four segments, counter-clockwise about +z
    List<DynamicList<point>> edges(2);
    edges[0].append({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    edges[1].append({{1, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}});
    vector S;
    point c;
    cellProbe::calcGeomDataCutFace(edges, S, c);
    EXPECT_NEAR(mag(S - vector(0, 0, 1)), 0, 1e-15);
    EXPECT_NEAR(mag(c - point(0.5, 0.5, 0)), 0, 1e-15);

    // Reversed segments reverse the area vector
    for (DynamicList<point>& e : edges)
    {
        for (label k = 0; k < e.size(); k += 2)
        {
            std::swap(e[k], e[k + 1]);
        }
    }
    cellProbe::calcGeomDataCutFace(edges, S, c);
    EXPECT_NEAR(mag(S - vector(0, 0, -1)), 0, 1e-15);

    // No segments: zero area at the mean point
    cellProbe::calcGeomDataCutFace(List<DynamicList<point>>(), S, c);
    EXPECT_EQ(S, vector(Zero));
}


// * * * * * * * * * * * * * * * * Unit cube * * * * * * * * * * * * * * * * //

TEST(cutCellPLIC, UnitCubeCutThroughItsCentre)
{
    singleCellCase cube(cellShapes()[0]);
    cutCellPLIC cutter(cube.mesh());

    EXPECT_EQ(cutter.calcSubCell(0, 0, vector(0, 0, 1)), 0);
    EXPECT_EQ(cutter.cellIndex(), 0);
    EXPECT_NEAR(cutter.VolumeOfFluid(), 0.5, 1e-15);
    EXPECT_NEAR(cutter.subCellVolume(), 0.5, 1e-15);
    EXPECT_NEAR(mag(cutter.subCellCentre() - point(0.5, 0.5, 0.75)), 0, 1e-15);
    EXPECT_NEAR(mag(cutter.faceCentre() - point(0.5, 0.5, 0.5)), 0, 1e-15);
    EXPECT_NEAR(mag(cutter.faceArea() - vector(0, 0, 1)), 0, 1e-15);

    // Four corners, counter-clockwise about +z, each once
    const DynamicList<point>& poly = cutter.facePoints();
    ASSERT_EQ(poly.size(), 4);
    for (label i = 0; i < 4; ++i)
    {
        const vector a = poly[i] - cutter.faceCentre();
        const vector b = poly[(i + 1) % 4] - cutter.faceCentre();
        EXPECT_GT((a ^ b).z(), 0.4);
        EXPECT_EQ(poly[i].z(), 0.5);
    }

    // The polygon is made once per cut and remade after the next cut
    const point first = poly[0];
    EXPECT_EQ(&cutter.facePoints(), &poly);
    EXPECT_EQ(cutter.facePoints().size(), 4);
    cutter.calcSubCell(0, 0.2, vector(0, 0, 1));
    EXPECT_EQ(cutter.facePoints().size(), 4);
    EXPECT_EQ(cutter.facePoints()[0].z(), 0.7);
    EXPECT_NE(cutter.facePoints()[0], first);
}


TEST(cutCellPLIC, UnitCubeUncutByPlanesOutsideIt)
{
    singleCellCase cube(cellShapes()[0]);
    cutCellPLIC cutter(cube.mesh());

    EXPECT_EQ(cutter.calcSubCell(0, 0.6, vector(0, 0, 1)), 1);
    EXPECT_EQ(cutter.VolumeOfFluid(), 0);
    EXPECT_EQ(cutter.subCellVolume(), 0);
    EXPECT_EQ(cutter.faceArea(), vector(Zero));
    EXPECT_TRUE(cutter.facePoints().empty());

    EXPECT_EQ(cutter.calcSubCell(0, -0.6, vector(0, 0, 1)), -1);
    EXPECT_EQ(cutter.VolumeOfFluid(), 1);
    EXPECT_EQ(cutter.subCellVolume(), cube.mesh().cellVolumes()[0]);
    EXPECT_EQ(cutter.subCellCentre(), cube.mesh().cellCentres()[0]);

    // Plane through a top edge only: empty; through the bottom face:
    // the interface is that face and the cell is all fluid
    const vector diag = vector(0, 1, 1)/Foam::sqrt(2.0);
    EXPECT_EQ(cutter.calcSubCell(0, Foam::sqrt(0.5), diag), 1);
    EXPECT_EQ(cutter.calcSubCell(0, -0.5, vector(0, 0, 1)), 0);
    EXPECT_NEAR(cutter.VolumeOfFluid(), 1, 1e-15);

    cutter.clearStorage();
    EXPECT_EQ(cutter.cellIndex(), -1);
    EXPECT_EQ(cutter.VolumeOfFluid(), -10);
    EXPECT_EQ(cutter.subCellVolume(), -10);
}


// * * * * * * * * * * * * * * * Conservation * * * * * * * * * * * * * * * //

//- Conservation over random planes, for one shape at one scale:
//  (n, t) and (-n, -t) share the cell, its first moment and the interface
//  polygon; every sub-cell is closed.  Tolerances relative to the cell
//  (volume V, size L = V^(1/3)).  Returns the fractions cut.
static List<scalar> checkConservation
(
    const polyhedron& shape,
    const label nPlanes,
    const scalar volumeTol,
    const scalar momentTol
)
{
    singleCellCase sc(shape);
    const fvMesh& mesh = sc.mesh();
    cellProbe a(mesh);
    cellProbe b(mesh);

    // Reference: the exact polyhedron; for warped faces OpenFOAM's own
    // volume, that of the faces' triangle fans from their centres
    scalar V = mesh.cellVolumes()[0];
    point C = mesh.cellCentres()[0];
    if (shape.planarFaces)
    {
        exactVolumeAndCentre(shape, V, C);
        EXPECT_NEAR(mesh.cellVolumes()[0], V, 1e-14*V) << shape.name;
        EXPECT_NEAR(mag(mesh.cellCentres()[0] - C), 0, 1e-14*std::cbrt(V))
            << shape.name;
    }
    const scalar L = std::cbrt(V);

    std::mt19937_64 gen(1234);
    std::uniform_real_distribution<double> unit(0, 1);
    worst volume, moment, closure, interface, bounds;
    List<scalar> fractions(nPlanes);

    for (label i = 0; i < nPlanes; ++i)
    {
        const vector n = randomUnitVector(gen);
        const auto range = levelRange(mesh, n);
        const scalar span = range.second - range.first;
        const scalar t = range.first - 0.05*span + 1.1*span*unit(gen);
        const string at = "plane " + Foam::name(i);

        a.calcSubCell(0, t, n);
        b.calcSubCell(0, -t, -n);
        fractions[i] = a.VolumeOfFluid();

        volume.update
        (
            mag(a.subCellVolume() + b.subCellVolume() - V)/V,
            at
        );
        bounds.update
        (
            max(-a.VolumeOfFluid(), a.VolumeOfFluid() - 1),
            at
        );
        if (shape.planarFaces)
        {
            moment.update
            (
                mag
                (
                    a.subCellVolume()*a.subCellCentre()
                  + b.subCellVolume()*b.subCellCentre()
                  - V*C
                )/(V*L),
                at
            );
        }
        if (a.cellStatus() == 0)
        {
            closure.update(mag(a.closure())/sqr(L), at);
            closure.update(mag(b.closure())/sqr(L), at);
            interface.update
            (
                (
                    mag(a.faceArea() + b.faceArea())
                  + mag(a.faceCentre() - b.faceCentre())*L
                )/sqr(L),
                at
            );
        }
    }

    EXPECT_LE(volume.value, volumeTol) << shape.name << ", " << volume.where;
    EXPECT_LE(moment.value, momentTol) << shape.name << ", " << moment.where;
    EXPECT_LE(closure.value, 1e-14) << shape.name << ", " << closure.where;
    EXPECT_LE(interface.value, 1e-14)
        << shape.name << ", " << interface.where;
    EXPECT_LE(bounds.value, 1e-14) << shape.name << ", " << bounds.where;
    return fractions;
}


TEST(cutCellPLIC, EveryCutConservesVolumeMomentAndArea)
{
    for (const polyhedron& shape : cellShapes())
    {
        checkConservation(shape, 300, 1e-14, 1e-14);
    }
}


TEST(cutCellPLIC, FractionFallsFromOneToZeroAcrossTheVertexLevels)
{
    std::mt19937_64 gen(99);
    for (const polyhedron& shape : cellShapes())
    {
        singleCellCase sc(shape);
        cutCellPLIC cutter(sc.mesh());
        for (label i = 0; i < 20; ++i)
        {
            const vector n = randomUnitVector(gen);
            const auto range = levelRange(sc.mesh(), n);
            scalar last = 1;
            for (label k = 0; k <= 100; ++k)
            {
                const scalar t =
                    range.first + (range.second - range.first)*k/100.0;
                cutter.calcSubCell(0, t, n);
                const scalar f = cutter.VolumeOfFluid();
                EXPECT_LE(f, last + 1e-14) << shape.name << " t = " << t;
                if (k == 0)
                {
                    EXPECT_NEAR(f, 1, 1e-14) << shape.name;
                }
                if (k == 100)
                {
                    EXPECT_EQ(f, 0) << shape.name;
                    EXPECT_EQ(cutter.cellStatus(), 1) << shape.name;
                }
                last = f;
            }
        }
    }
}


TEST(cutCellPLIC, BoxVolumeMatchesTheClosedForm)
{
    // Box [0, L] with L = (2, 0.5, 0.1) (shifted), normals with every
    // component at least 0.2 in magnitude (the closed form divides by them)
    const polyhedron shape = cellShapes()[1];
    singleCellCase sc(shape);
    const fvMesh& mesh = sc.mesh();
    cutCellPLIC cutter(mesh);
    const point origin = shape.points[0];
    const vector L = shape.points[6] - origin;
    const scalar V = mesh.cellVolumes()[0];

    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> unit(0, 1);
    label nCut = 0;
    for (label i = 0; i < 300; ++i)
    {
        vector n;
        do
        {
            n = randomUnitVector(gen);
        } while (cmptMin(cmptMag(n)) < 0.2);

        const auto range = levelRange(mesh, n);
        const scalar t =
            range.first + (range.second - range.first)*unit(gen);
        cutter.calcSubCell(0, t, n);

        // Submerged: (x - C - t n) & n > 0, i.e. n & (x - origin) > s
        const point base = mesh.cellCentres()[0] + t*n;
        const long double s = (base - origin) & n;
        const long double below = volumeBelowPlane(L, n, s);
        const scalar exact = static_cast<scalar>(V - below);
        EXPECT_NEAR(cutter.subCellVolume(), exact, 1e-13*V)
            << "n = " << n << " t = " << t;
        nCut += (cutter.cellStatus() == 0);
    }
    EXPECT_GT(nCut, 250);
}


// * * * * * * * * * * * * * * * Iso against plane * * * * * * * * * * * * //

TEST(cutCellIso, LinearPointFieldCutsLikeThePlane)
{
    std::mt19937_64 gen(5);
    std::uniform_real_distribution<double> unit(0, 1);
    for (const polyhedron& shape : cellShapes())
    {
        singleCellCase sc(shape);
        const fvMesh& mesh = sc.mesh();
        scalarField f(mesh.nPoints());
        cutCellIso iso(mesh, f);
        cutCellPLIC plane(mesh);
        const scalar L = std::cbrt(mesh.cellVolumes()[0]);

        for (label i = 0; i < 100; ++i)
        {
            const vector n = randomUnitVector(gen);
            f = (mesh.points() - mesh.cellCentres()[0]) & n;
            const auto range = levelRange(mesh, n);
            const scalar t =
                range.first + (range.second - range.first)*unit(gen);

            // Iso value t: submerged where f > t, as for the plane (t, n)
            const label status = iso.calcSubCell(0, t);
            EXPECT_EQ(status, plane.calcSubCell(0, t, n)) << shape.name;
            EXPECT_NEAR(iso.VolumeOfFluid(), plane.VolumeOfFluid(), 1e-14)
                << shape.name;
            EXPECT_NEAR(mag(iso.faceArea() - plane.faceArea()), 0, 1e-14*L*L)
                << shape.name;
            EXPECT_NEAR(mag(iso.faceCentre() - plane.faceCentre()), 0, 1e-14*L)
                << shape.name;
            EXPECT_NEAR
            (
                mag(iso.subCellCentre() - plane.subCellCentre()),
                0,
                1e-14*L
            ) << shape.name;
        }
    }
}


TEST(cutCellIso, CurvedFieldCutsAreConservativeAndContinuous)
{
    // f = |x - x0|^2: iso-surfaces that curve through the cell and can
    // meet a face in several pieces.  Cut by f at t and by -f at -t the
    // cell splits exactly; across every vertex level the fraction moves by
    // no more than the step in the cut value allows.
    for (const polyhedron& shape : cellShapes())
    {
        singleCellCase sc(shape);
        const fvMesh& mesh = sc.mesh();
        const scalar V = mesh.cellVolumes()[0];
        for (const point& x0 : {point(-0.7, 1.9, 0.4), point(1.1, 0.7, 0.3)})
        {
            const scalarField f(magSqr(mesh.points() - x0));
            const scalarField minusF(-f);
            cutCellIso cutter(mesh, f);
            cutCellIso complement(mesh, minusF);
            const scalar span = max(f) - min(f);

            for (const scalar level : f)
            {
                for (const scalar dt : {-1e-9, 0.0, 1e-9})
                {
                    const scalar t = level + dt*span;
                    cutter.calcSubCell(0, t);
                    complement.calcSubCell(0, -t);
                    EXPECT_NEAR
                    (
                        cutter.subCellVolume() + complement.subCellVolume(),
                        V,
                        1e-14*V
                    ) << shape.name << " t = " << t;
                }
                cutter.calcSubCell(0, level - 1e-9*span);
                const scalar below = cutter.VolumeOfFluid();
                cutter.calcSubCell(0, level + 1e-9*span);
                EXPECT_LE(cutter.VolumeOfFluid() - below, 1e-12)
                    << shape.name << " level " << level;
                EXPECT_GE(cutter.VolumeOfFluid(), below - 1e-7)
                    << shape.name << " level " << level;
            }
        }
    }
}


TEST(cutCellIso, UnitCubeWithHeightAsPointField)
{
    singleCellCase cube(cellShapes()[0]);
    const scalarField f(cube.mesh().points().component(vector::Z));
    cutCellIso cutter(cube.mesh(), f);

    EXPECT_EQ(cutter.calcSubCell(0, 0.5), 0);
    EXPECT_NEAR(cutter.VolumeOfFluid(), 0.5, 1e-15);
    EXPECT_NEAR(mag(cutter.faceArea() - vector(0, 0, 1)), 0, 1e-15);
    EXPECT_NEAR(mag(cutter.faceCentre() - point(0.5, 0.5, 0.5)), 0, 1e-15);

    // The side faces' values rise and fall once around them: each is cut
    // along its edges, and the polygon is the square of the mid-edge
    // points, one at each corner of the cross-section
    const DynamicList<point>& poly = cutter.facePoints();
    EXPECT_EQ(poly.size(), 4);
    for (const point& p : poly)
    {
        EXPECT_EQ(p.z(), 0.5);
        EXPECT_NEAR(mag(p.x() - 0.5), 0.5, 1e-15);
        EXPECT_NEAR(mag(p.y() - 0.5), 0.5, 1e-15);
    }

    const scalarField tooShort(3, 0);
    cutCellIso bad(cube.mesh(), tooShort);
    EXPECT_FATAL(bad.calcSubCell(0, 0.5), "Point field has 3 values");
    EXPECT_EQ(bad.cellIndex(), -1);
}


// * * * * * * * * * * * * * * * * * Scale * * * * * * * * * * * * * * * * * //

TEST(cutCellPLIC, ScaledCellsCutAlike)
{
    // Same planes (cut values scaled along) on cells scaled by 1e-6 and
    // 1e3: the same fractions and interface directions, and conservation
    // to the same relative tolerances.  Planes near the vertices give
    // fractions down to 1e-9, where absolute thresholds would bite.
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> unit(0, 1);
    for (const polyhedron& shape : cellShapes())
    {
        singleCellCase unitCase(shape);
        cutCellPLIC ref(unitCase.mesh());
        for (const scalar s : {1e-6, 1e3})
        {
            const polyhedron scaled = shape.scaled(s);
            checkConservation(scaled, 100, 1e-14, 1e-14);

            singleCellCase sc(scaled);
            cutCellPLIC cutter(sc.mesh());
            for (label i = 0; i < 100; ++i)
            {
                const vector n = randomUnitVector(gen);
                const auto range = levelRange(unitCase.mesh(), n);
                const scalar span = range.second - range.first;
                const scalar offset = span*std::pow(10.0, -3*unit(gen));
                const scalar t =
                    (i % 2) ? range.first + offset : range.second - offset;

                ref.calcSubCell(0, t, n);
                cutter.calcSubCell(0, s*t, n);
                EXPECT_EQ(cutter.cellStatus(), ref.cellStatus())
                    << shape.name << " x " << s;
                EXPECT_NEAR
                (
                    cutter.VolumeOfFluid(),
                    ref.VolumeOfFluid(),
                    1e-12*ref.VolumeOfFluid()
                ) << shape.name << " x " << s;
                if (ref.cellStatus() == 0)
                {
                    const vector nRef = ref.faceArea()/mag(ref.faceArea());
                    const vector nCut =
                        cutter.faceArea()/mag(cutter.faceArea());
                    EXPECT_NEAR(mag(nCut - nRef), 0, 1e-10)
                        << shape.name << " x " << s;
                }
            }
        }
    }
}


// ************************************************************************* //
