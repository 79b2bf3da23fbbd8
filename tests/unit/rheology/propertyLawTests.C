/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    What the relaxation-time and viscosity models compute and how they meet
    a case: one table of law values (every law, the floors at rest, the cap
    and the relaxed blend), agreement with OpenFOAM's own BirdCarreau and
    CrossPowerLaw models on a non-trivial flow, bad coefficients, field
    files that override the coefficient, and a model replaced by another
    for the same field.

\*---------------------------------------------------------------------------*/

#include "fatalCheck.H"
#include "propertyModelCase.H"
#include "relaxationModel.H"
#include "ViscosityModel.H"
#include "BirdCarreau.H"
#include "CrossPowerLaw.H"

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

// A relaxation-time or a viscosity model behind one face
class propertyModel
{
    autoPtr<relaxationModel> lambda_;
    autoPtr<ViscosityModel> eta_;

public:

    propertyModel
    (
        const bool relaxation,
        const word& type,
        const std::string& coeffs,
        const volVectorField& U,
        const surfaceScalarField& phi,
        const word& fieldName
    )
    {
        const word key(relaxation ? "relaxationModel" : "viscosityModel");
        const dictionary dict = parseDict
        (
            key + " " + type + ";\n" + type + "Coeffs\n{\n" + coeffs
          + "\n}\n",
            relaxation ? "polymerProperties" : "viscosityProperties"
        );
        if (relaxation)
        {
            lambda_ = relaxationModel::New(type, dict, U, phi, fieldName);
        }
        else
        {
            eta_ = ViscosityModel::New(type, dict, U, phi, fieldName);
        }
    }

    void correct()
    {
        lambda_.valid() ? lambda_->correct() : eta_->correct();
    }

    void replace(const volScalarField& fld)
    {
        lambda_.valid() ? lambda_->replaceLambda(fld) : eta_->replaceEta(fld);
    }

    const volScalarField& field() const
    {
        return lambda_.valid() ? lambda_->lambda() : eta_->eta();
    }
};


const scalar floorRate = 1e-15;

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Law values * * * * * * * * * * * * * * * //

TEST(propertyLaws, valuesUnderSimpleShear)
{
    struct lawCase
    {
        const char* what;
        bool relaxation;
        const char* type;
        const char* coeffs;
        scalar gammaDot;
        scalar previous;        // field value before correct(); < 0: none
        scalar expected;
    };

    const char* cyr =
        "k 1; n 0; a 2; eta0 10; etaInf 1; etaMax 100; relaxEta 1;";

    const lawCase cases[] =
    {
        {
            "constant relaxation time", true, "constantLambda",
            "lambda 0.5;", 3, -1, 0.5
        },
        {
            "Cross relaxation time", true, "WhiteMetznerCross",
            "lambda0 2; k 1; n 0.5;", 4, -1, 2.0/3.0
        },
        {
            "Cross relaxation time at rest", true, "WhiteMetznerCross",
            "lambda0 2; k 1; n 0.5;", 0, -1, 2/(1 + std::sqrt(floorRate))
        },
        {
            "Cross relaxation time, n = 1", true, "WhiteMetznerCross",
            "lambda0 2; k 1; n 1;", 7, -1, 1
        },
        {
            "Carreau-Yasuda relaxation time", true,
            "WhiteMetznerCarreauYasuda",
            "lambda0 2; k 1; n 0.5; a 2;", 1, -1, 2*std::pow(2.0, -0.25)
        },
        {
            "Carreau-Yasuda relaxation time at rest", true,
            "WhiteMetznerCarreauYasuda",
            "lambda0 2; k 3; n 0.5; a 0.5;", 0, -1,
            2*std::pow(1 + std::sqrt(3*floorRate), -1.0)
        },
        {
            "Carreau-Yasuda relaxation time, n = 1", true,
            "WhiteMetznerCarreauYasuda",
            "lambda0 2; k 1; n 1; a 2;", 5, -1, 2
        },
        {
            "constant viscosity", false, "constantEta",
            "eta 0.01;", 3, -1, 0.01
        },
        {
            "Cross viscosity", false, "WhiteMetznerCross",
            "k 1; n 0.5; eta0 3;", 4, -1, 1
        },
        {
            "Cross viscosity at rest", false, "WhiteMetznerCross",
            "k 2; n 0.25; eta0 3;", 0, -1,
            3/(1 + std::pow(2*floorRate, 0.75))
        },
        {
            "Cross viscosity, n = 1", false, "WhiteMetznerCross",
            "k 1; n 1; eta0 3;", 9, -1, 1.5
        },
        {
            "Carreau-Yasuda viscosity", false, "WhiteMetznerCarreauYasuda",
            "k 1; n 0; a 2; eta0 4;", 1, -1, 4/std::sqrt(2.0)
        },
        {
            "Carreau-Yasuda viscosity at rest", false,
            "WhiteMetznerCarreauYasuda",
            "k 1; n 0; a 0.5; eta0 4;", 0, -1,
            4/std::pow(1 + std::sqrt(floorRate), 2.0)
        },
        {
            "Carreau-Yasuda viscosity, n = 1", false,
            "WhiteMetznerCarreauYasuda",
            "k 1; n 1; a 2; eta0 4;", 6, -1, 4
        },
        {
            "relaxed Carreau-Yasuda", false, "CarreauYasudaRelaxed",
            cyr, 1, -1, 1 + 9/std::sqrt(2.0)
        },
        {
            "relaxed Carreau-Yasuda at rest", false, "CarreauYasudaRelaxed",
            cyr, 0, -1, 10
        },
        {
            "relaxed Carreau-Yasuda capped", false, "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 10; etaInf 1; etaMax 5; relaxEta 1;",
            1, -1, 5
        },
        {
            "relaxed Carreau-Yasuda capped at rest", false,
            "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 10; etaInf 1; etaMax 5; relaxEta 1;",
            0, -1, 5
        },
        {
            "relaxed blend: previous 2, law 4, relaxEta 0.5", false,
            "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 4; etaInf 1; etaMax 100; relaxEta 0.5;",
            0, 2, 3
        },
        {
            "first blend of a new field gives the law", false,
            "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 10; etaInf 1; etaMax 100; relaxEta 0.5;",
            1, -1, 1 + 9/std::sqrt(2.0)
        }
    };

    flowCase fc("laws");
    const label walls = fc.mesh().boundaryMesh().findPatchID("walls");

    for (const lawCase& c : cases)
    {
        fc.setShear(c.gammaDot);
        propertyModel model
        (
            c.relaxation, c.type, c.coeffs, *fc.U, *fc.phi, "p"
        );

        if (c.previous >= 0)
        {
            model.replace
            (
                volScalarField
                (
                    IOobject
                    (
                        "previous", fc.tc.runTime().timeName(), fc.mesh()
                    ),
                    fc.mesh(),
                    dimensionedScalar
                    (
                        "previous",
                        c.relaxation
                      ? dimTime
                      : dimensionSet(1, -1, -1, 0, 0, 0, 0),
                        c.previous
                    )
                )
            );
        }
        model.correct();

        const volScalarField& f = model.field();
        forAll(f, celli)
        {
            EXPECT_LT(relDiff(f[celli], c.expected), 1e-12)
                << c.what << ": cell " << celli << " " << f[celli]
                << " expected " << c.expected;
        }
        forAll(f.boundaryField()[walls], facei)
        {
            EXPECT_LT
            (
                relDiff(f.boundaryField()[walls][facei], c.expected), 1e-12
            )   << c.what << ": wall face " << facei;
        }
    }
}


TEST(propertyLaws, relaxedBlendFollowsAChangingFlow)
{
    // After a first correct() at shear rate 1, halve the way to the value
    // at shear rate 3
    flowCase fc("lawsBlend");
    fc.setShear(1);
    propertyModel model
    (
        false, "CarreauYasudaRelaxed",
        "k 1; n 0; a 2; eta0 10; etaInf 1; etaMax 100; relaxEta 0.5;",
        *fc.U, *fc.phi, "eta2"
    );
    model.correct();
    const scalar first = 1 + 9/std::sqrt(2.0);
    EXPECT_LT(relDiff(model.field()[0], first), 1e-14);

    fc.setShear(3);
    model.correct();
    const scalar law = 1 + 9/std::sqrt(10.0);
    EXPECT_LT(relDiff(model.field()[0], first + 0.5*(law - first)), 1e-14);
}


// * * * * * * * * * * * * Agreement with OpenFOAM * * * * * * * * * * * * //

TEST(propertyLaws, agreeWithOpenFOAMGeneralizedNewtonianModels)
{
    flowCase fc("lawsOpenFOAM", 8, 8);
    fc.setU
    (
        [](const vector& x)
        {
            return vector
            (
                1 + std::sin(3*x.y()) + x.x()*x.x(),
                x.x()*x.y() - 0.4*x.y()*x.y(),
                0
            );
        }
    );
    const scalar rho = 2;

    struct pairCase
    {
        const char* what;
        std::string ours;
        std::string openFOAM;
    };
    const pairCase pairs[] =
    {
        {
            "CarreauYasudaRelaxed ~ BirdCarreau",
            "k 0.7; n 0.4; a 1.5; eta0 3; etaInf 0.1; etaMax 1e300;"
            " relaxEta 1;",
            "BirdCarreauCoeffs { nu0 1.5; nuInf 0.05; k 0.7; n 0.4; a 1.5; }"
        },
        {
            "WhiteMetznerCross ~ CrossPowerLaw",
            "k 0.7; n 0.4; eta0 3;",
            "CrossPowerLawCoeffs { nu0 1.5; nuInf 0; m 0.7; n 0.6; }"
        }
    };

    const volScalarField gammaDot
    (
        Foam::sqrt(2.0)*mag(symm(fvc::grad(*fc.U)))
    );
    EXPECT_GT(gMax(gammaDot), 1);

    for (const pairCase& p : pairs)
    {
        const bool bird = (p.openFOAM.find("Bird") == 0);
        const word type(bird ? "CarreauYasudaRelaxed" : "WhiteMetznerCross");
        propertyModel ours(false, type, p.ours, *fc.U, *fc.phi, "etaOurs");
        ours.correct();

        const dictionary ofDict = parseDict(p.openFOAM, "transportProperties");
        autoPtr<viscosityModel> theirs;
        if (bird)
        {
            theirs.reset
            (
                new viscosityModels::BirdCarreau
                (
                    "nuOF", ofDict, *fc.U, *fc.phi
                )
            );
        }
        else
        {
            theirs.reset
            (
                new viscosityModels::CrossPowerLaw
                (
                    "nuOF", ofDict, *fc.U, *fc.phi
                )
            );
        }
        const volScalarField etaOF(rho*theirs->nu());

        label compared = 0;
        scalar worst = 0;
        forAll(gammaDot, celli)
        {
            if (gammaDot[celli] > 1e-3)
            {
                ++compared;
                worst = max
                (
                    worst,
                    relDiff(ours.field()[celli], etaOF[celli])
                );
            }
        }
        forAll(gammaDot.boundaryField(), patchi)
        {
            const scalarField& gb = gammaDot.boundaryField()[patchi];
            forAll(gb, facei)
            {
                if (gb[facei] > 1e-3)
                {
                    ++compared;
                    worst = max
                    (
                        worst,
                        relDiff
                        (
                            ours.field().boundaryField()[patchi][facei],
                            etaOF.boundaryField()[patchi][facei]
                        )
                    );
                }
            }
        }
        EXPECT_GT(compared, 64) << p.what;
        EXPECT_LT(worst, 1e-12) << p.what;
        std::cout << p.what << ": " << compared
            << " cell and face values, largest relative difference " << worst
            << std::endl;
    }
}


// * * * * * * * * * * * * * * * * Bad input * * * * * * * * * * * * * * * //

TEST(propertyLaws, badCoefficientsAreInputErrorsNamingDictionaryAndKey)
{
    struct badCase
    {
        bool relaxation;
        const char* type;
        const char* coeffs;
        const char* key;
    };

    const badCase cases[] =
    {
        // Missing coefficient or sub-dictionary
        {true, "constantLambda", "", "'lambda'"},
        {true, "WhiteMetznerCross", "lambda0 2; n 0.5;", "'k'"},
        {true, "WhiteMetznerCarreauYasuda", "lambda0 2; k 1; n 0.5;", "'a'"},
        {false, "WhiteMetznerCarreauYasuda", "k 1; n 0; a 2;", "'eta0'"},
        {
            false, "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 4; etaInf 1; etaMax 5;", "'relaxEta'"
        },

        // Wrong dimensions
        {true, "constantLambda", "lambda [1 -1 -1 0 0 0 0] 0.5;", "'lambda'"},
        {true, "WhiteMetznerCross", "lambda0 2; k 1; n [0 0 1 0 0 0 0] 0.5;",
            "'n'"},
        {false, "constantEta", "eta [0 2 -1 0 0 0 0] 1e-3;", "'eta'"},
        {false, "WhiteMetznerCross", "k [0 0 1 0 0 0 0] 1; n 0.5; eta0 3;",
            "'k'"},
        {
            false, "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 4; etaInf [0 2 -1 0 0 0 0] 1; etaMax 5;"
            " relaxEta 1;",
            "'etaInf'"
        },

        // Not a number
        {true, "constantLambda", "lambda abc;", "'lambda'"},
        {true, "WhiteMetznerCross", "lambda0 [0 0 1 0 0 0 0] fast; k 1; n 1;",
            "'lambda0'"},
        {false, "constantEta", "eta (1 2);", "'eta'"},
        {
            false, "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 4; etaInf 1; etaMax big; relaxEta 1;",
            "'etaMax'"
        },
        {
            false, "CarreauYasudaRelaxed",
            "k 1; n 0; a 2; eta0 4; etaInf 1; etaMax 5; relaxEta half;",
            "'relaxEta'"
        }
    };

    flowCase fc("lawsBad");
    fc.setShear(1);

    for (const badCase& c : cases)
    {
        const std::string dictName =
            std::string
            (
                c.relaxation ? "polymerProperties" : "viscosityProperties"
            )
          + "." + c.type + "Coeffs";

        EXPECT_FATAL
        (
            propertyModel
            (
                c.relaxation, c.type, c.coeffs, *fc.U, *fc.phi, "p"
            ).correct(),
            c.key,
            dictName
        );
    }

    // A missing sub-dictionary names itself and the model dictionary
    EXPECT_FATAL
    (
        relaxationModel::New
        (
            "constantLambda",
            parseDict("relaxationModel constantLambda;", "polymerProperties"),
            *fc.U, *fc.phi
        ),
        "constantLambdaCoeffs", "polymerProperties"
    );

    // In a run, wrong dimensions end it with exit status 1, not an abort
    const std::string style = ::testing::FLAGS_gtest_death_test_style;
    ::testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_EXIT
    (
        {
            FatalIOError.dontThrowExceptions();
            FatalError.dontThrowExceptions();
            propertyModel
            (
                false, "constantEta", "eta [0 2 -1 0 0 0 0] 1e-3;",
                *fc.U, *fc.phi, "etaS"
            );
        },
        ::testing::ExitedWithCode(1),
        "Cannot read entry 'eta'"
    );
    ::testing::FLAGS_gtest_death_test_style = style;
}


// * * * * * * * * * * * * * * Field files * * * * * * * * * * * * * * * * //

TEST(propertyLaws, fieldFileOverridesTheConstantCoefficient)
{
    flowCase fc("lawsFile");
    const std::string internal =
        "nonuniform List<scalar> 9(0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9)";
    const std::string boundary =
        "walls { type fixedValue; value uniform 0.25; }\n"
        "frontAndBack { type empty; }";
    fc.writeField("lambda", "[0 0 1 0 0 0 0]", internal, boundary);
    fc.writeField("etaP", "[1 -1 -1 0 0 0 0]", internal, boundary);
    fc.setShear(1);
    const label walls = fc.mesh().boundaryMesh().findPatchID("walls");

    propertyModel lambda
    (
        true, "constantLambda", "lambda 7;", *fc.U, *fc.phi, "lambda"
    );
    propertyModel etaP(false, "constantEta", "eta 7;", *fc.U, *fc.phi, "etaP");

    for (const propertyModel* m : {&lambda, &etaP})
    {
        const volScalarField& f = m->field();
        forAll(f, celli)
        {
            EXPECT_DOUBLE_EQ(f[celli], 0.1*(celli + 1)) << f.name();
        }
        EXPECT_EQ(f.boundaryField()[walls].type(), "fixedValue");
        EXPECT_EQ(f.boundaryField()[walls][0], 0.25);
    }
}


// * * * * * * * * * * * * * * Replaced models * * * * * * * * * * * * * * //

TEST(propertyLaws, replacedModelLeavesTheNewFieldRegisteredAndWritten)
{
    flowCase fc("lawsReplace");
    fc.setShear(4);
    Time& runTime = fc.tc.runTime();
    fvMesh& mesh = fc.mesh();

    struct replaceCase
    {
        bool relaxation;
        const char* fieldName;
        const char* oldType;
        const char* oldCoeffs;
        const char* newType;
        const char* newCoeffs;
        scalar expected;
    };
    const replaceCase cases[] =
    {
        {
            true, "lambdaP1", "constantLambda", "lambda 0.5;",
            "WhiteMetznerCross", "lambda0 2; k 1; n 0.5;", 2.0/3.0
        },
        {
            false, "etaP", "WhiteMetznerCross", "k 1; n 0.5; eta0 3;",
            "constantEta", "eta 0.25;", 0.25
        }
    };

    autoPtr<propertyModel> models[2];
    for (label i = 0; i < 2; ++i)
    {
        const replaceCase& c = cases[i];
        autoPtr<propertyModel>& model = models[i];
        model.reset
        (
            new propertyModel
            (
                c.relaxation, c.oldType, c.oldCoeffs, *fc.U, *fc.phi,
                c.fieldName
            )
        );
        model->correct();

        // Selecting the new model while the old one holds the name fails
        // loudly (for a shear-dependent model, on its first correct())
        EXPECT_FATAL
        (
            propertyModel
            (
                c.relaxation, c.newType, c.newCoeffs, *fc.U, *fc.phi,
                c.fieldName
            ).correct(),
            "Cannot register the field", c.fieldName
        );

        // Destroy, then select
        model.clear();
        EXPECT_FALSE(mesh.foundObject<volScalarField>(c.fieldName));
        model.reset
        (
            new propertyModel
            (
                c.relaxation, c.newType, c.newCoeffs, *fc.U, *fc.phi,
                c.fieldName
            )
        );
        model->correct();

        ASSERT_TRUE(mesh.foundObject<volScalarField>(c.fieldName));
        EXPECT_EQ
        (
            &mesh.lookupObject<volScalarField>(c.fieldName),
            &model->field()
        );
    }

    ++runTime;
    runTime.writeNow();

    for (label i = 0; i < 2; ++i)
    {
        const replaceCase& c = cases[i];
        const volScalarField written
        (
            IOobject
            (
                c.fieldName,
                runTime.timeName(),
                mesh,
                IOobject::MUST_READ,
                IOobject::NO_WRITE,
                false
            ),
            mesh
        );
        EXPECT_LT(relDiff(gMin(written), c.expected), 1e-14) << c.fieldName;
        EXPECT_LT(relDiff(gMax(written), c.expected), 1e-14) << c.fieldName;
    }
}


// ************************************************************************* //
