/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The gravity model: gh and ghf at cell centres, face centres and
    boundary faces against g & (x - x_ref) with and without constant/hRef,
    for gravity along either sign of an axis and for zero gravity; the face
    force -ghf*snGrad(rho) on two layers of fluid; files g and hRef of
    other dimensions refused.

\*---------------------------------------------------------------------------*/

#include "forcesCase.H"
#include "fatalCheck.H"
#include "zeroGradientFvPatchFields.H"

using namespace Foam;
using unitTest::forcesCase;

TEST(gravity, potentialAgainstClosedForm)
{
    struct potential
    {
        vector g;
        bool withHRef;
        scalar hRef;
        std::function<scalar(const vector&)> gh;
    };

    const potential table[] =
    {
        {vector(0, -9.81, 0), true, 2, [](const vector& x)
            { return -9.81*(x.y() - 2); }},
        {vector(0, -9.81, 0), false, 0, [](const vector& x)
            { return -9.81*x.y(); }},
        {vector(0, 9.81, 0), true, 2, [](const vector& x)
            { return 9.81*(x.y() - 2); }},
        {vector(-3, 0, 0), true, 0.5, [](const vector& x)
            { return -3*(x.x() - 0.5); }},
        {vector(0, 0, 0), true, 2, [](const vector&)
            { return 0.0; }},
    };

    for (const potential& p : table)
    {
        SCOPED_TRACE("g = " + std::to_string(p.g.x()) + " "
            + std::to_string(p.g.y()) + " hRef " + std::to_string(p.hRef));
        forcesCase fc("gravity", 2, 4, 2, vector(1, 4, 2), "patch");
        fc.gravity(p.g);
        if (p.withHRef)
        {
            fc.hRef(p.hRef);
        }
        ::testing::internal::CaptureStdout();
        const accelerationForceModel& acc = fc.build().accelerationModel();
        ::testing::internal::GetCapturedStdout();

        const fvMesh& mesh = fc.mesh();
        const volScalarField& gh = acc.gh();
        const surfaceScalarField& ghf = acc.ghf();
        EXPECT_EQ(gh.dimensions(), dimArea/sqr(dimTime));
        EXPECT_EQ(ghf.dimensions(), dimArea/sqr(dimTime));

        scalar err = 0;
        forAll(gh, celli)
        {
            err = max(err, mag(gh[celli] - p.gh(mesh.C()[celli])));
        }
        forAll(ghf, facei)
        {
            err = max(err, mag(ghf[facei] - p.gh(mesh.Cf()[facei])));
        }
        forAll(mesh.boundary(), patchi)
        {
            const vectorField& Cf = mesh.boundary()[patchi].Cf();
            forAll(Cf, facei)
            {
                const scalar exact = p.gh(Cf[facei]);
                err = max(err, mag(gh.boundaryField()[patchi][facei] - exact));
                err = max(err, mag(ghf.boundaryField()[patchi][facei] - exact));
            }
        }
        EXPECT_LT(err, 1e-12);
    }
}


// Water (1000 kg/m^3) below y = 2, air (1 kg/m^3) above, cells of 1 m: the
// force is non-zero only on the faces at y = 2, where
// -ghf*snGrad(rho) = -(-9.81*2)*(1 - 1000)/1
TEST(gravity, faceForceOnTwoLayers)
{
    forcesCase fc("gravityForce", 2, 4, 1, vector(2, 4, 1));
    ::testing::internal::CaptureStdout();
    surfaceForces& sf = fc.build();
    ::testing::internal::GetCapturedStdout();
    const fvMesh& mesh = fc.mesh();

    EXPECT_FATAL(sf.accelerationForce(), "rho");

    volScalarField rho
    (
        IOobject("rho", "0", mesh),
        mesh,
        dimensionedScalar("v", dimDensity, 1),
        zeroGradientFvPatchScalarField::typeName
    );
    forAll(rho, celli)
    {
        rho[celli] = mesh.C()[celli].y() < 2 ? 1000 : 1;
    }
    rho.correctBoundaryConditions();

    const surfaceScalarField F(sf.accelerationForce());
    EXPECT_EQ(F.dimensions(), dimDensity*dimAcceleration);

    label nJump = 0;
    forAll(F, facei)
    {
        if (mag(mesh.Cf()[facei].y() - 2) < 1e-12)
        {
            ++nJump;
            EXPECT_NEAR(F[facei], -19600.38, 1e-9);
        }
        else
        {
            EXPECT_EQ(F[facei], 0);
        }
    }
    EXPECT_EQ(nJump, 2);
    for (const fvsPatchScalarField& pf : F.boundaryField())
    {
        for (const scalar v : pf)
        {
            EXPECT_EQ(v, 0);
        }
    }
}


// OpenFOAM takes the value of g and hRef whatever their dimensions: the
// model refuses other dimensions than those of an acceleration and a length
TEST(gravity, filesOfOtherDimensionsAreInputErrors)
{
    struct file
    {
        const char* name;
        const char* cls;
        const char* body;
        const char* expected;
    };
    const file table[] =
    {
        {"g", "uniformDimensionedVectorField",
            "dimensions [0 1 -1 0 0 0 0];\nvalue (0 -9.81 0);\n",
            "expected [0 1 -2 0 0 0 0]"},
        {"hRef", "uniformDimensionedScalarField",
            "dimensions [0 0 1 0 0 0 0];\nvalue 2;\n",
            "expected [0 1 0 0 0 0 0]"},
    };

    for (const file& f : table)
    {
        SCOPED_TRACE(f.name);
        forcesCase fc("gravityDimensions", 2, 2, 1, vector(1, 1, 1));
        const std::string path = std::string("constant/") + f.name;
        fc.tc.write(path, unitTest::foamFile(f.cls, f.name, f.body));
        ::testing::internal::CaptureStdout();
        EXPECT_FATAL(fc.build(), path, "'dimensions'", f.expected);
        ::testing::internal::GetCapturedStdout();
    }
}


// ************************************************************************* //
