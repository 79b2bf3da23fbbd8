/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Constitutive laws: selection through the five constructor tables with
    the logged chain of sub-model selections, an unknown law, the solvent
    and polymer parts, the data layer, bad input and the cases of a law
    that needs the conformation tensor but has none.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "lawTestCase.H"
#include "OStringStream.H"
#include "IStringStream.H"

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- Positions of the lines in out, in order; -1 where a line is missing
//  or comes before the previous one
::testing::AssertionResult inOrder
(
    const std::string& out,
    const std::vector<std::string>& lines
)
{
    std::string::size_type pos = 0;
    for (const auto& line : lines)
    {
        const auto found = out.find(line, pos);
        if (found == std::string::npos)
        {
            return ::testing::AssertionFailure()
                << "missing or out of order: \"" << line << "\" in:\n" << out;
        }
        pos = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

const std::string selectLaw = "Selecting viscoelastic model ";
const std::string etaSLine = "Selecting viscosity model constantEta for etaS\n";
const std::string etaPLine = "Selecting viscosity model constantEta for etaP\n";
const std::string lambdaLine =
    "Selecting relaxation model constantLambda for lambda\n";
const std::string thermoLine = "Selecting thermo model isoThermal\n";
const std::string updating = "Updating polymer model \n";
const std::string calculating = "Calculating polymer data\n";

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Selection * * * * * * * * * * * * * * * //

TEST(viscoelasticModel, selectsEveryLawThroughEveryTableWithItsChain)
{
    lawCase lc("lawSelect", 2, 2, 1, vector(1, 1, 0.1), "empty");

    // Selection lines of each table after the law's own line
    const std::vector<std::vector<std::string>> chains
    {
        {},
        {etaSLine, etaPLine, lambdaLine, thermoLine},
        {etaSLine, updating, etaPLine, lambdaLine, calculating, thermoLine},
        {etaSLine, updating, etaPLine, lambdaLine, calculating, thermoLine},
        {updating, etaPLine, lambdaLine, calculating, thermoLine}
    };

    for (const auto& entry : allLaws())
    {
        const dictionary dict
        (
            lc.rheology(rheologyText(entry.type, entry.coeffs))
        );

        for (label table = 1; table <= 5; ++table)
        {
            SCOPED_TRACE
            (
                entry.type + " through table " + std::to_string(table)
            );

            autoPtr<viscoelasticModel> law;
            const std::string out =
                captured([&]() { law = lc.law(table, dict); });

            std::vector<std::string> lines{selectLaw + entry.type + "\n"};
            lines.insert
            (
                lines.end(),
                chains[table - 1].begin(),
                chains[table - 1].end()
            );
            EXPECT_TRUE(inOrder(out, lines));
            EXPECT_EQ(law->type(), entry.type);
            EXPECT_EQ(law->zeta().value(), 0);
            EXPECT_EQ(law->hasC(), table >= 4);
            EXPECT_EQ(law->nullC(), table < 4);
            if (table < 5)
            {
                EXPECT_EQ(law->rho().value(), 1000);
            }
            if (table == 1 || table == 5)
            {
                EXPECT_EQ(out.find(etaSLine), std::string::npos) << out;
            }
        }
    }
}


TEST(viscoelasticModel, unknownLawListsTheTableInOrder)
{
    lawCase lc("lawUnknown", 1, 1, 1, vector(1, 1, 1), "patch");
    const dictionary dict(lc.rheology(rheologyText("Maxwell", "")));

    // The names as the table holds them, in its own order
    const wordList toc
    (
        viscoelasticModel::dictionaryUPhiTauConstructorTablePtr_->toc()
    );
    EXPECT_EQ(toc.size(), 7);
    OStringStream os;
    os << toc;
    const std::string names(os.str());

    for (label table = 1; table <= 5; ++table)
    {
        EXPECT_FATAL
        (
            lc.law(table, dict),
            "Unknown viscoelasticModel type Maxwell\n\n"
            "Valid viscoelasticModel types are :\n",
            names
        );
    }
}


TEST(viscoelasticModel, unknownLawEndsTheRunWithExitStatus1)
{
    // No case needed: the type is looked up before anything is built
    IStringStream is("type Maxwell;");
    const dictionary dict(is);

    EXPECT_EXIT
    (
        {
            FatalIOError.dontThrowExceptions();
            viscoelasticModel::New("", dict);
        },
        ::testing::ExitedWithCode(1),
        "Unknown viscoelasticModel type Maxwell"
    );
}


// * * * * * * * * * * * * * Solvent and polymer  * * * * * * * * * * * * * //

TEST(viscoelasticModel, derivedPolymerFieldsAndOutsideSolvent)
{
    lawCase lc("lawParts", 2, 2, 1, vector(1, 1, 0.1), "empty");
    fluid f;
    f.lambda = 2;
    f.etaP = 3;
    const dictionary dict(lc.rheology(rheologyText("Oldroyd-B", "", f)));

    autoPtr<viscoelasticModel> law = lc.law(3, dict);
    EXPECT_NEAR(law->rLambda()[0], 0.5, 1e-14);
    EXPECT_NEAR(law->etaPByLambda()[0], 1.5, 1e-14);
    EXPECT_NEAR(law->lambdaByEtaP()[0], 2.0/3.0, 1e-14);
    EXPECT_NEAR(law->rLambda().boundaryField()[0][0], 0.5, 1e-14);
    EXPECT_TRUE(law->active());
    EXPECT_EQ(&law->etaSRef(), &law->etaS());
    EXPECT_NEAR(law->etaSRef()[0], 0.1, 1e-14);
    law.clear();

    // Table 5: the solvent part is inactive and the outside field serves
    autoPtr<viscoelasticModel> law5 = lc.law(5, dict);
    EXPECT_FALSE(law5->active());
    EXPECT_EQ(&law5->etaSRef(), lc.etaSExt.get());
    EXPECT_EQ(law5->rho().value(), 850);
    EXPECT_FALSE(law5->solventModel::read(dict));
    EXPECT_FATAL
    (
        law5->etaS(),
        "A null constructor was used for the solvent model."
    );
}


TEST(viscoelasticModel, replacedSubModelsKeepTheirFieldsRegistered)
{
    lawCase lc("lawReread", 2, 2, 1, vector(1, 1, 0.1), "empty");
    const dictionary dict(lc.rheology(rheologyText("Oldroyd-B", "")));
    autoPtr<viscoelasticModel> law = lc.law(3, dict);

    // Change every sub-model type and re-read
    std::string text = rheologyText("Oldroyd-B", "rho 900;");
    const std::string cross =
        "viscosityModel WhiteMetznerCross; WhiteMetznerCrossCoeffs "
        "{ k k [1 -1 -1 0 0 0 0] 0.5; n 0.6; eta0 eta0 [1 -1 -1 0 0 0 0] 2; }";
    const std::string crossLambda =
        "relaxationModel WhiteMetznerCross; WhiteMetznerCrossCoeffs "
        "{ lambda0 0.4; k 0.5; n 0.6; }";
    text.replace(text.find("rho rho [1 -3 0 0 0 0 0] 1000;"), 30, "");
    text.replace(text.find("viscosityModel constantEta;"), 27, cross);
    text.replace(text.find("relaxationModel constantLambda;"), 31, crossLambda);

    const dictionary changed(lc.rheology(text));
    const std::string out =
        captured([&]() { EXPECT_TRUE(law->read(changed)); });

    EXPECT_TRUE
    (
        inOrder
        (
            out,
            {
                "Changing solvent viscosity model:\n"
                "    constantEta to WhiteMetznerCross\n",
                "Updating solvent model WhiteMetznerCross\n",
                "Changing polymer models:\n"
                "    constantEta to constantEta\n"
                "    constantLambda to WhiteMetznerCross\n",
                "Updating polymer model \n",
                "Selecting relaxation model WhiteMetznerCross for lambda\n"
            }
        )
    );
    EXPECT_EQ(law->rho().value(), 900);

    // The registry holds the new models' fields, written at write times
    const fvMesh& mesh = lc.mesh();
    for (const word name : {"etaS", "etaP", "lambda"})
    {
        ASSERT_TRUE(mesh.foundObject<volScalarField>(name)) << name;
        EXPECT_EQ
        (
            mesh.lookupObject<volScalarField>(name).writeOpt(),
            IOobject::AUTO_WRITE
        ) << name;
    }
    EXPECT_EQ(&mesh.lookupObject<volScalarField>("etaS"), &law->etaS());
    EXPECT_EQ
    (
        &mesh.lookupObject<volScalarField>("lambda"),
        &law->lambda(false)
    );
    EXPECT_NEAR(law->lambda(false)[0], 0.4, 1e-5);
}


// * * * * * * * * * * * * * * * * Data layer * * * * * * * * * * * * * * * //

TEST(viscoelasticModel, coefficientFieldsAreStoredAndUpdatedInPlace)
{
    lawCase lc("lawData", 2, 2, 1, vector(1, 1, 0.1), "empty");
    const dictionary dict(lc.rheology(rheologyText("Oldroyd-B", "")));
    autoPtr<viscoelasticModel> law = lc.law(3, dict);

    const volTensorField Q(lc.uniformField<tensor>("Q", tensor::I));
    const volSymmTensorField L
    (
        lc.uniformField<symmTensor>("L", symmTensor::I)
    );

    const volVectorField& g1 = law->g(Q, L);
    const volVectorField& g2 = law->g(Q, L);
    EXPECT_EQ(&g1, &g2);
    EXPECT_EQ(g1.dimensions(), dimless);
    EXPECT_NEAR(mag(g1[0] - vector(2, -2, 0)), 0, 1e-12);
    EXPECT_NEAR(mag(g1.boundaryField()[0][0] - vector(2, -2, 0)), 0, 1e-12);

    const volVectorField& h = law->h();
    EXPECT_EQ(h.dimensions(), lc.tau->dimensions());
    EXPECT_NEAR(mag(h[0] - vector(-4, 4, 0)), 0, 1e-12);

    const volScalarField alpha1(lc.uniformField<scalar>("alpha1", 0.5));
    const volVectorField hw(law->h(alpha1));
    EXPECT_NEAR(mag(hw[0] - vector(-2, 2, 0)), 0, 1e-12);
    EXPECT_NEAR(mag(h[0] - vector(-4, 4, 0)), 0, 1e-12);
}


TEST(viscoelasticModel, coefficientFieldsKeepTheirValuesOnSymmetryPlanes)
{
    // g and h are coefficient triples, not geometric vectors: a symmetry
    // plane must not reflect them.  In a uniform state (C = I) every law
    // gives the same triple in every cell and on every patch face.
    lawCase lc("lawSymmetry", 2, 2, vector(1, 1, 0.1));
    const volTensorField Q(lc.uniformField<tensor>("Q", tensor::I));
    const volSymmTensorField L
    (
        lc.uniformField<symmTensor>("L", symmTensor::I)
    );
    const volScalarField alpha1(lc.uniformField<scalar>("alpha1", 0.5));

    // Every face value of the non-empty patches equals the cell value
    const auto expectUniform = [](const volVectorField& f, const char* what)
    {
        SCOPED_TRACE(what);
        const vector v = f[0];
        EXPECT_GT(mag(v.y()), 0);
        forAll(f.boundaryField(), patchi)
        {
            const fvPatchVectorField& pf = f.boundaryField()[patchi];
            SCOPED_TRACE(pf.patch().name());
            forAll(pf, facei)
            {
                EXPECT_LE(mag(pf[facei] - v), 1e-12*mag(v))
                    << "face " << facei << ": (" << pf[facei].x() << ' '
                    << pf[facei].y() << ' ' << pf[facei].z() << ')';
            }
        }
    };

    lc.makeC(symmTensor::I);
    for (const auto& entry : allLaws())
    {
        SCOPED_TRACE(entry.type);
        autoPtr<viscoelasticModel> law =
            lc.law(4, lc.rheology(rheologyText(entry.type, entry.coeffs)));

        expectUniform(law->g(Q, L), "g from C");
        expectUniform(law->h(), "h");
        expectUniform(law->h(alpha1), "h(alpha1)");

        // Pattern "standard": g from the eigen-decomposition
        law->clearHasC();
        expectUniform(law->g(Q, L), "g from the eigen-decomposition");
    }
}


// * * * * * * * * * * * * * * * * Bad input  * * * * * * * * * * * * * * * //

TEST(viscoelasticModel, missingCoefficientNamesDictionaryAndKey)
{
    lawCase lc("lawMissing", 1, 1, 1, vector(1, 1, 1), "patch");

    const std::vector<std::pair<std::string, std::string>> cases
    {
        {"FENE-P", "b"},
        {"SLPTT", "epsilon"},
        {"SEPTT", "epsilon"},
        {"PP-A", "lambdaS"},
        {"PP-A", "q"},
        {"PP-B", "q"},
        {"XPP-A", "lambdaS"},
        {"XPP-A", "q"},
        {"XPP-A", "alpha"}
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first + " without " + c.second);
        std::string coeffs;
        for (const auto& entry : allLaws())
        {
            if (entry.type == c.first)
            {
                coeffs = without(entry.coeffs, c.second);
            }
        }
        const dictionary dict(lc.rheology(rheologyText(c.first, coeffs)));
        EXPECT_FATAL
        (
            lc.law(3, dict),
            "Entry '" + c.second + "' not found",
            "viscoelasticProperties.rheology"
        );
    }

    // No density
    std::string text = rheologyText("Oldroyd-B", "");
    text.replace(text.find("rho rho [1 -3 0 0 0 0 0] 1000;"), 30, "");
    EXPECT_FATAL
    (
        lc.law(3, lc.rheology(text)),
        "Entry 'rho' not found",
        "viscoelasticProperties.rheology"
    );

    // A missing coefficient on re-reading
    const dictionary good
    (
        lc.rheology(rheologyText("PP-B", "lambdaS 0.2; q 3;"))
    );
    autoPtr<viscoelasticModel> law = lc.law(3, good);
    EXPECT_FATAL
    (
        law->read(lc.rheology(rheologyText("PP-B", "q 3;"))),
        "Entry 'lambdaS' not found",
        "viscoelasticProperties.rheology"
    );
}


TEST(viscoelasticModel, wrongDimensionsAreFatal)
{
    lawCase lc("lawDims", 1, 1, 1, vector(1, 1, 1), "patch");

    // (law, coefficients, the key with wrong dimensions)
    const std::vector<std::vector<std::string>> cases
    {
        {"FENE-P", "b b [0 0 1 0 0 0 0] 50;", "b"},
        {"SLPTT", "epsilon epsilon [0 0 1 0 0 0 0] 0.2;", "epsilon"},
        {"PP-A", "lambdaS lambdaS [0 0 0 0 0 0 0] 0.2; q 3;", "lambdaS"},
        {"PP-B", "lambdaS 0.2; q q [0 1 0 0 0 0 0] 3;", "q"},
        {"XPP-A", "lambdaS 0.2; q 3; alpha alpha [1 0 0 0 0 0 0] 0.1;", "alpha"}
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c[1]);
        const dictionary dict(lc.rheology(rheologyText(c[0], c[1])));
        EXPECT_FATAL
        (
            lc.law(3, dict),
            "provided do not match the expected dimensions",
            "Cannot read entry '" + c[2] + "'",
            "viscoelasticProperties.rheology"
        );
    }

    std::string text = rheologyText("Oldroyd-B", "");
    text.replace(text.find("[1 -3 0 0 0 0 0]"), 16, "[1 -2 0 0 0 0 0]");
    const dictionary dict(lc.rheology(text));
    EXPECT_FATAL
    (
        lc.law(3, dict),
        "provided do not match the expected dimensions",
        "Cannot read entry 'rho'",
        "viscoelasticProperties.rheology"
    );

    // In a run, wrong dimensions end it with exit status 1, not an abort
    const std::string style = ::testing::FLAGS_gtest_death_test_style;
    ::testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_EXIT
    (
        {
            FatalIOError.dontThrowExceptions();
            FatalError.dontThrowExceptions();
            lc.law(3, dict);
        },
        ::testing::ExitedWithCode(1),
        "Cannot read entry 'rho'"
    );
    ::testing::FLAGS_gtest_death_test_style = style;
}


TEST(viscoelasticModel, invalidCoefficientValuesAreFatal)
{
    lawCase lc("lawValues", 1, 1, 1, vector(1, 1, 1), "patch");

    struct badValue
    {
        std::string type, coeffs, key, required;
    };
    const std::vector<badValue> cases
    {
        {"FENE-P", "b 1;", "b", "greater than 1"},
        {"FENE-P", "b 0;", "b", "greater than 1"},
        {"FENE-P", "b -5;", "b", "greater than 1"},
        {"SLPTT", "epsilon -0.1;", "epsilon", "non-negative"},
        {"SEPTT", "epsilon -0.1;", "epsilon", "non-negative"},
        {"PP-A", "lambdaS 0; q 3;", "lambdaS", "positive"},
        {"PP-B", "lambdaS -0.2; q 3;", "lambdaS", "positive"},
        {"PP-A", "lambdaS 0.2; q 0;", "q", "positive"},
        {"XPP-A", "lambdaS 0.2; q 0; alpha 0.1;", "q", "positive"},
        {"XPP-A", "lambdaS 0; q 3; alpha 0.1;", "lambdaS", "positive"}
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type + ": " + c.coeffs);
        const dictionary dict(lc.rheology(rheologyText(c.type, c.coeffs)));
        EXPECT_FATAL
        (
            lc.law(3, dict),
            "Invalid value",
            "entry '" + c.key + "'",
            c.key + " must be " + c.required,
            "viscoelasticProperties.rheology"
        );
    }

    // Density
    std::string text = rheologyText("Oldroyd-B", "");
    text.replace(text.find("1000;"), 5, "0;");
    EXPECT_FATAL
    (
        lc.law(3, lc.rheology(text)),
        "entry 'rho'",
        "rho must be positive"
    );

    // A re-read value is checked as well
    {
        autoPtr<viscoelasticModel> law =
            lc.law(3, lc.rheology(rheologyText("FENE-P", "b 10;")));
        EXPECT_FATAL
        (
            law->read(lc.rheology(rheologyText("FENE-P", "b 0.5;"))),
            "entry 'b'",
            "b must be greater than 1"
        );
    }

    // Relaxation time of the polymer
    fluid f;
    f.lambda = -0.1;
    EXPECT_FATAL
    (
        lc.law(3, lc.rheology(rheologyText("Oldroyd-B", "", f))),
        "Non-positive relaxation time",
        "relaxationModel",
        "viscoelasticProperties.rheology.polymerProperties"
    );
}


// * * * * * * * * * * * * * Missing conformation * * * * * * * * * * * * * //

TEST(viscoelasticModel, conformationNeededButAbsentIsFatal)
{
    lawCase lc("lawNoC", 2, 2, 1, vector(1, 1, 0.1), "empty");

    const volTensorField Q(lc.uniformField<tensor>("Q", tensor::I));
    const volSymmTensorField L
    (
        lc.uniformField<symmTensor>("L", symmTensor(2, 0, 0, 1, 0, 1))
    );

    for (const auto& entry : allLaws())
    {
        SCOPED_TRACE(entry.type);
        const dictionary dict
        (
            lc.rheology(rheologyText(entry.type, entry.coeffs))
        );

        // With the flag set but no field behind the pointer: no crash
        autoPtr<viscoelasticModel> law = lc.law(4, dict);
        if (entry.type != "Oldroyd-B")
        {
            EXPECT_FATAL
            (
                law->g(Q, L),
                "needs the conformation tensor field",
                "has not created it yet"
            );
        }

        // Once the field exists it is read ...
        lc.makeC(symmTensor(2, 0, 0, 1, 0, 1));
        const vector gC = law->g(Q, L)[0];
        delete lc.CPtr;
        lc.CPtr = nullptr;

        // ... and once the flag is cleared, g comes from the
        // eigen-decomposition, with the same value
        law->clearHasC();
        EXPECT_LT(mag(law->g(Q, L)[0] - gC), 1e-12*mag(gC));
    }

    // FENE-P needs C for its stress function
    const dictionary dict(lc.rheology(rheologyText("FENE-P", "b 50;")));
    EXPECT_FATAL
    (
        lc.law(3, dict)->h(),
        "The FENE_P model is constructed with no reference to",
        "the conformation tensor. Try to construct the model",
        "using a different representation pattern."
    );
    EXPECT_FATAL(lc.law(4, dict)->h(), "has not created it yet");
}


// ************************************************************************* //
