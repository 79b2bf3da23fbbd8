/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Checks of the fields read at start (fieldChecks):
    - requireFinite refuses the first value, in a cell or on a patch face,
      with a component that is NaN, infinite or beyond 1e150 in magnitude,
      naming the file, the place and the value; 1e150 itself passes;
    - boundFraction refuses a phase fraction outside [0, 1] by more than
      the tolerance, naming the cell or face furthest outside, and clips
      smaller excursions, logging their number and the volume change.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "fieldChecks.H"
#include "volFields.H"
#include <limits>

using namespace Foam;

namespace
{

//- A registered cell field of the mesh, uniform value, zero-gradient walls
template<class Type>
tmp<GeometricField<Type, fvPatchField, volMesh>> uniformField
(
    const fvMesh& mesh,
    const word& name,
    const Type& value
)
{
    return tmp<GeometricField<Type, fvPatchField, volMesh>>::New
    (
        IOobject(name, mesh.time().timeName(), mesh),
        mesh,
        dimensioned<Type>("value", dimless, value),
        "zeroGradient"
    );
}

} // End anonymous namespace


TEST(fieldChecks, requireFiniteNamesFileAndPlace)
{
    unitTest::testCase tc("finiteFields");
    tc.box(3, 2, 1, vector(1, 1, 0.1));
    const fvMesh& mesh = tc.mesh();
    const scalar nan = std::numeric_limits<scalar>::quiet_NaN();
    const scalar inf = std::numeric_limits<scalar>::infinity();

    struct row
    {
        scalar value;
        bool refused;
        std::string text;
    };
    for
    (
        const row& r
      : std::vector<row>
        {
            {nan, true, "nan"}, {-inf, true, "-inf"}, {1e151, true, "1e+151"},
            {-1e150, false, ""}, {1e150, false, ""}
        }
    )
    {
        // A vector: the second component of cell 4
        auto tU = uniformField<vector>(mesh, "U", vector(1, 2, 3));
        tU.ref().primitiveFieldRef()[4].y() = r.value;
        if (r.refused)
        {
            EXPECT_FATAL
            (
                fieldChecks::requireFinite(tU()),
                "Value (1 " + r.text + " 3) of field U in cell 4",
                "not a finite number of magnitude at most 1e+150",
                "0/U"
            );
        }
        else
        {
            fieldChecks::requireFinite(tU());
        }

        // A scalar on a patch face (internal values fine)
        auto tp = uniformField<scalar>(mesh, "p", 0);
        const label patchi = mesh.boundaryMesh().findPatchID("walls");
        tp.ref().boundaryFieldRef()[patchi][2] = r.value;
        if (r.refused)
        {
            EXPECT_FATAL
            (
                fieldChecks::requireFinite(tp()),
                "Value " + r.text + " of field p in face 2 of patch walls",
                "0/p"
            );
        }
        else
        {
            fieldChecks::requireFinite(tp());
        }
    }
}


TEST(fieldChecks, boundFractionClipsOrRefuses)
{
    unitTest::testCase tc("boundFraction");
    tc.box(3, 2, 1, vector(1, 1, 0.1));
    const fvMesh& mesh = tc.mesh();
    const scalar V = gSum(mesh.V())/mesh.nCells();

    // Within the tolerance: clipped, the volume change logged
    {
        auto ta = uniformField<scalar>(mesh, "alpha.liquid", 0.5);
        volScalarField& alpha = ta.ref();
        alpha.primitiveFieldRef()[1] = 1 + 4e-7;
        alpha.primitiveFieldRef()[3] = -2e-7;
        alpha.correctBoundaryConditions();

        ::testing::internal::CaptureStdout();
        const bool clipped = fieldChecks::boundFraction(alpha);
        const std::string log = ::testing::internal::GetCapturedStdout();

        EXPECT_TRUE(clipped);
        EXPECT_EQ(alpha[1], 1);
        EXPECT_EQ(alpha[3], 0);
        EXPECT_EQ(alpha[0], 0.5);
        EXPECT_NE(log.find("Clipped alpha.liquid to [0, 1] in 2 cells"),
                  std::string::npos) << log;
        const std::string::size_type at = log.find("(change ");
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_NEAR(std::stod(log.substr(at + 8)), -2e-7*V, 1e-9*V) << log;
        EXPECT_FALSE(fieldChecks::boundFraction(alpha));
    }

    // Beyond it: refused, the value furthest outside named
    {
        auto ta = uniformField<scalar>(mesh, "alpha.liquid", 0.5);
        volScalarField& alpha = ta.ref();
        alpha.primitiveFieldRef()[2] = 1 + 2e-6;
        alpha.primitiveFieldRef()[5] = -0.5;
        EXPECT_FATAL
        (
            fieldChecks::boundFraction(alpha),
            "Value -0.5 of the phase fraction alpha.liquid in cell 5",
            "outside [0, 1]",
            "0/alpha.liquid"
        );
    }
}


// ************************************************************************* //
