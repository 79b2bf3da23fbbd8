/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Viscosity models: selection by name through the three selectors,
    unknown types, the constant model's stabilisation and re-reading, the
    life cycle of the shear-dependent fields, and the relaxed
    Carreau-Yasuda model's guards and start.  Law values are checked in
    propertyLawTests.C.

\*---------------------------------------------------------------------------*/

#include "fatalCheck.H"
#include "propertyModelCase.H"
#include "ViscosityModel.H"

#include <functional>
#include <map>
#include <vector>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

const std::map<word, std::string> validCoeffs
{
    {"constantEta", "eta 0.01;"},
    {"WhiteMetznerCross", "k 1; n 0.5; eta0 3;"},
    {"WhiteMetznerCarreauYasuda", "k 1; n 0; a 2; eta0 4;"},
    {
        "CarreauYasudaRelaxed",
        "k 1; n 0; a 2; eta0 10; etaInf 1; etaMax 100; relaxEta 0.5;"
    }
};

dictionary viscosityProperties(const word& type, const std::string& coeffs)
{
    return parseDict
    (
        "viscosityModel " + type + ";\n" + type + "Coeffs\n{\n" + coeffs
      + "\n}\n",
        "solventViscosity"
    );
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Selection * * * * * * * * * * * * * * * //

TEST(ViscosityModel, selectsEveryTypeThroughEachSelector)
{
    flowCase fc("etaSelect");
    fc.setShear(1);

    for (const auto& c : validCoeffs)
    {
        const word& type = c.first;
        const dictionary dict = viscosityProperties(type, c.second);
        const std::string line = "Selecting viscosity model " + type;
        autoPtr<ViscosityModel> model;

        std::string out;
        if (type == "constantEta")
        {
            out = captureStdout
            (
                [&]() { model = ViscosityModel::New(type, dict); }
            );
            EXPECT_EQ(out.find(line + "\n"), 0u) << out;
            EXPECT_EQ(model->type(), type);
            EXPECT_EQ(model->name(), type);
            model.clear();
        }
        else
        {
            // The dictionary-only table holds the constant model alone
            EXPECT_FATAL
            (
                ViscosityModel::New(type, dict),
                "Unknown viscosityModel type " + type,
                "Valid  viscosityModels are : \n1(constantEta)"
            );
        }

        out = captureStdout
        (
            [&]() { model = ViscosityModel::New(type, dict, *fc.U, *fc.phi); }
        );
        EXPECT_EQ(out.find(line + "\n"), 0u) << out;
        EXPECT_EQ(model->type(), type);
        model->correct();
        EXPECT_EQ(model->eta().name(), "eta");
        model.clear();

        out = captureStdout
        (
            [&]()
            {
                model =
                    ViscosityModel::New(type, dict, *fc.U, *fc.phi, "etaS");
            }
        );
        EXPECT_EQ(out.find(line + " for etaS\n"), 0u) << out;
        EXPECT_EQ(model->type(), type);
        EXPECT_EQ(model->name(), type);
        model->correct();
        EXPECT_EQ(model->eta().name(), "etaS");
        EXPECT_EQ
        (
            model->eta().dimensions(),
            dimensionSet(1, -1, -1, 0, 0, 0, 0)
        );
        model.clear();
    }
}


TEST(ViscosityModel, unknownTypeListsSortedNames)
{
    flowCase fc("etaUnknown");
    fc.setShear(1);
    const dictionary dict = viscosityProperties("foo", "");
    const char* origin =
        "ViscosityModel::New(const volVectorField&, "
        "const surfaceScalarField&)";

    EXPECT_FATAL
    (
        ViscosityModel::New("foo", dict, *fc.U, *fc.phi, "etaS"),
        "Unknown viscosityModel type foo\n\n",
        "Valid  viscosityModels are : \n"
        "4(CarreauYasudaRelaxed WhiteMetznerCarreauYasuda WhiteMetznerCross"
        " constantEta)",
        origin,
        "solventViscosity"
    );
    EXPECT_FATAL
    (
        ViscosityModel::New("foo", dict, *fc.U, *fc.phi),
        "Unknown viscosityModel type foo\n\n", origin, "solventViscosity"
    );
    EXPECT_FATAL
    (
        ViscosityModel::New("foo", dict),
        "Unknown viscosityModel type foo\n\n", origin, "solventViscosity"
    );
    EXPECT_FATAL
    (
        ViscosityModel::New
        (
            "x", parseDict("", "solventViscosity"), *fc.U, *fc.phi, "etaS"
        ),
        "viscosityModel", "solventViscosity"
    );
}


// * * * * * * * * * * * * * * Negative values  * * * * * * * * * * * * * * //

TEST(ViscosityModels, negativeViscosityIsAnInputErrorOnReadAndReRead)
{
    flowCase fc("etaNegative");
    fc.setShear(1);

    // (type, valid coefficients, the same with a negative viscosity, key)
    const std::vector<std::vector<std::string>> cases
    {
        {"constantEta", "eta -0.01;", "eta"},
        {"WhiteMetznerCross", "k 1; n 0.5; eta0 -3;", "eta0"},
        {"WhiteMetznerCarreauYasuda", "k 1; n 0; a 2; eta0 -4;", "eta0"},
        {
            "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 -10; etaInf 1; etaMax 100; relaxEta 0.5;",
            "eta0"
        },
        {
            "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 10; etaInf -1; etaMax 100; relaxEta 0.5;",
            "etaInf"
        },
        {
            "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 10; etaInf 1; etaMax -100; relaxEta 0.5;",
            "etaMax"
        }
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c[1]);
        const std::vector<std::string> texts
        {
            "Invalid value", "of entry '" + c[2] + "'",
            c[2] + " must be non-negative", "solventViscosity." + c[0] + "Coeffs"
        };
        const auto expectRefused = [&](const std::function<void()>& f)
        {
            EXPECT_FATAL(f(), texts[0], texts[1], texts[2], texts[3]);
        };

        expectRefused
        (
            [&]()
            {
                ViscosityModel::New
                (
                    c[0], viscosityProperties(c[0], c[1]),
                    *fc.U, *fc.phi, "etaS"
                );
            }
        );

        autoPtr<ViscosityModel> model = ViscosityModel::New
        (
            c[0], viscosityProperties(c[0], validCoeffs.at(c[0])),
            *fc.U, *fc.phi, "etaS"
        );
        expectRefused
        (
            [&]() { model->read(viscosityProperties(c[0], c[1])); }
        );
    }
}


// * * * * * * * * * * * * * * Constant viscosity * * * * * * * * * * * * * //

TEST(constantEta, zeroIsAcceptedAndEachStabilisedAccessAdds1em15)
{
    flowCase fc("constEta");
    fc.setShear(1);
    autoPtr<ViscosityModel> model = ViscosityModel::New
    (
        "constantEta", viscosityProperties("constantEta", "eta 0;"),
        *fc.U, *fc.phi, "etaP"
    );
    const label walls = fc.mesh().boundaryMesh().findPatchID("walls");

    const volScalarField& eta = model->eta();
    EXPECT_EQ(gMax(mag(eta)()), 0.0);

    model->eta(true);
    EXPECT_EQ(gMin(eta), 1e-15);
    EXPECT_EQ(gMax(eta), 1e-15);
    EXPECT_EQ(eta.boundaryField()[walls][0], 1e-15);

    model->eta(true);
    EXPECT_EQ(gMin(eta), 2e-15);
    EXPECT_EQ(eta.boundaryField()[walls][0], 2e-15);

    // correct() leaves the field alone
    model->correct();
    EXPECT_EQ(gMax(eta), 2e-15);
}


TEST(constantEta, readResetsTheFieldOnlyWhenTheValueChanges)
{
    flowCase fc("constEtaRead");
    fc.setShear(1);
    autoPtr<ViscosityModel> model = ViscosityModel::New
    (
        "constantEta", viscosityProperties("constantEta", "eta 0.01;"),
        *fc.U, *fc.phi, "etaS"
    );

    model->eta(true);
    std::string out = captureStdout
    (
        [&]()
        {
            EXPECT_TRUE
            (
                model->read(viscosityProperties("constantEta", "eta 0.01;"))
            );
        }
    );
    EXPECT_EQ(out, "");
    EXPECT_EQ(gMax(model->eta()), 0.01 + 1e-15);

    out = captureStdout
    (
        [&]()
        {
            model->read(viscosityProperties("constantEta", "eta 0.02;"));
        }
    );
    const std::string logStart =
        "Overwriting viscosity field etaS with constant value ";
    ASSERT_EQ(out.find(logStart), 0u) << out;
    EXPECT_EQ(std::stod(out.substr(logStart.size())), 0.02);
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(gMin(model->eta()), 0.02);
    EXPECT_EQ(gMax(model->eta()), 0.02);
}


// * * * * * * * * * * * * Shear-dependent viscosities * * * * * * * * * * //

TEST(ViscosityModels, fieldExistsFromTheFirstCorrect)
{
    flowCase fc("etaLifeCycle");
    fc.setShear(4);

    for (const word type : {"WhiteMetznerCross", "WhiteMetznerCarreauYasuda"})
    {
        autoPtr<ViscosityModel> model = ViscosityModel::New
        (
            type, viscosityProperties(type, validCoeffs.at(type)),
            *fc.U, *fc.phi, "etaP"
        );

        EXPECT_FATAL
        (
            model->eta(),
            "    etaPtr_ is empty! Need to correct() viscosity.",
            "const typename Foam::ViscosityModel::etaType& "
            "Foam::ViscosityModels::" + type + "::eta() const"
        );
        EXPECT_FATAL
        (
            model->eta(true),
            "    etaPtr_ is empty! Need to correct() viscosity.",
            "const Foam::ViscosityModel::etaType& "
            "Foam::ViscosityModels::" + type + "::eta() const"
        );

        model->correct();
        const scalarField first(model->eta().primitiveField());
        model->correct();
        EXPECT_TRUE(model->eta().primitiveField() == first);
        EXPECT_TRUE(fc.mesh().foundObject<volScalarField>("etaP"));
    }
}


TEST(ViscosityModels, replaceEtaAdoptsOrKeepsTheName)
{
    flowCase fc("etaReplace");
    fc.setShear(4);
    volScalarField given
    (
        IOobject("etaGiven", fc.tc.runTime().timeName(), fc.mesh()),
        fc.mesh(),
        dimensionedScalar("eta", dimensionSet(1, -1, -1, 0, 0, 0, 0), 7)
    );

    autoPtr<ViscosityModel> model = ViscosityModel::New
    (
        "WhiteMetznerCross",
        viscosityProperties("WhiteMetznerCross", "k 1; n 0.5; eta0 3;"),
        *fc.U, *fc.phi, "etaP"
    );
    model->replaceEta(given);
    EXPECT_EQ(model->eta().name(), "etaGiven");
    EXPECT_EQ(gMax(model->eta()), 7.0);
    model->correct();
    EXPECT_DOUBLE_EQ(gMax(model->eta()), 1.0);

    model.reset
    (
        ViscosityModel::New
        (
            "CarreauYasudaRelaxed",
            viscosityProperties
            (
                "CarreauYasudaRelaxed", validCoeffs.at("CarreauYasudaRelaxed")
            ),
            *fc.U, *fc.phi, "etaS"
        ).ptr()
    );
    model->correct();
    model->replaceEta(given);
    EXPECT_EQ(model->eta().name(), "etaS");
    EXPECT_EQ(gMax(model->eta()), 7.0);
}


TEST(CarreauYasudaRelaxed, guardsAndRelaxationFactor)
{
    flowCase fc("cyrGuards");
    fc.setShear(1);

    // A zero "a" is replaced by 1e-15 with one warning
    autoPtr<ViscosityModel> model;
    const std::string out = captureStdout
    (
        [&]()
        {
            model = ViscosityModel::New
            (
                "CarreauYasudaRelaxed",
                viscosityProperties
                (
                    "CarreauYasudaRelaxed",
                    "k 1; n 0; a 0; eta0 10; etaInf 1; etaMax 100;"
                ),
                *fc.U, *fc.phi, "eta2"
            );
        }
    );
    EXPECT_TRUE
    (
        containsAll
        (
            out,
            {
                "Foam::fieldEtaModels::CarreauYasudaRelaxed::"
                "CarreauYasudaRelaxed(const word& name",
                "    A zero value for a is not allowed.\n",
                "    Trying to override a with 1e-15\n"
            }
        )
    );

    // relaxEta is needed from the first correct() on, and read each time
    EXPECT_FATAL
    (
        model->correct(),
        "'relaxEta'", "solventViscosity.CarreauYasudaRelaxedCoeffs"
    );
}


// ************************************************************************* //
