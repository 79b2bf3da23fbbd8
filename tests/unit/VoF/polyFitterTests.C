/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Polynomial term sets and the least-squares fitter: selection by name and
    the error for an unknown one, the terms of "polyDegree1", weighted fits
    (a zero weight removes a point, a common factor changes nothing), the
    minimum-norm fit of rank-deficient point sets, and the least-squares
    gradient of degree one: exact for linear scalar and vector data in three
    and two dimensions (the empty direction left out), finite for
    degenerate stencils.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "foamPrinters.H"
#include "leastSquareGrad.H"
#include "polyDegree1.H"
#include "Random.H"

using namespace Foam;
using namespace Foam::velmora;

namespace
{

//- The 26 neighbour offsets of a unit cell, jittered, plus the origin
List<vector> stencilOffsets(const scalar h, const label seed)
{
    Random rnd(seed);
    DynamicList<vector> offsets;
    offsets.append(Zero);
    for (int i = -1; i <= 1; ++i)
    {
        for (int j = -1; j <= 1; ++j)
        {
            for (int k = -1; k <= 1; ++k)
            {
                if (i || j || k)
                {
                    const vector jitter(0.3*(rnd.sample01<vector>() - 0.5*vector::one));
                    offsets.append(h*(vector(i, j, k) + jitter));
                }
            }
        }
    }
    return List<vector>(std::move(offsets));
}


//- The offsets of the one layer k = 0 (a two-dimensional stencil), with z
//  values that a fit in x and y must ignore
List<vector> planarOffsets(const scalar h, const label seed)
{
    List<vector> offsets(stencilOffsets(h, seed));
    DynamicList<vector> layer;
    for (const vector& d : offsets)
    {
        if (mag(d.z()) < 0.5*h)
        {
            layer.append(vector(d.x(), d.y(), 0.1*d.x()*d.y()/h));
        }
    }
    return List<vector>(std::move(layer));
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Term sets * * * * * * * * * * * * * * * //

TEST(polyTermSets, selectionByNameAndUnknownName)
{
    autoPtr<multiDimPolyFunctions> p1
    (
        multiDimPolyFunctions::New("polyDegree1", labelVector(1, 1, 1))
    );
    EXPECT_EQ(p1->type(), "polyDegree1");

    EXPECT_FATAL
    (
        multiDimPolyFunctions::New("cubic", labelVector(1, 1, 1)),
        "Unknown multiDimPolyFunctions type cubic",
        "paraboloid",
        "polyDegree1"
    );
}


TEST(polyTermSets, polyDegree1TermsOverTheDirectionsTakingPart)
{
    struct termCase
    {
        labelVector dirs;
        List<scalar> terms;     // at (2, 3, 7)
    };
    const std::vector<termCase> cases =
    {
        {labelVector(1, 1, 1), {1, 2, 3, 7}},
        {labelVector(1, 1, -1), {1, 2, 3}},
        {labelVector(1, -1, 1), {1, 2, 7}},
        {labelVector(-1, 1, -1), {1, 3}},
        {labelVector(-1, -1, -1), {1}}
    };

    for (const termCase& c : cases)
    {
        polyDegree1 p(c.dirs);
        ASSERT_EQ(p.nTerms(), c.terms.size()) << c.dirs;
        const scalarField& t = p.termValues(vector(2, 3, 7));
        forAll(c.terms, i)
        {
            EXPECT_EQ(t[i], c.terms[i]) << c.dirs << " term " << i;
        }

        // The value is the sum of coefficients times terms
        p.coeffs() = 0.5;
        EXPECT_DOUBLE_EQ(p.value(vector(2, 3, 7)), 0.5*sum(c.terms));
    }
}


// * * * * * * * * * * * * * * * * * Fitter * * * * * * * * * * * * * * * * //

TEST(polyFitter, weightsZeroRemoveAPointAndCommonFactorsCancel)
{
    multiDimPolyFitter<scalar> fitter("polyDegree1", labelVector(1, 1, 1));
    const List<vector> x(stencilOffsets(0.1, 3));

    // Exact plane data, one point spoilt
    const vector g(1.5, -2, 0.25);
    scalarList v(x.size());
    forAll(x, i)
    {
        v[i] = 0.7 + (g & x[i]);
    }
    v[5] += 10;

    scalarList w(x.size(), 1.0);
    w[5] = 0;
    const scalarField c(fitter.fitData(x, v, w));
    ASSERT_EQ(c.size(), 4);
    EXPECT_NEAR(c[0], 0.7, 1e-12);
    EXPECT_NEAR(c[1], g.x(), 1e-11);
    EXPECT_NEAR(c[2], g.y(), 1e-11);
    EXPECT_NEAR(c[3], g.z(), 1e-11);

    // Unweighted, the spoilt point pulls the fit
    const scalarField cu(fitter.fitData(x, v));
    EXPECT_GT(mag(cu[0] - 0.7), 0.1);

    // Weights times a constant give the same weighted fit
    scalarList w2(x.size());
    forAll(w2, i)
    {
        w2[i] = 1 + 0.5*i;
    }
    const scalarField c2(fitter.fitData(x, v, w2));
    const scalarField c2Scaled(fitter.fitData(x, v, scalarList(7.0*w2)));
    forAll(c2, j)
    {
        EXPECT_NEAR(c2Scaled[j], c2[j], 1e-10*(1 + mag(c2[j])));
    }
}


TEST(polyFitter, rankDeficientPointSetsGiveTheMinimumNormFit)
{
    multiDimPolyFitter<scalar> fitter("polyDegree1", labelVector(1, 1, 1));

    // Points on the line x = y (z = 0): f = x is 0.5 x + 0.5 y in minimum
    // norm, with no z term
    List<vector> line;
    scalarList v;
    for (const scalar t : {-0.3, -0.1, 0.2, 0.4, 0.5})
    {
        line.append(vector(t, t, 0));
        v.append(t);
    }
    const scalarField c(fitter.fitData(line, v));
    EXPECT_NEAR(c[0], 0, 1e-12);
    EXPECT_NEAR(c[1], 0.5, 1e-12);
    EXPECT_NEAR(c[2], 0.5, 1e-12);
    EXPECT_EQ(c[3], 0);

    // Fewer points than terms: finite, and through the points
    const List<vector> two({vector(0.1, 0.2, 0.3), vector(-0.2, 0.1, 0.4)});
    const scalarList v2({1.0, 2.0});
    const scalarField c2(fitter.fitData(two, v2));
    forAll(two, i)
    {
        const scalar fit =
            c2[0] + c2[1]*two[i].x() + c2[2]*two[i].y() + c2[3]*two[i].z();
        EXPECT_NEAR(fit, v2[i], 1e-12);
    }

    // No points: zero coefficients
    const scalarField c0(fitter.fitData(List<vector>(), scalarList()));
    EXPECT_EQ(c0.size(), 4);
    EXPECT_EQ(max(mag(c0)), 0);
}


TEST(polyFitter, listsOfTheWrongLengthAreAFatalError)
{
    multiDimPolyFitter<scalar> fitter("polyDegree1", labelVector(1, 1, 1));
    const List<vector> x(stencilOffsets(1, 1));

    EXPECT_FATAL
    (
        fitter.fitData(x, scalarList(3, 1.0)),
        "3 values for 27 positions"
    );
    EXPECT_FATAL
    (
        fitter.fitData(x, scalarList(27, 1.0), scalarList(26, 1.0)),
        "26 weights for 27 positions"
    );
}


// * * * * * * * * * * * * * Least-squares gradient  * * * * * * * * * * * //

TEST(leastSquareGrad, exactForLinearDataAtAnyScale)
{
    const vector g(0.3, -1.7, 2.2);
    const tensor G(1, 2, 3, -4, 5, 6, 0.5, -0.25, 8);

    for (const scalar h : {1e-6, 1e-2, 1.0, 1e3})
    {
        const List<vector> x(stencilOffsets(h, 11));
        scalarList s(x.size());
        List<vector> u(x.size());
        forAll(x, i)
        {
            s[i] = 4.0 + (g & x[i]);
            u[i] = vector(1, 2, 3) + (x[i] & G);
        }

        // Round-off of the values (about 1e-16 of the constants 4 and 3)
        // divided by the spacing bounds the attainable accuracy
        leastSquareGrad<scalar> sGrad("polyDegree1", labelVector(1, 1, 1));
        EXPECT_LT(mag(sGrad.grad(x, s) - g), 1e-12*mag(g) + 1e-14/h)
            << "h = " << h;

        leastSquareGrad<vector> vGrad("polyDegree1", labelVector(1, 1, 1));
        EXPECT_LT(mag(vGrad.grad(x, u) - G), 1e-12*mag(G) + 1e-14/h)
            << "h = " << h;
    }
}


TEST(leastSquareGrad, twoDimensionalFitLeavesTheEmptyDirectionOut)
{
    const List<vector> x(planarOffsets(0.05, 5));
    const vector g(0.8, -0.6, 0);

    scalarList s(x.size());
    forAll(x, i)
    {
        // The z values of the points must not enter
        s[i] = -1 + g.x()*x[i].x() + g.y()*x[i].y();
    }

    leastSquareGrad<scalar> lsGrad("polyDegree1", labelVector(1, 1, -1));
    const vector fitted(lsGrad.grad(x, s));
    EXPECT_LT(mag(fitted - g), 1e-12);
    EXPECT_EQ(fitted.z(), 0);
}


TEST(leastSquareGrad, degenerateStencilsGiveAFiniteGradient)
{
    leastSquareGrad<scalar> lsGrad("polyDegree1", labelVector(1, 1, 1));

    // A single point (the cell alone) and a flat layer in 3-D
    const vector g1(lsGrad.grad(List<vector>({vector::zero}), scalarList({3.0})));
    EXPECT_EQ(g1, vector::zero);

    const List<vector> layer(planarOffsets(0.1, 2));
    List<vector> flat(layer.size());
    scalarList s(layer.size());
    forAll(layer, i)
    {
        flat[i] = vector(layer[i].x(), layer[i].y(), 0);
        s[i] = 2*flat[i].x() - flat[i].y();
    }
    const vector g2(lsGrad.grad(flat, s));
    EXPECT_LT(mag(g2 - vector(2, -1, 0)), 1e-12);
}


TEST(leastSquareGrad, needsTheDegreeOneTerms)
{
    EXPECT_FATAL
    (
        leastSquareGrad<scalar>("paraboloid", labelVector(1, 1, -1)),
        "needs the term set polyDegree1"
    );
}


// ************************************************************************* //
