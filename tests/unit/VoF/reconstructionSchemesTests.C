/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Reconstruction schemes: selection by the solver entry's
    "reconstructionScheme" (default with its warning, log line, unknown
    names), names of the registered object and fields (grouped with the
    phase; own names for a second object on the mesh), label reserve, the
    once-per-step update rule, the interface-cell bands of isoAlpha and
    gradAlpha.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "reconstructionCase.H"
#include "isoAlpha.H"
#include "gradAlpha.H"
#include "plicRDF.H"
#include "subCycleTime.H"

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- Output of a statement on standard output and standard error
template<class Statement>
std::string captured(const Statement& statement)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    statement();
    std::string out = ::testing::internal::GetCapturedStdout();
    out += ::testing::internal::GetCapturedStderr();
    return out;
}

} // End anonymous namespace


TEST(reconstructionSchemes, selectionDefaultAndUnknownNames)
{
    testCase tc("reconSelect");
    fvMesh& mesh = unitBoxMesh(tc, meshKind::hex, 4, true);
    reconstructionFields fields(mesh);

    autoPtr<reconstructionSchemes> surf;
    const std::string log = captured
    (
        [&]() { surf = fields.select(solverEntry("nAlphaCorr 1;")); }
    );
    EXPECT_TRUE
    (
        containsAll
        (
            log,
            {
                "Entry 'reconstructionScheme' not found in dictionary ",
                "solvers::alpha.water\"\nusing default",
                "Selecting reconstructionScheme: isoAlpha"
            }
        )
    );
    EXPECT_EQ(surf->type(), "isoAlpha");
    surf.clear();

    for (const word& name : {"gradAlpha", "isoAlpha"})
    {
        const std::string log = captured
        (
            [&]()
            {
                surf = fields.select
                (
                    solverEntry("reconstructionScheme " + name + ";")
                );
            }
        );
        EXPECT_EQ(surf->type(), name);
        EXPECT_NE(log.find("Selecting reconstructionScheme: " + name), std::string::npos);
        EXPECT_EQ(log.find("not found"), std::string::npos) << log;
        surf.clear();
    }

    EXPECT_FATAL
    (
        fields.select(solverEntry("reconstructionScheme isoalpha;")),
        "Unknown reconstructionSchemes type isoalpha",
        "Valid  reconstructionSchemess are :",
        "areaFractionReconstruction gradAlpha isoAlpha isoSurface plicRDF"
    );
    EXPECT_FATAL
    (
        fields.select(solverEntry("reconstructionScheme (isoAlpha);"))
    );
}


TEST(reconstructionSchemes, registeredNamesAndLabelReserve)
{
    testCase tc("reconNames");
    fvMesh& mesh = unitBoxMesh(tc, meshKind::hex, 10, true);

    struct nameCase
    {
        word alphaName;
        word normal;
        word centre;
    };
    for
    (
        const nameCase& c :
        {
            nameCase{"alpha.water", "interfaceNormal.water",
                "interfaceCentre.water"},
            nameCase{"alpha1", "interfaceNormal", "interfaceCentre"}
        }
    )
    {
        reconstructionFields fields(mesh, c.alphaName);
        const dictionary dict(solverEntry("reconstructionScheme gradAlpha;"));
        ::testing::internal::CaptureStdout();
        autoPtr<reconstructionSchemes> first(fields.select(dict));
        autoPtr<reconstructionSchemes> second
        (
            new reconstruction::isoAlpha
            (
                fields.alpha(), fields.phi(), fields.U(), dict
            )
        );
        ::testing::internal::GetCapturedStdout();

        // Look-ups by the plain names find the first object
        EXPECT_EQ(first->name(), "reconstructionScheme");
        EXPECT_EQ
        (
            &mesh.lookupObject<reconstructionSchemes>("reconstructionScheme"),
            first.get()
        );
        EXPECT_EQ(first->normal().name(), c.normal);
        EXPECT_EQ(first->centre().name(), c.centre);
        EXPECT_EQ(first->normal().writeOpt(), IOobject::AUTO_WRITE);
        EXPECT_EQ(first->normal().dimensions(), dimArea);
        EXPECT_EQ(first->centre().dimensions(), dimLength);

        // The second object is registered under names of its own
        EXPECT_EQ(second->name(), "reconstructionScheme_isoAlpha");
        EXPECT_EQ
        (
            &mesh.lookupObject<reconstructionSchemes>(second->name()),
            second.get()
        );
        EXPECT_EQ
        (
            &mesh.lookupObject<volVectorField>(second->normal().name()),
            &second->normal()
        );
        EXPECT_EQ
        (
            second->normal().name(),
            IOobject::groupName
            (
                "interfaceNormal_isoAlpha",
                fields.alpha().group()
            )
        );
        EXPECT_EQ(second->normal().writeOpt(), IOobject::NO_WRITE);
        EXPECT_EQ
        (
            &mesh.lookupObject<volVectorField>(c.normal),
            &first->normal()
        );

        // 100 cells reserve 64 labels
        EXPECT_EQ(first->interfaceLabels().capacity(), 64);
    }

    // 1000 cells reserve 200, 4 cells none
    for (const auto& nc : {std::pair<label, label>{10, 200}, {2, 0}})
    {
        testCase tc3("reconReserve");
        tc3.box(nc.first, nc.first, nc.first == 2 ? 1 : 10, vector::one);
        reconstructionFields fields(tc3.mesh());
        ::testing::internal::CaptureStdout();
        autoPtr<reconstructionSchemes> surf
        (
            fields.select(solverEntry("reconstructionScheme gradAlpha;"))
        );
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(surf->interfaceLabels().capacity(), nc.second);
    }
}


TEST(reconstructionSchemes, updateRuleOncePerStep)
{
    testCase tc("reconUpdate");
    fvMesh& mesh = unitBoxMesh(tc, meshKind::hex, 4, true);
    reconstructionFields fields(mesh);
    ::testing::internal::CaptureStdout();
    autoPtr<reconstructionSchemes> surf
    (
        fields.select(solverEntry("reconstructionScheme gradAlpha;"))
    );
    ::testing::internal::GetCapturedStdout();
    Time& runTime = tc.runTime();

    // The constructor's forced call used the current time index
    EXPECT_FALSE(surf->alreadyReconstructed(false));
    EXPECT_TRUE(surf->alreadyReconstructed(false));
    EXPECT_TRUE(surf->alreadyReconstructed(false));
    EXPECT_FALSE(surf->alreadyReconstructed(true));
    EXPECT_FALSE(surf->alreadyReconstructed(false));
    EXPECT_TRUE(surf->alreadyReconstructed(false));

    ++runTime;
    EXPECT_FALSE(surf->alreadyReconstructed(false));
    EXPECT_FALSE(surf->alreadyReconstructed(false));
    EXPECT_TRUE(surf->alreadyReconstructed(false));

    ++runTime;
    EXPECT_FALSE(surf->alreadyReconstructed(false));
    {
        // Every call computes while sub-cycling, the counter stays
        subCycleTime subCycle(runTime, 2);
        EXPECT_FALSE(surf->alreadyReconstructed(false));
        EXPECT_FALSE(surf->alreadyReconstructed(false));
    }
    EXPECT_FALSE(surf->alreadyReconstructed(false));
    EXPECT_TRUE(surf->alreadyReconstructed(false));

    // Sub-steps number beyond the outer index; back in the outer steps the
    // first two unforced calls of a step compute again
    {
        subCycleTime subCycle(runTime, 3);
        for (label i = 0; i < 3; ++i)
        {
            ++subCycle;
            EXPECT_FALSE(surf->alreadyReconstructed(false));
        }
    }
    ++runTime;
    EXPECT_FALSE(surf->alreadyReconstructed(false));
    EXPECT_FALSE(surf->alreadyReconstructed(false));
    EXPECT_TRUE(surf->alreadyReconstructed(false));
}


TEST(reconstructionSchemes, interfaceCellBands)
{
    testCase tc("reconBands");
    fvMesh& mesh = unitBoxMesh(tc, meshKind::hex, 4, true);
    reconstructionFields fields(mesh);
    volScalarField& alpha = fields.alpha();

    // Values around the band edges; a uniform 0.5 around cell 5
    alpha = dimensionedScalar("half", dimless, 0.5);
    alpha[0] = 1e-8;
    alpha[1] = 1.1e-8;
    alpha[2] = 1 - 1e-8;
    alpha[3] = 0;
    alpha.correctBoundaryConditions();

    for (const word& name : {"isoAlpha", "gradAlpha"})
    {
        ::testing::internal::CaptureStdout();
        autoPtr<reconstructionSchemes> surf
        (
            fields.select(solverEntry("reconstructionScheme " + name + ";"))
        );
        ::testing::internal::GetCapturedStdout();
        const DynamicField<label>& labels = surf->interfaceLabels();
        EXPECT_EQ(labels.size(), mesh.nCells() - 3) << name;
        EXPECT_EQ(labels.find(0), -1) << name;
        EXPECT_NE(labels.find(1), -1) << name;
        EXPECT_EQ(labels.find(2), -1) << name;
        for (label i = 1; i < labels.size(); ++i)
        {
            EXPECT_LT(labels[i - 1], labels[i]);
        }

        // Cell 10 sits in a uniform 0.5 region: gradAlpha flags every
        // band cell; isoAlpha finds no iso-surface in it and lists it
        // without a flag and without an interface
        EXPECT_EQ(surf->interfaceCell()[10], name == "gradAlpha") << name;
        if (name == "isoAlpha")
        {
            EXPECT_EQ(surf->normal()[10], vector::zero);
            EXPECT_EQ(surf->centre()[10], vector::zero);
        }
        EXPECT_NE(labels.find(10), -1) << name;
    }
}


TEST(plicRDF, passLimitsAndResidualLog)
{
    testCase tc("plicPasses");
    fvMesh& mesh = unitBoxMesh(tc, meshKind::hex, 8, true);
    reconstructionFields fields(mesh);
    fields.setPlane(point(0.5, 0.47, 0.05), vector(0.3, 1, 0));
    label nBand = 0;
    for (const scalar a : fields.alpha())
    {
        nBand += (1e-8 < a && a < 1 - 1e-8);
    }
    ASSERT_GT(nBand, 8);

    // No passes would leave no interface at all: refused
    for (const std::string passes : {"0", "-1"})
    {
        EXPECT_FATAL
        (
            fields.select
            (
                solverEntry
                (
                    "reconstructionScheme plicRDF; iterations " + passes + ";"
                )
            ),
            "Invalid value " + passes + " of entry 'iterations'",
            "iterations must be >= 1",
            "solvers::alpha.water"
        );
    }

    // One pass: the initial and final residuals, "iterations = 0"
    {
        autoPtr<reconstructionSchemes> surf
        (
            fields.quietSelect("reconstructionScheme plicRDF; iterations 1;")
        );
        reconstruction::plicRDF::debug = 1;
        const std::string log = captured([&]() { surf->reconstruct(true); });
        reconstruction::plicRDF::debug = 0;
        EXPECT_TRUE
        (
            containsAll
            (
                log,
                {
                    "initial residual absolute = ",
                    "initial residual normalized = ",
                    "iterations = 0\n",
                    "final residual absolute = ",
                    "final residual normalized = "
                }
            )
        );
        EXPECT_GT(gMax(mag(surf->normal().primitiveField())), 0);
    }

    // No interface anywhere: passes 0 and 1 run, then the tolerances stop
    fields.alpha() = dimensionedScalar("one", dimless, 1);
    {
        autoPtr<reconstructionSchemes> surf
        (
            fields.quietSelect("reconstructionScheme plicRDF;")
        );
        surf->reconstruct(true);
        const auto& plic = refCast<const reconstruction::plicRDF>(surf());
        EXPECT_EQ(plic.lastIterations(), 1);
        EXPECT_EQ(surf->interfaceLabels().size(), 0);
    }
}


// ************************************************************************* //
