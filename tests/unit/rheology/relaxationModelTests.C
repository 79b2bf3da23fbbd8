/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Relaxation-time models: selection by name through the three selectors,
    unknown and missing type words (and the exit of a real run), the base
    operations (dimension check, stabilisation floor, strain rate of exact
    linear fields), the constant model's field, guards and re-reading, and
    the life cycle of the White-Metzner fields.  Law values are checked in
    propertyLawTests.C.

\*---------------------------------------------------------------------------*/

#include "fatalCheck.H"
#include "propertyModelCase.H"
#include "relaxationModel.H"

#include <map>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

std::string relaxationDict(const word& type, const std::string& coeffs)
{
    return
        "relaxationModel " + type + ";\n"
      + type + "Coeffs\n{\n" + coeffs + "\n}\n";
}

const std::map<word, std::string> validCoeffs
{
    {"constantLambda", "lambda 0.5;"},
    {"WhiteMetznerCross", "lambda0 2; k 1; n 0.5;"},
    {"WhiteMetznerCarreauYasuda", "lambda0 2; k 1; n 0.5; a 2;"}
};

dictionary polymerProperties(const word& type, const std::string& coeffs)
{
    return parseDict(relaxationDict(type, coeffs), "polymerProperties");
}


// Exposes the base's protected operations
class relaxationProbe
:
    public relaxationModel
{
public:

    relaxationProbe(const volVectorField& U, const surfaceScalarField& phi)
    :
        relaxationModel("probe", dictionary(), U, phi, "lambdaProbe")
    {}

    const lambdaType& lambda() const
    {
        return *lambdaPtr_;
    }

    const lambdaType& lambda(const bool&) const
    {
        return *lambdaPtr_;
    }

    using relaxationModel::checkDimensions;
    using relaxationModel::makeLambdaPtr;
    using relaxationModel::strainRate;
};

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Selection * * * * * * * * * * * * * * * //

TEST(relaxationModel, selectsEveryTypeThroughEachSelector)
{
    flowCase fc("relaxSelect");
    fc.setShear(1);

    for (const auto& c : validCoeffs)
    {
        const word& type = c.first;
        const dictionary dict = polymerProperties(type, c.second);
        const std::string line = "Selecting relaxation model " + type;
        autoPtr<relaxationModel> model;

        std::string out =
            captureStdout([&]() { model = relaxationModel::New(type, dict); });
        EXPECT_EQ(out.find(line + "\n"), 0u) << out;
        EXPECT_EQ(model->type(), type);
        EXPECT_EQ(model->name(), type);
        model.clear();

        out = captureStdout
        (
            [&]() { model = relaxationModel::New(type, dict, *fc.U, *fc.phi); }
        );
        EXPECT_EQ(out.find(line + "\n"), 0u) << out;
        EXPECT_EQ(model->type(), type);
        model->correct();
        EXPECT_EQ(model->lambda().name(), "lambda");
        model.clear();

        out = captureStdout
        (
            [&]()
            {
                model = relaxationModel::New
                (
                    type, dict, *fc.U, *fc.phi, "lambdaP1"
                );
            }
        );
        EXPECT_EQ(out.find(line + " for lambdaP1\n"), 0u) << out;
        EXPECT_EQ(model->type(), type);
        model->correct();
        EXPECT_EQ(model->lambda().name(), "lambdaP1");
        model.clear();
    }
}


TEST(relaxationModel, unknownTypeListsSortedNames)
{
    flowCase fc("relaxUnknown");
    fc.setShear(1);
    const dictionary dict = polymerProperties("foo", "");
    const char* origin =
        "relaxationModel::New(const volVectorField&, "
        "const surfaceScalarField&)";
    const char* list =
        "Valid  relaxation models are : \n"
        "3(WhiteMetznerCarreauYasuda WhiteMetznerCross constantLambda)";

    EXPECT_FATAL
    (
        relaxationModel::New("foo", dict),
        "Unknown relaxation model type foo\n\n", list, origin,
        "polymerProperties"
    );
    EXPECT_FATAL
    (
        relaxationModel::New("foo", dict, *fc.U, *fc.phi),
        "Unknown relaxation model type foo\n\n", list, origin,
        "polymerProperties"
    );
    EXPECT_FATAL
    (
        relaxationModel::New("foo", dict, *fc.U, *fc.phi, "lambdaP1"),
        "Unknown relaxation model type foo\n\n", list, origin,
        "polymerProperties"
    );
}


TEST(relaxationModel, missingTypeWordNamesKeyAndDictionary)
{
    flowCase fc("relaxMissing");
    fc.setShear(1);
    const dictionary dict = parseDict("other 1;", "polymerProperties");

    EXPECT_FATAL
    (
        relaxationModel::New("x", dict, *fc.U, *fc.phi, "lambda"),
        "relaxationModel", "polymerProperties"
    );
}


TEST(relaxationModel, unknownTypeEndsTheRunWithoutWriting)
{
    flowCase fc("relaxExit");
    fc.setShear(1);
    const dictionary dict = polymerProperties("foo", "");
    const fileNameList before = filesBelow(fc.tc.dir());

    // Fork without re-running the test body, so that the child works on
    // this very case directory
    const std::string style = ::testing::FLAGS_gtest_death_test_style;
    ::testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_EXIT
    (
        {
            FatalIOError.dontThrowExceptions();
            relaxationModel::New("foo", dict, *fc.U, *fc.phi, "lambda");
        },
        ::testing::ExitedWithCode(1),
        "Unknown relaxation model type foo"
    );
    ::testing::FLAGS_gtest_death_test_style = style;

    EXPECT_EQ(filesBelow(fc.tc.dir()), before);
}


// * * * * * * * * * * * * * * Base operations * * * * * * * * * * * * * * //

TEST(relaxationModel, checkDimensionsWarnsOnAnythingButTime)
{
    flowCase fc("relaxDims");
    fc.setShear(1);
    relaxationProbe probe(*fc.U, *fc.phi);

    bool ok = false;
    std::string out = captureStdout
    (
        [&]()
        {
            ok = probe.checkDimensions(dimensionedScalar("c", dimTime, 1));
        }
    );
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, "");

    out = captureStdout
    (
        [&]()
        {
            ok = probe.checkDimensions
            (
                dimensionedScalar("c", dimensionSet(1, -1, -1, 0, 0, 0, 0), 1)
            );
        }
    );
    EXPECT_FALSE(ok);
    EXPECT_TRUE
    (
        containsAll
        (
            out,
            {
                "Foam::relaxationModel::checkDimensions",
                "(const Foam::dimensionedScalar&)\n\n",
                "    c has wrong dimensions!\n",
                "    c dimensions are: [1 -1 -1 0 0 0 0]\n",
                "    c dimensions should be: [0 0 1 0 0 0 0]"
            }
        )
    );
}


TEST(relaxationModel, strainRateOfLinearFieldsIsExact)
{
    // 3-D box, so that uniaxial extension has all three components
    flowCase fc("relaxStrain", 3, 4, 5, vector(1, 2, 3), "patch");
    const scalar gammaDot = 2.5;
    const scalar epsDot = 0.8;

    struct flowCaseData
    {
        std::function<vector(const vector&)> u;
        scalar expected;
    };
    const flowCaseData flows[] =
    {
        {
            [=](const vector& x) { return vector(gammaDot*x.y(), 0, 0); },
            gammaDot
        },
        {
            [=](const vector& x)
            {
                return vector(epsDot*x.x(), -epsDot*x.y()/2, -epsDot*x.z()/2);
            },
            std::sqrt(3.0)*epsDot
        }
    };

    for (const flowCaseData& flow : flows)
    {
        fc.setU(flow.u);
        relaxationProbe probe(*fc.U, *fc.phi);
        const tmp<volScalarField> tg = probe.strainRate();

        EXPECT_EQ(tg().dimensions(), dimless/dimTime);
        scalar worst = 0;
        forAll(tg(), celli)
        {
            worst = max(worst, relDiff(tg()[celli], flow.expected));
        }
        EXPECT_LT(worst, 1e-12) << "expected " << flow.expected;
        std::cout << "strain rate " << flow.expected << ": largest relative"
            << " difference over " << tg().size() << " cells " << worst
            << std::endl;
    }
}


TEST(relaxationModel, stabilisedWhiteMetznerFieldIsFlooredAt1em15)
{
    flowCase fc("relaxFloor");
    fc.setShear(1);
    autoPtr<relaxationModel> model = relaxationModel::New
    (
        "WhiteMetznerCross",
        polymerProperties
        (
            "WhiteMetznerCross", validCoeffs.at("WhiteMetznerCross")
        ),
        *fc.U, *fc.phi, "lambdaP1"
    );

    EXPECT_FATAL
    (
        model->lambda(),
        "    lambdaPtr_ is empty! Need to correct() relaxation time."
    );
    EXPECT_FATAL
    (
        model->lambda(true),
        "    lambdaPtr_ is empty! Need to correct() lambda."
    );

    // Replacing before the first correct() adopts the argument, name and all
    volScalarField given
    (
        IOobject("lambdaGiven", fc.tc.runTime().timeName(), fc.mesh()),
        fc.mesh(),
        dimensionedScalar("lambda", dimTime, 1)
    );
    const scalar values[4] = {0, -1, 2e-15, 3};
    const scalar floored[4] = {1e-15, 1e-15, 2e-15, 3};
    for (label i = 0; i < 4; ++i)
    {
        given[i] = values[i];
    }
    model->replaceLambda(given);
    EXPECT_EQ(model->lambda().name(), "lambdaGiven");

    const volScalarField& lambda = model->lambda(true);
    for (label i = 0; i < 4; ++i)
    {
        EXPECT_EQ(lambda[i], floored[i]);
    }

    // correct() overwrites the values with the law: 2/(1 + 1^0.5)
    model->correct();
    EXPECT_DOUBLE_EQ(model->lambda()[0], 1.0);
}


TEST(relaxationModel, withoutVelocityTheFieldIsAnOrderlyError)
{
    for (const auto& c : validCoeffs)
    {
        autoPtr<relaxationModel> model = relaxationModel::New
        (
            c.first, polymerProperties(c.first, c.second)
        );
        if (c.first == "constantLambda")
        {
            EXPECT_FATAL(model->lambda(), "built without velocity");
        }
        else
        {
            EXPECT_FATAL(model->correct(), "No reference to velocity");
            EXPECT_FATAL(model->lambda(), "lambdaPtr_ is empty!");
        }
    }
}


// * * * * * * * * * * * * * Constant relaxation time * * * * * * * * * * * //

TEST(constantLambda, uniformFieldGrowsBy1em15PerStabilisedAccess)
{
    flowCase fc("constLambda");
    fc.setShear(1);
    autoPtr<relaxationModel> model = relaxationModel::New
    (
        "constantLambda", polymerProperties("constantLambda", "lambda 0.5;"),
        *fc.U, *fc.phi, "lambdaP1"
    );

    const volScalarField& lambda = model->lambda();
    EXPECT_EQ(lambda.dimensions(), dimTime);
    EXPECT_EQ(gMin(lambda), 0.5);
    EXPECT_EQ(gMax(lambda), 0.5);

    model->lambda(true);
    model->lambda(true);
    model->lambda(true);
    const scalar expected = ((0.5 + 1e-15) + 1e-15) + 1e-15;
    forAll(lambda, celli)
    {
        EXPECT_EQ(lambda[celli], expected);
    }
    const fvPatchScalarField& walls =
        lambda.boundaryField()[fc.mesh().boundaryMesh().findPatchID("walls")];
    EXPECT_EQ(walls.type(), "zeroGradient");
    EXPECT_EQ(walls[0], expected);
}


TEST(constantLambda, tinyValuesAreReplacedWithAWarning)
{
    flowCase fc("constLambdaZero");
    fc.setShear(1);

    struct caseData
    {
        const char* coeff;
        bool warns;
        scalar field;
    };
    const caseData cases[] =
    {
        {"lambda 0;", true, 1e-15},
        {"lambda 1e-15;", false, 1e-15},
        {"lambda -0.1;", false, -0.1}
    };

    for (const caseData& c : cases)
    {
        autoPtr<relaxationModel> model;
        const std::string out = captureStdout
        (
            [&]()
            {
                model = relaxationModel::New
                (
                    "constantLambda",
                    polymerProperties("constantLambda", c.coeff),
                    *fc.U, *fc.phi, "lambda"
                );
            }
        );
        const bool warned =
            containsAll
            (
                out,
                {
                    "    A zero value for lambda is not allowed.\n",
                    "    Trying to override lambda with 1e-15\n"
                }
            );
        EXPECT_EQ(warned, c.warns) << c.coeff << '\n' << out;
        EXPECT_EQ(gMin(model->lambda()), c.field) << c.coeff;
        EXPECT_EQ(gMax(model->lambda()), c.field) << c.coeff;
    }
}


TEST(constantLambda, readResetsTheFieldOnlyWhenTheValueChanges)
{
    flowCase fc("constLambdaRead");
    fc.setShear(1);
    autoPtr<relaxationModel> model = relaxationModel::New
    (
        "constantLambda", polymerProperties("constantLambda", "lambda 0.5;"),
        *fc.U, *fc.phi, "lambdaP1"
    );

    // Unchanged value: silent, values set by replaceLambda stay
    volScalarField given("given", 2*model->lambda());
    model->replaceLambda(given);
    EXPECT_EQ(model->lambda().name(), "lambdaP1");
    bool ok = false;
    std::string out = captureStdout
    (
        [&]()
        {
            ok = model->read
            (
                polymerProperties("constantLambda", "lambda 0.5;")
            );
        }
    );
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, "");
    EXPECT_EQ(gMax(model->lambda()), 1.0);

    out = captureStdout
    (
        [&]()
        {
            model->read(polymerProperties("constantLambda", "lambda 0.7;"));
        }
    );
    const std::string logStart =
        "Overwriting relaxation time field lambdaP1 with constant value ";
    ASSERT_EQ(out.find(logStart), 0u) << out;
    EXPECT_EQ(std::stod(out.substr(logStart.size())), 0.7);
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(gMin(model->lambda()), 0.7);
    EXPECT_EQ(gMax(model->lambda()), 0.7);

    // Re-reading applies the zero guard of construction
    out = captureStdout
    (
        [&]()
        {
            model->read(polymerProperties("constantLambda", "lambda 0;"));
        }
    );
    EXPECT_TRUE
    (
        containsAll
        (
            out,
            {
                "    A zero value for lambda is not allowed.\n",
                "    Trying to override lambda with 1e-15\n",
                logStart
            }
        )
    ) << out;
    const auto logAt = out.find(logStart) + logStart.size();
    EXPECT_EQ(std::stod(out.substr(logAt)), 1e-15);
    EXPECT_EQ(gMin(model->lambda()), 1e-15);
    EXPECT_EQ(gMax(model->lambda()), 1e-15);
}


// * * * * * * * * * * * * White-Metzner relaxation time * * * * * * * * * //

TEST(WhiteMetznerLambda, zeroLambda0IsReplacedAndZeroAIsRejected)
{
    flowCase fc("wmLambdaGuards");
    fc.setShear(4);

    autoPtr<relaxationModel> model;
    const std::string out = captureStdout
    (
        [&]()
        {
            model = relaxationModel::New
            (
                "WhiteMetznerCross",
                polymerProperties
                (
                    "WhiteMetznerCross", "lambda0 0; k 1; n 0.5;"
                ),
                *fc.U, *fc.phi, "lambda"
            );
        }
    );
    EXPECT_TRUE
    (
        containsAll
        (
            out,
            {
                "    A zero value for lambda0 is not allowed.\n",
                "    Trying to override lambda0 with 1e-15\n"
            }
        )
    );
    model->correct();
    EXPECT_DOUBLE_EQ(model->lambda()[0], 1e-15/3);
    model.clear();

    for (const bool withVelocity : {false, true})
    {
        const dictionary dict = polymerProperties
        (
            "WhiteMetznerCarreauYasuda", "lambda0 2; k 1; n 0.5; a 0;"
        );
        if (withVelocity)
        {
            EXPECT_FATAL
            (
                relaxationModel::New
                (
                    "WhiteMetznerCarreauYasuda", dict, *fc.U, *fc.phi
                ),
                "Entry 'a'",
                "polymerProperties.WhiteMetznerCarreauYasudaCoeffs"
            );
        }
        else
        {
            EXPECT_FATAL
            (
                relaxationModel::New("WhiteMetznerCarreauYasuda", dict),
                "Entry 'a'",
                "polymerProperties.WhiteMetznerCarreauYasudaCoeffs"
            );
        }
    }
}


TEST(WhiteMetznerLambda, readTakesEffectAtTheNextCorrect)
{
    flowCase fc("wmLambdaRead");
    fc.setShear(4);
    autoPtr<relaxationModel> model = relaxationModel::New
    (
        "WhiteMetznerCross",
        polymerProperties("WhiteMetznerCross", "lambda0 2; k 1; n 0.5;"),
        *fc.U, *fc.phi, "lambda"
    );
    model->correct();
    EXPECT_DOUBLE_EQ(model->lambda()[0], 2.0/3.0);

    EXPECT_TRUE
    (
        model->read
        (
            polymerProperties("WhiteMetznerCross", "lambda0 4; k 1; n 0.5;")
        )
    );
    EXPECT_DOUBLE_EQ(model->lambda()[0], 2.0/3.0);
    model->correct();
    EXPECT_DOUBLE_EQ(model->lambda()[0], 4.0/3.0);

    // The zero guard of construction applies to a re-read as well
    const std::string out = captureStdout
    (
        [&]()
        {
            model->read
            (
                polymerProperties
                (
                    "WhiteMetznerCross", "lambda0 0; k 1; n 0.5;"
                )
            );
        }
    );
    EXPECT_NE(out.find("    A zero value for lambda0 is not allowed.\n"),
        std::string::npos) << out;
    model->correct();
    EXPECT_DOUBLE_EQ(model->lambda()[0], 1e-15/3);
}


// ************************************************************************* //
