/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Paraboloid terms and the paraboloid fit: term counts and values, the
    fatal errors of the term set and of the fitter, the first axis of the
    local frame, exact recovery of z = a1 x + a2 y + a3 x^2 + a4 y^2 + a5 xy
    in any rotated and shifted frame (three and two dimensions), and the
    curvature 2/R of points on a sphere with second-order error.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "foamPrinters.H"
#include "leastSquareFitParabolid.H"
#include "paraboloid.H"
#include "Random.H"
#include "quaternion.H"
#include "vector2D.H"

#include <cmath>

using namespace Foam;

namespace
{

//- Mean curvature of z = a1 x + a2 y + a3 x^2 + a4 y^2 + a5 xy at the origin
//  (the formula the curvature models use)
scalar curvature(const scalarField& c)
{
    return
        (2*c[2]*(1 + sqr(c[1])) + 2*c[3]*(1 + sqr(c[0])) - 2*c[4]*c[0]*c[1])
       /std::pow(1 + sqr(c[0]) + sqr(c[1]), 1.5);
}


//- Random rotation
tensor randomRotation(Random& rnd)
{
    const vector axis(rnd.sample01<vector>() - 0.5*vector::one);
    const scalar angle = constant::mathematical::twoPi*rnd.sample01<scalar>();
    return quaternion(axis/mag(axis), angle).R();
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Term set  * * * * * * * * * * * * * * * //

TEST(paraboloidTerms, countsAndValues)
{
    struct termCase
    {
        labelVector dirs;
        List<scalar> terms;     // at (2, 3, 7)
    };
    const std::vector<termCase> cases =
    {
        {labelVector(1, 1, -1), {2, 3, 4, 9, 6}},
        {labelVector(1, -1, -1), {2, 4}},
        {labelVector(-1, 1, -1), {3, 9}}
    };

    for (const termCase& c : cases)
    {
        velmora::paraboloid p(c.dirs);
        EXPECT_EQ(p.type(), "paraboloid");
        ASSERT_EQ(p.nTerms(), c.terms.size()) << c.dirs;
        EXPECT_EQ(p.coeffs().size(), c.terms.size());
        const scalarField& t = p.termValues(vector(2, 3, 7));
        forAll(c.terms, i)
        {
            EXPECT_EQ(t[i], c.terms[i]) << c.dirs << " term " << i;
        }
    }
}


TEST(paraboloidTerms, unsupportedDirectionsAndValueAreFatal)
{
    EXPECT_FATAL
    (
        velmora::paraboloid(labelVector(1, 1, 1)),
        "Only one and two dimensions are supported"
    );
    EXPECT_FATAL
    (
        velmora::paraboloid(labelVector(-1, -1, -1)),
        "Only one and two dimensions are supported"
    );
    EXPECT_FATAL
    (
        velmora::paraboloid(labelVector(1, -1, 1)),
        "geomDir has to be (1 1 -1) or (1 -1 -1)",
        "geomDir is (1 -1 1)"
    );

    velmora::paraboloid p(labelVector(1, 1, -1));
    EXPECT_FATAL
    (
        p.value(vector(1, 2, 3)),
        "Not implemented",
        "paraboloid::value is not implemented"
    );
}


// * * * * * * * * * * * * * * * * * Frame * * * * * * * * * * * * * * * * //

TEST(paraboloidFit, geometricDimensionsOtherThanTwoOrThreeAreFatal)
{
    EXPECT_FATAL
    (
        leastSquareFitParabolid(labelVector(1, -1, -1), labelVector(1, -1, -1)),
        "the geometric dimension is not 2D or 2D",
        " the dimension is: 1"
    );
}


TEST(paraboloidFit, firstAxisOfTheLocalFrame)
{
    struct frameCase
    {
        labelVector geomDir;
        vector normal;
        vector e1;
    };
    const std::vector<frameCase> cases =
    {
        {labelVector(1, 1, 1), vector(1, 0, 0), vector(0, 1, 0)},
        {labelVector(1, 1, 1), vector(0, 0, 1), vector(1, 0, 0)},
        {labelVector(1, 1, 1), vector(0, 0, -3), vector(1, 0, 0)},
        {labelVector(1, 1, 1), vector(0.9, 0.9, 0), vector(1, -1, 0)/Foam::sqrt(2.0)},
        {labelVector(1, 1, -1), vector(0, 1, 0), vector(1, 0, 0)},
        {labelVector(1, 1, -1), vector(1, 0, 0), vector(0, -1, 0)},
        {labelVector(1, -1, 1), vector(0, 0, 1), vector(-1, 0, 0)}
    };

    for (const frameCase& c : cases)
    {
        const label fitDim = (c.geomDir.z() == 1 && c.geomDir.y() == 1) ? 1 : -1;
        leastSquareFitParabolid fit(c.geomDir, labelVector(1, fitDim, -1));
        const coordSystem::cartesian frame
        (
            fit.makeLocalCoordSystem(point(1, 2, 3), c.normal)
        );
        EXPECT_EQ(frame.name(), "planeCellCoord");
        EXPECT_LT(mag(frame.e1() - c.e1), 1e-14) << c.normal << c.geomDir;
        EXPECT_LT(mag(frame.e3() - c.normal/mag(c.normal)), 1e-14);
        EXPECT_LT(mag(frame.origin() - point(1, 2, 3)), 1e-14);
    }
}


// * * * * * * * * * * * * * * * * * * Fit * * * * * * * * * * * * * * * * //

TEST(paraboloidFit, unitParaboloidWithAndWithoutWeights)
{
    leastSquareFitParabolid fit(labelVector(1, 1, 1), labelVector(1, 1, -1));

    List<vector> points;
    for (const scalar x : {-0.2, -0.1, 0.0, 0.1, 0.2})
    {
        for (const scalar y : {-0.2, 0.0, 0.15})
        {
            points.append(vector(x, y, sqr(x) + sqr(y)));
        }
    }

    const scalarField expected({0, 0, 1, 1, 0});
    const scalarField c(fit.fitParaboloid(Zero, vector(0, 0, 1), points));
    const scalarField cw
    (
        fit.fitParaboloid(Zero, vector(0, 0, 1), points, scalarField(points.size(), 1))
    );
    ASSERT_EQ(c.size(), 5);
    EXPECT_LT(max(mag(c - expected)), 1e-12);
    EXPECT_LT(max(mag(cw - c)), 1e-14);
    EXPECT_NEAR(curvature(c), 4, 1e-11);
}


// Points on z = a1 u + a2 v + a3 u^2 + a4 v^2 + a5 uv in a frame (E1, E2, n)
// at c, with the frame rotated at random and shifted: the fit, in its own
// frame (first axis e1 chosen from n), must give the same surface, i.e. the
// coefficients turned by the angle between E1 and e1
TEST(paraboloidFit, exactUnderRandomRotationsOfTheFrame)
{
    leastSquareFitParabolid fit(labelVector(1, 1, 1), labelVector(1, 1, -1));
    Random rnd(2024);
    const scalarField a({0.3, -0.2, 1.5, -0.7, 0.4});

    for (label trial = 0; trial < 50; ++trial)
    {
        const tensor Q(randomRotation(rnd));
        const point c(10*(rnd.sample01<vector>() - 0.5*vector::one));
        const scalar h = std::pow(10.0, -3 + 3*rnd.sample01<scalar>());

        const vector E1(Q & vector(1, 0, 0));
        const vector E2(Q & vector(0, 1, 0));
        const vector n(Q & vector(0, 0, 1));

        List<vector> points;
        scalarList weights;
        for (int i = -2; i <= 2; ++i)
        {
            for (int j = -1; j <= 2; ++j)
            {
                const scalar u = h*(i + 0.2*rnd.sample01<scalar>());
                const scalar v = h*(j + 0.2*rnd.sample01<scalar>());
                const scalar z =
                    a[0]*u + a[1]*v + a[2]*u*u + a[3]*v*v + a[4]*u*v;
                points.append(c + u*E1 + v*E2 + z*n);
                weights.append(0.5 + rnd.sample01<scalar>());
            }
        }

        const coordSystem::cartesian frame(fit.makeLocalCoordSystem(c, n));
        const scalar cs = frame.e1() & E1;
        const scalar sn = frame.e1() & E2;

        // u = x cs - y sn, v = x sn + y cs
        const scalarField expected
        ({
            a[0]*cs + a[1]*sn,
           -a[0]*sn + a[1]*cs,
            a[2]*cs*cs + a[3]*sn*sn + a[4]*cs*sn,
            a[2]*sn*sn + a[3]*cs*cs - a[4]*cs*sn,
            2*(a[3] - a[2])*cs*sn + a[4]*(cs*cs - sn*sn)
        });

        const scalarField cw(fit.fitParaboloid(c, n, points, weights));
        const scalarField cu(fit.fitParaboloid(c, n, points));
        for (label j = 0; j < 5; ++j)
        {
            // Slopes are exact to round-off of c/h, curvatures of c/h^2
            const scalar tol = (j < 2 ? 1e-12/h : 1e-12/sqr(h))*(1 + mag(c));
            EXPECT_NEAR(cw[j], expected[j], tol) << "trial " << trial << " term " << j;
            EXPECT_NEAR(cu[j], expected[j], tol) << "trial " << trial << " term " << j;
        }
    }
}


TEST(paraboloidFit, twoDimensionalParabola)
{
    // Mesh in x-y (z empty): the curve y = 0.5 x - 2 x^2 around (1, 1)
    // with the normal (0, 1, 0); frame e1 = n x e_z = (1, 0, 0)
    leastSquareFitParabolid fit(labelVector(1, 1, -1), labelVector(1, -1, -1));

    List<vector> points;
    for (const scalar x : {-0.3, -0.1, 0.05, 0.2})
    {
        points.append(vector(1 + x, 1 + 0.5*x - 2*x*x, 0.37*x));
    }

    const scalarField c(fit.fitParaboloid(point(1, 1, 0), vector(0, 1, 0), points));
    ASSERT_EQ(c.size(), 2);
    EXPECT_NEAR(c[0], 0.5, 1e-12);
    EXPECT_NEAR(c[1], -2, 1e-12);
}


// Points on a sphere of radius R around a random interface point with the
// outward normal: the curvature of the fitted paraboloid is -2/R (the
// surface bends away from the normal), with an error that falls as h^2
TEST(paraboloidFit, sphereCurvatureConvergesAtSecondOrder)
{
    leastSquareFitParabolid fit(labelVector(1, 1, 1), labelVector(1, 1, -1));
    Random rnd(7);

    for (const scalar R : {1.0, 0.037})
    {
        for (label trial = 0; trial < 5; ++trial)
        {
            const tensor Q(randomRotation(rnd));
            const vector n(Q & vector(0, 0, 1));
            const vector t1(Q & vector(1, 0, 0));
            const vector t2(Q & vector(0, 1, 0));
            const point centre(rnd.sample01<vector>());
            const point c(centre + R*n);

            // One jitter pattern, scaled with h
            List<vector2D> pattern;
            for (int i = -1; i <= 1; ++i)
            {
                for (int j = -1; j <= 1; ++j)
                {
                    pattern.append
                    (
                        vector2D
                        (
                            i + 0.3*(rnd.sample01<scalar>() - 0.5),
                            j + 0.3*(rnd.sample01<scalar>() - 0.5)
                        )
                    );
                }
            }

            scalarList errors;
            for (const scalar h : {0.2*R, 0.1*R, 0.05*R})
            {
                List<vector> points(pattern.size());
                forAll(pattern, i)
                {
                    const vector dir
                    (
                        c + h*pattern[i].x()*t1 + h*pattern[i].y()*t2 - centre
                    );
                    points[i] = centre + R*dir/mag(dir);
                }
                const scalarField coeffs
                (
                    fit.fitParaboloid(c, n, points, scalarField(points.size(), 1))
                );
                errors.append(mag(curvature(coeffs) + 2/R)*R);
            }

            const scalar order1 = std::log2(errors[0]/errors[1]);
            const scalar order2 = std::log2(errors[1]/errors[2]);
            EXPECT_GT(order1, 1.8) << "R " << R << " errors " << errors;
            EXPECT_GT(order2, 1.8) << "R " << R << " errors " << errors;
            EXPECT_LT(errors[2], 0.01) << "R " << R;
        }
    }
}


// ************************************************************************* //
