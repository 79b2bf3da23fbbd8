/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    surfaceForces built from transportProperties: the models selected by
    name and by the older keys, the default delta function, the log lines
    and their order, the input errors (naming transportProperties, the key
    and the valid names), and the registered names when they are taken.

\*---------------------------------------------------------------------------*/

#include "forcesCase.H"
#include "fatalCheck.H"
#include "interfaceProperties.H"
#include "uniformDimensionedFields.H"

using namespace Foam;
using unitTest::forcesCase;

namespace
{

// Standard output of building the surface forces from body
std::string buildLog(forcesCase& fc, const std::string& body)
{
    ::testing::internal::CaptureStdout();
    fc.build(body);
    return ::testing::internal::GetCapturedStdout();
}

} // End anonymous namespace


TEST(surfaceForcesSelection, modelsByNameAndOlderKeys)
{
    struct selection
    {
        std::string body;
        word curvature;
        word acceleration;
        bool olderKeys;
    };

    const selection table[] =
    {
        {
            "surfaceTensionForceModel gradAlpha; sigma 0.07;\n"
            "accelerationForceModel gravity;",
            "gradAlpha", "gravity", false
        },
        {
            "curvatureModel constantCurvature; curv 4; sigma 0.07;\n"
            "accelerationModel gravity; deltaFunctionModel alphaCSF;",
            "constantCurvature", "gravity", true
        },
        {
            "curvatureModel gradAlpha; sigma 0.07;\n"
            "accelerationForceModel gravity;",
            "gradAlpha", "gravity", true
        },
    };

    for (const selection& s : table)
    {
        SCOPED_TRACE(s.body);
        forcesCase fc("selection", 2, 2, 1, vector(1, 1, 0.5));
        const std::string log = buildLog(fc, s.body);

        EXPECT_EQ(fc.forces->surfaceTensionModel().type(), s.curvature);
        EXPECT_EQ(fc.forces->accelerationModel().type(), s.acceleration);

        // One line each; the surface tension first; alphaCSF by default
        const auto st = log.find("Selecting surfaceTension model "
            + s.curvature + "\n");
        const auto delta = log.find("Selecting delta function model "
            "alphaCSF\n");
        const auto acc = log.find("Selecting acceleration model "
            + s.acceleration + "\n");
        ASSERT_NE(st, std::string::npos) << log;
        ASSERT_NE(delta, std::string::npos) << log;
        ASSERT_NE(acc, std::string::npos) << log;
        EXPECT_LT(st, acc) << log;
        EXPECT_EQ(log.find("Selecting surfaceTension", st + 1),
            std::string::npos) << log;
    }
}


TEST(surfaceForcesSelection, inputErrors)
{
    struct failure
    {
        std::string body;
        std::vector<std::string> fragments;
    };

    const std::string sigmaAcc =
        "sigma 0.07; accelerationForceModel gravity;";

    const failure table[] =
    {
        {
            sigmaAcc,
            {"Entry 'surfaceTensionForceModel' not found in dictionary"}
        },
        {
            "surfaceTensionForceModel curly; " + sigmaAcc,
            {
                "Unknown surfaceTensionForceModel type curly",
                "Valid surfaceTensionForceModel types :",
                "constantCurvature", "gradAlpha"
            }
        },
        {
            "surfaceTensionForceModel gradAlpha; sigma 0.07;",
            {"Entry 'accelerationForceModel' not found in dictionary"}
        },
        {
            "surfaceTensionForceModel gradAlpha; sigma 0.07;"
            " accelerationForceModel buoyancy;",
            {
                "Unknown accelerationForceModel type buoyancy",
                "Valid accelerationForceModel types :", "gravity"
            }
        },
        {
            "surfaceTensionForceModel gradAlpha; deltaFunctionModel sharp; "
          + sigmaAcc,
            {
                "Unknown deltaFunctionModel type sharp",
                "Valid deltaFunctionModel types :", "alphaCSF"
            }
        },
        {
            "surfaceTensionForceModel constantCurvature; " + sigmaAcc,
            {"Entry 'curv' not found in dictionary"}
        },
        {
            "surfaceTensionForceModel gradAlpha;"
            " accelerationForceModel gravity;",
            {"sigma"}
        },
    };

    for (const failure& f : table)
    {
        SCOPED_TRACE(f.body);
        forcesCase fc("selectionErrors", 1, 1, 1, vector(1, 1, 1));
        bool raised = false;
        std::string text;
        ::testing::internal::CaptureStdout();
        try
        {
            fc.build(f.body);
        }
        catch (const Foam::error& err)
        {
            raised = true;
            text = unitTest::errorText(err);
        }
        const std::string out = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(raised) << out;

        EXPECT_NE(text.find("transportProperties"), std::string::npos)
            << text;
        for (const std::string& fragment : f.fragments)
        {
            EXPECT_NE(text.find(fragment), std::string::npos)
                << "missing \"" << fragment << "\" in:\n" << text;
        }
        // Valid curvature models listed in sorted order
        if (text.find("Valid surfaceTensionForceModel") != std::string::npos)
        {
            EXPECT_LT(text.find("constantCurvature"), text.find("gradAlpha"))
                << text;
        }
    }

    // No sub-dictionary surfaceForces at all
    forcesCase fc("noSurfaceForces", 1, 1, 1, vector(1, 1, 1));
    fc.makeAlpha([](const vector&) { return 0.0; });
    fc.makeFlow();
    fc.tc.writeDict("constant/transportProperties", "sigma 0.07;\n");
    IOdictionary transport
    (
        IOobject
        (
            "transportProperties",
            fc.tc.runTime().constant(),
            fc.mesh(),
            IOobject::MUST_READ
        )
    );
    EXPECT_FATAL
    (
        surfaceForces(*fc.alpha, *fc.phi, *fc.U, transport),
        "surfaceForces",
        "transportProperties"
    );
}


TEST(surfaceForcesSelection, baseOperationsNotImplemented)
{
    forcesCase fc("notImplemented", 1, 1, 1, vector(1, 1, 1));
    volScalarField& alpha = fc.makeAlpha([](const vector&) { return 0.0; });
    deltaFunctionModel base("none", dictionary(), alpha);
    EXPECT_FATAL
    (
        base.calculateDeltaFunction(),
        "Not implemented",
        "deltaFunctionModel::calculateDeltaFunction"
    );
}


// A name taken by another object gives ours a name of its own: a second
// surface-forces object, a solver's own gh, ghf and hRef, and OpenFOAM's
// interfaceProperties on the same phase fraction
TEST(surfaceForcesSelection, takenNamesGetOwnNames)
{
    forcesCase fc("takenNames", 2, 4, 1, vector(1, 4, 0.5));
    fc.hRef(2);
    fvMesh& mesh = fc.mesh();
    volScalarField& alpha =
        fc.makeAlpha([](const vector& x) { return x.y() < 2 ? 1.0 : 0.0; });
    fc.makeFlow();

    // A solver's fields under the names gravity would take
    auto& solverGh = regIOobject::store
    (
        new volScalarField
        (
            IOobject("gh", "0", mesh),
            mesh,
            dimensionedScalar("v", dimArea/sqr(dimTime), 7)
        )
    );
    auto& solverGhf = regIOobject::store
    (
        new surfaceScalarField
        (
            IOobject("ghf", "0", mesh),
            mesh,
            dimensionedScalar("v", dimArea/sqr(dimTime), 7)
        )
    );
    auto& solverHRef = regIOobject::store
    (
        new uniformDimensionedScalarField
        (
            IOobject("hRef", "constant", mesh),
            dimensionedScalar("v", dimLength, 5)
        )
    );

    const std::string log = [&]()
    {
        ::testing::internal::CaptureStdout();
        fc.build(unitTest::forcesDict("gradAlpha"));
        return ::testing::internal::GetCapturedStdout();
    }();
    EXPECT_NE(log.find("Registering surfaceForces:gh in"), std::string::npos)
        << log;

    surfaceForces& first = *fc.forces;
    const accelerationForceModel& acc = first.accelerationModel();
    EXPECT_EQ(acc.gh().name(), "surfaceForces:gh");
    EXPECT_EQ(acc.ghf().name(), "surfaceForces:ghf");
    EXPECT_EQ(&mesh.lookupObject<volScalarField>("gh"), &solverGh);
    EXPECT_EQ(&mesh.lookupObject<surfaceScalarField>("ghf"), &solverGhf);
    EXPECT_EQ
    (
        &mesh.lookupObject<uniformDimensionedScalarField>("hRef"),
        &solverHRef
    );

    // Ours registered, with hRef read from the file constant/hRef
    EXPECT_EQ(&mesh.lookupObject<volScalarField>(acc.gh().name()), &acc.gh());
    const auto& ourHRef = mesh.lookupObject<uniformDimensionedScalarField>
    (
        "surfaceForces:hRef"
    );
    EXPECT_EQ(ourHRef.value(), 2);
    const scalar yc = mesh.C()[0].y();
    EXPECT_NEAR(acc.gh()[0], -9.81*(yc - 2), 1e-12);

    // OpenFOAM's interface properties take "nHatf"; ours stay apart
    dictionary ipDict;
    ipDict.add("sigma", 0.07);
    IOdictionary ipProps
    (
        IOobject
        (
            "ipProperties", "constant", mesh,
            IOobject::NO_READ, IOobject::NO_WRITE, false
        ),
        ipDict
    );
    interfaceProperties ip(alpha, *fc.U, ipProps);

    // A second surface-forces object on the same case
    surfaceForces second(alpha, *fc.phi, *fc.U, *fc.transport);
    const surfaceTensionForceModel& st1 = first.surfaceTensionModel();
    const surfaceTensionForceModel& st2 = second.surfaceTensionModel();

    EXPECT_EQ(st1.K().name(), "K_");
    EXPECT_EQ(st2.K().name(), "surfaceForces:K_");
    EXPECT_EQ(st2.Kf().name(), "surfaceForces:Kf_");
    EXPECT_EQ(st2.nHatf().name(), "surfaceForces:nHatf_");
    EXPECT_EQ(st2.deltaFunction().name(), "surfaceForces:deltaFunction_");
    EXPECT_EQ
    (
        second.accelerationModel().gh().name(),
        "surfaceForces:gh:2"
    );

    for (const surfaceTensionForceModel* st : {&st1, &st2})
    {
        EXPECT_EQ(&mesh.lookupObject<volScalarField>(st->K().name()),
            &st->K());
        EXPECT_EQ(&mesh.lookupObject<surfaceScalarField>(st->Kf().name()),
            &st->Kf());
        EXPECT_EQ
        (
            &mesh.lookupObject<surfaceScalarField>(st->nHatf().name()),
            &st->nHatf()
        );
        EXPECT_EQ
        (
            &mesh.lookupObject<surfaceScalarField>
            (
                st->deltaFunction().name()
            ),
            &st->deltaFunction()
        );
    }
    EXPECT_EQ(&mesh.lookupObject<surfaceScalarField>("nHatf"), &ip.nHatf());
}


// ************************************************************************* //
