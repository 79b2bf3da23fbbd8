/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Surface iterators: the plane iterator and the iso iterator reach the
    requested fraction on every cell shape (also scaled), agree with each
    other on linear point fields, never leave another cell's cut in their
    cutter, and the search keeps its steps inside the bracket and ends on
    its best cut.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "cellShapes.H"
#include "surfaceIteratorPLIC.H"
#include "surfaceIteratorIso.H"

#include <cmath>
#include <functional>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- Fractions from 1e-6 to 1 - 1e-6: half spread on a log scale near 0 and
//  1, half uniform
List<scalar> randomFractions(std::mt19937_64& gen, const label n)
{
    std::uniform_real_distribution<double> unit(0, 1);
    List<scalar> alphas(n);
    forAll(alphas, i)
    {
        const scalar u = unit(gen);
        switch (i % 3)
        {
            case 0: alphas[i] = std::pow(10.0, -6*u); break;
            case 1: alphas[i] = 1 - std::pow(10.0, -6*u); break;
            default: alphas[i] = u;
        }
        alphas[i] = min(max(alphas[i], 1.5e-6), 1 - 1.5e-6);
    }
    return alphas;
}


//- Run the plane iterator over random fractions and normals on one cell;
//  returns the largest fraction error
scalar planeIteratorError
(
    const polyhedron& shape,
    const scalar tol,
    std::mt19937_64& gen
)
{
    singleCellCase sc(shape);
    surfaceIteratorPLIC iterator(sc.mesh(), 1e-6);
    cutCellPLIC& cutter = iterator.cellCutter();
    scalar worst = 0;
    for (const scalar alpha : randomFractions(gen, 150))
    {
        const vector n = randomUnitVector(gen);
        const label status = iterator.vofCutCell(0, alpha, tol, 100, 3*n);
        EXPECT_EQ(status, 0) << shape.name << " alpha " << alpha;
        EXPECT_EQ(cutter.cellStatus(), status);
        EXPECT_EQ(cutter.cellIndex(), 0);
        EXPECT_NEAR(mag(cutter.normal() - n), 0, 1e-15);
        worst = max(worst, mag(cutter.VolumeOfFluid() - alpha));
    }
    return worst;
}


//- Cell cutter whose fraction is a given function of the cut value, and
//  which records every cut
class fakeCutter
:
    public cutCell
{
public:

    std::function<scalar(scalar)> fraction;
    DynamicList<scalar> cuts;

    using cutCell::cutCell;

    void cutAt(const scalar t)
    {
        startCut(0, t);
        VOF_ = fraction(t);
        cellStatus_ = (VOF_ >= 1) ? -1 : (VOF_ <= 0) ? 1 : 0;
        cuts.append(t);
    }
};

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Plane iterator * * * * * * * * * * * * * //

TEST(surfaceIteratorPLIC, UnitCubeQuarterFraction)
{
    singleCellCase cube(cellShapes()[0]);
    surfaceIteratorPLIC iterator(cube.mesh(), 1e-6);
    EXPECT_EQ(iterator.tol(), 1e-6);
    EXPECT_EQ(iterator.vofCutCell(0, 0.25, 1e-8, 100, vector(0, 0, 1)), 0);
    EXPECT_NEAR(iterator.cellCutter().cutValue(), 0.25, 1e-15);
    EXPECT_NEAR(iterator.cellCutter().VolumeOfFluid(), 0.25, 1e-15);
}


TEST(surfaceIteratorPLIC, ReachesTheFractionOnEveryShapeAndScale)
{
    // The fraction between two vertex levels of a cell with planar faces is
    // a cubic in the cut value: the cubic's root is the answer, so the
    // error stays far below the tolerance 1e-8
    std::mt19937_64 gen(21);
    for (const polyhedron& shape : cellShapes())
    {
        for (const scalar s : {1.0, 1e-6, 1e3})
        {
            const scalar err = planeIteratorError(shape.scaled(s), 1e-8, gen);
            EXPECT_LE(err, shape.planarFaces ? 1e-12 : 1e-8)
                << shape.name << " x " << s;
        }
    }
}


TEST(surfaceIteratorPLIC, ScaledCellGivesTheSameCut)
{
    std::mt19937_64 gen(3);
    for (const polyhedron& shape : cellShapes())
    {
        singleCellCase unitCase(shape);
        surfaceIteratorPLIC ref(unitCase.mesh(), 1e-6);
        for (const scalar s : {1e-6, 1e3})
        {
            singleCellCase sc(shape.scaled(s));
            surfaceIteratorPLIC iterator(sc.mesh(), 1e-6);
            for (const scalar alpha : randomFractions(gen, 30))
            {
                const vector n = randomUnitVector(gen);
                ref.vofCutCell(0, alpha, 1e-8, 100, n);
                iterator.vofCutCell(0, alpha, 1e-8, 100, n);
                const cutCellPLIC& a = ref.cellCutter();
                const cutCellPLIC& b = iterator.cellCutter();
                EXPECT_NEAR(b.VolumeOfFluid(), a.VolumeOfFluid(), 1e-12)
                    << shape.name << " x " << s;
                EXPECT_NEAR(b.cutValue()/s, a.cutValue(), 1e-10)
                    << shape.name << " x " << s;
                EXPECT_NEAR
                (
                    mag(b.faceArea()/mag(b.faceArea())
                  - a.faceArea()/mag(a.faceArea())),
                    0,
                    1e-10
                ) << shape.name << " x " << s;
            }
        }
    }
}


// * * * * * * * * * * * * * * * * Iso iterator * * * * * * * * * * * * * * //

TEST(surfaceIteratorIso, UnitCubeQuarterFraction)
{
    singleCellCase cube(cellShapes()[0]);
    const scalarField f(cube.mesh().points().component(vector::Z));
    surfaceIteratorIso iterator(cube.mesh(), f, 1e-6);
    EXPECT_EQ(iterator.vofCutCell(0, 0.25, 1e-8, 100), 0);
    EXPECT_NEAR(iterator.cellCutter().cutValue(), 0.75, 1e-15);
    EXPECT_NEAR(iterator.cellCutter().VolumeOfFluid(), 0.25, 1e-15);
}


TEST(surfaceIteratorIso, LinearFieldMatchesThePlaneIterator)
{
    // Point field (x - C) & n: the iso iterator must find the plane
    // iterator's cut (cut value, fraction, interface) to its tolerance; on
    // the warped cell the iso-surface of the fan's mean value is not the
    // plane
    std::mt19937_64 gen(8);
    for (const polyhedron& shape : cellShapes())
    {
        if (!shape.planarFaces)
        {
            continue;
        }
        singleCellCase sc(shape);
        const fvMesh& mesh = sc.mesh();
        scalarField f(mesh.nPoints());
        surfaceIteratorIso iso(mesh, f, 1e-6);
        surfaceIteratorPLIC plane(mesh, 1e-6);
        const scalar L = std::cbrt(mesh.cellVolumes()[0]);
        for (const scalar alpha : randomFractions(gen, 60))
        {
            const vector n = randomUnitVector(gen);
            f = (mesh.points() - mesh.cellCentres()[0]) & n;
            iso.vofCutCell(0, alpha, 1e-10, 100);
            plane.vofCutCell(0, alpha, 1e-10, 100, n);
            const cutCellIso& a = iso.cellCutter();
            const cutCellPLIC& b = plane.cellCutter();
            EXPECT_NEAR(a.VolumeOfFluid(), alpha, 1e-10) << shape.name;
            EXPECT_NEAR(b.VolumeOfFluid(), alpha, 1e-13) << shape.name;
            EXPECT_NEAR(a.cutValue(), b.cutValue(), 1e-9*L) << shape.name;
            EXPECT_NEAR(mag(a.faceArea() - b.faceArea()), 0, 1e-8*L*L)
                << shape.name;
            EXPECT_NEAR(mag(a.faceCentre() - b.faceCentre()), 0, 1e-8*L)
                << shape.name;
        }
    }
}


TEST(surfaceIteratorIso, CurvedFieldReachesTheFraction)
{
    // f = |x - x0|^2 about a point off the cell: curved iso-surfaces, where
    // the cubic model is not exact and the secant steps finish the search
    std::mt19937_64 gen(13);
    for (const polyhedron& shape : cellShapes())
    {
        for (const scalar s : {1.0, 1e-6})
        {
            singleCellCase sc(shape.scaled(s));
            const fvMesh& mesh = sc.mesh();
            const point x0 = s*point(-0.7, 1.9, 0.4);
            const scalarField f(magSqr(mesh.points() - x0));
            surfaceIteratorIso iterator(mesh, f, 1e-6);
            for (const scalar alpha : randomFractions(gen, 60))
            {
                iterator.vofCutCell(0, alpha, 1e-9, 100);
                EXPECT_NEAR
                (
                    iterator.cellCutter().VolumeOfFluid(),
                    alpha,
                    1e-9
                ) << shape.name << " x " << s;
            }
        }
    }
}


// * * * * * * * * * * * * * * * Uncut and bad input * * * * * * * * * * * * //

TEST(surfaceIterators, NeverLeaveAnotherCellsCut)
{
    testCase tc("iteratorCells");
    tc.box(2, 1, 1, vector(2, 1, 1), "patch");
    const fvMesh& mesh = tc.mesh();
    surfaceIteratorPLIC plane(mesh, 1e-6);
    const scalarField f(mesh.points().component(vector::X));
    surfaceIteratorIso iso(mesh, f, 1e-6);
    const vector n(1, 0.2, 0.1);

    struct expectation
    {
        scalar alpha;
        label status;
        scalar fraction;
    };
    const expectation cases[] =
    {
        {1e-9, 1, 0},           // below tol: empty
        {-0.5, 1, 0},           // below 0: empty
        {1 - 1e-9, -1, 1},      // within tol of 1: full
        {1.5, -1, 1}            // above 1: full
    };
    for (const expectation& c : cases)
    {
        plane.vofCutCell(0, 0.5, 1e-8, 100, n);
        EXPECT_EQ(plane.vofCutCell(1, c.alpha, 1e-8, 100, n), c.status);
        EXPECT_EQ(plane.cellCutter().cellIndex(), 1);
        EXPECT_EQ(plane.cellCutter().cellStatus(), c.status);
        EXPECT_EQ(plane.cellCutter().VolumeOfFluid(), c.fraction);
        EXPECT_EQ(plane.cellCutter().faceArea(), vector(Zero));

        iso.vofCutCell(0, 0.5, 1e-8, 100);
        EXPECT_EQ(iso.vofCutCell(1, c.alpha, 1e-8, 100), c.status);
        EXPECT_EQ(iso.cellCutter().cellIndex(), 1);
        EXPECT_EQ(iso.cellCutter().VolumeOfFluid(), c.fraction);
        EXPECT_EQ(iso.cellCutter().faceArea(), vector(Zero));
    }

    // Zero normal: a warning, no cut, a cleared cutter
    for (const scalar alpha : {0.7, 0.3})
    {
        plane.vofCutCell(0, 0.5, 1e-8, 100, n);
        EXPECT_EQ
        (
            plane.vofCutCell(1, alpha, 1e-8, 100, Zero),
            alpha > 0.5 ? 1 : -1
        );
        EXPECT_EQ(plane.cellCutter().cellIndex(), -1);
        EXPECT_EQ(plane.cellCutter().VolumeOfFluid(), -10);
        EXPECT_EQ(plane.cellCutter().faceArea(), vector(Zero));
    }
}


TEST(surfaceIterators, IsoIteratorRefusesAFieldOfTheWrongSize)
{
    singleCellCase cube(cellShapes()[0]);
    const scalarField f(9, 0);
    surfaceIteratorIso iterator(cube.mesh(), f, 1e-6);
    EXPECT_FATAL
    (
        iterator.vofCutCell(0, 0.5, 1e-8, 100),
        "Point field has 9 values",
        "has 8 points"
    );
    EXPECT_EQ(iterator.cellCutter().cellIndex(), -1);
}


// * * * * * * * * * * * * * * * * * Search * * * * * * * * * * * * * * * * * //

TEST(cutValueSearch, StepsStayInTheBracketAndTheBestCutIsKept)
{
    // Fractions far from cubic between two vertex levels 0 and 1: a steep
    // step, a high power and a kink; searched without and with slopes (the
    // search takes the slope at a lone extreme vertex as zero, which these
    // are not).  Every cut must lie inside the bracket known when it is
    // made, and the cutter must end on the best cut, also when the secant
    // steps run out.
    singleCellCase cube(cellShapes()[0]);
    fakeCutter cutter(cube.mesh());
    cutValueSearch search;

    typedef std::function<scalar(scalar)> function;
    const std::pair<function, function> fractions[] =
    {
        {
            [](const scalar t) { return 0.5 - 0.5*std::tanh(60*(t - 0.71)); },
            [](const scalar t)
            {
                return -30/sqr(std::cosh(60*(t - 0.71)));
            }
        },
        {
            [](const scalar t) { return 1 - std::pow(t, 12); },
            [](const scalar t) { return -12*std::pow(t, 11); }
        },
        {
            [](const scalar t) { return t < 0.3 ? 1 - 2*t : 0.4*(1 - t)/0.7; },
            [](const scalar t) { return t < 0.3 ? -2 : -0.4/0.7; }
        }
    };
    for (const auto& fraction : fractions)
    {
        cutter.fraction = fraction.first;
        for (const bool slopes : {false, true})
        {
            for (const scalar alpha : {0.9, 0.5, 0.2, 0.01})
            {
                for (const label maxIter : {1, 2, 100})
                {
                    cutter.cuts.clear();
                    search.levels().clear();
                    search.levels().append({1, 0});
                    auto cutAt = [&](const scalar t) { cutter.cutAt(t); };
                    if (slopes)
                    {
                        search.search
                        (
                            cutter, alpha, 1e-12, maxIter, cutAt,
                            [&]()
                            {
                                return fraction.second(cutter.cutValue());
                            }
                        );
                    }
                    else
                    {
                        search.search(cutter, alpha, 1e-12, maxIter, cutAt);
                    }

                    // The last cut may repeat the best one
                    scalar lo = 0;
                    scalar hi = 1;
                    scalar best = GREAT;
                    forAll(cutter.cuts, k)
                    {
                        const scalar t = cutter.cuts[k];
                        if (k && k + 1 == cutter.cuts.size())
                        {
                            const SubList<scalar> before(cutter.cuts, k);
                            if (before.found(t))
                            {
                                continue;
                            }
                        }
                        EXPECT_GE(t, lo) << "alpha " << alpha;
                        EXPECT_LE(t, hi) << "alpha " << alpha;
                        const scalar f = fraction.first(t);
                        if (f > alpha)
                        {
                            lo = max(lo, t);
                        }
                        else if (f < alpha)
                        {
                            hi = min(hi, t);
                        }
                        best = min(best, mag(f - alpha));
                    }
                    EXPECT_EQ(mag(cutter.VolumeOfFluid() - alpha), best)
                        << "alpha " << alpha << " maxIter " << maxIter;
                    EXPECT_LE(cutter.cuts.size(), maxIter + 5);
                    if (maxIter == 100)
                    {
                        EXPECT_LE(best, 1e-12) << "alpha " << alpha;
                    }
                }
            }
        }
    }
}


// ************************************************************************* //
