/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The two-phase viscoelastic mixtures on transportProperties: the blended
    cell and face viscosities over phase fractions inside and outside
    [0, 1], with stored and stale face fractions; re-reading (change of the
    phase-2 model, densities, both-sides diffusion); forwarding to the
    representation; input errors naming file and key (exit status 1 where
    OpenFOAM's own reading would abort); the interface inputs of the
    immiscible mixture.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "conformationCase.H"
#include "immiscibleIncompressibleTwoPhaseMixtureVelmora.H"
#include "genericRepresentation.H"
#include "surfaceInterpolate.H"

#include <functional>
#include <sstream>

using namespace Foam;

namespace
{

//- Phase-1 material data (solvent 0.1 Pa s, density 1000)
const unitTest::fluid liquid;

//- Phase-2 viscosity and density of the default text
const scalar eta2Value = 0.01;
const scalar rho2Value = 1;


//- A phase-2 viscosity sub-dictionary
std::string viscosityProperties(const std::string& model)
{
    if (model == "constantEta")
    {
        return
            "viscosityProperties { viscosityModel constantEta;"
            " constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 0.01; } }";
    }
    return
        "viscosityProperties { viscosityModel CarreauYasudaRelaxed;"
        " CarreauYasudaRelaxedCoeffs { k k [0 0 1 0 0 0 0] 1; n 0.5; a 2;"
        " eta0 eta0 [1 -1 -1 0 0 0 0] 0.03;"
        " etaInf etaInf [1 -1 -1 0 0 0 0] 0.001;"
        " etaMax etaMax [1 -1 -1 0 0 0 0] 1; relaxEta 1; } }";
}


//- The text of transportProperties, entry by entry (an empty entry is
//  left out)
struct mixtureText
{
    std::string phases = "phases (liquid gas);";
    std::string stabilization =
        "stabilization { representation logConformationCorrected;"
        " diag symmDiagQL; alpha 1; }";
    std::string rheology = unitTest::rheologyText("Oldroyd-B", "", liquid);
    std::string gasRho = "rho rho [1 -3 0 0 0 0 0] 1;";
    std::string gasViscosity = viscosityProperties("constantEta");
    std::string sigma = "sigma sigma [1 0 -2 0 0 0 0] 0.07;";
    bool liquidDict = true;
    bool gasDict = true;

    std::string str() const
    {
        std::string s = phases + "\n" + sigma + "\n";
        if (liquidDict)
        {
            s += "liquid\n{\n" + stabilization + "\n" + rheology + "}\n";
        }
        if (gasDict)
        {
            s += "gas\n{\n" + gasRho + "\n" + gasViscosity + "\n}\n";
        }
        return s;
    }
};


//- text without its line that holds fragment
std::string withoutLine(const std::string& text, const std::string& fragment)
{
    const auto at = text.find(fragment);
    if (at == std::string::npos)
    {
        return text;
    }
    const auto begin = text.rfind('\n', at) + 1;
    const auto end = text.find('\n', at);
    return text.substr(0, begin) + text.substr(end + 1);
}


//- fvSolution with a solver entry of the phase fraction holding extra
//  (patterns are matched last first)
std::string alphaSolverWith(const std::string& extra)
{
    return
        "solvers\n{\n"
        "    \".*\" { solver PBiCGStab; preconditioner DILU;"
        " tolerance 1e-14; relTol 0; }\n"
        "    \"alpha.liquid.*\" { " + extra + " }\n}\n";
}


//- Uniform scalar field text with zero-gradient walls
std::string scalarFieldText(const word& name, const scalar value)
{
    std::ostringstream os;
    os  << "dimensions [0 0 0 0 0 0 0];\n"
        << "internalField uniform " << value << ";\n"
        << "boundaryField\n{\n    walls { type zeroGradient; }\n"
        << "    frontAndBack { type empty; }\n}\n";
    return unitTest::foamFile("volScalarField", name, os.str(), "0");
}


//- A 2 x 2 box holding the start fields of the liquid, a velocity at rest
//  and transportProperties
class mixtureCase
{
public:

    unitTest::testCase tc{"mixture"};
    autoPtr<volVectorField> U;
    autoPtr<surfaceScalarField> phi;

    explicit mixtureCase
    (
        const mixtureText& text = mixtureText(),
        const std::string& fvSolution = alphaSolverWith("cAlpha 1;")
    )
    {
        tc.writeDict("system/fvSolution", fvSolution);
        tc.box(2, 2, 1, vector(1, 1, 0.1));
        tc.write("0/alpha.liquid", scalarFieldText("alpha.liquid", 0.5));
        tc.write
        (
            "0/tau",
            unitTest::symmTensorFieldText
            (
                "tau", "[1 -1 -2 0 0 0 0]", Zero, "empty"
            )
        );
        tc.write
        (
            "0/A",
            unitTest::symmTensorFieldText
            (
                "A", "[0 0 0 0 0 0 0]", Zero, "empty"
            )
        );
        writeProperties(text);

        U.reset
        (
            new volVectorField
            (
                IOobject("U", tc.runTime().timeName(), tc.mesh()),
                tc.mesh(),
                dimensionedVector(dimVelocity, Zero),
                "fixedValue"
            )
        );
        phi.reset(new surfaceScalarField("phi", fvc::flux(*U)));
    }

    void writeProperties(const mixtureText& text)
    {
        tc.writeDict("constant/transportProperties", text.str());
    }

    template<class Mixture = incompressibleTwoPhaseMixtureVelmora>
    autoPtr<Mixture> build()
    {
        return autoPtr<Mixture>(new Mixture(*U, *phi));
    }
};


//- Largest deviation of the values of fld (cells and patch faces) from
//  value, relative unless value is zero
template<class FieldType>
scalar deviation(const FieldType& fld, const scalar value)
{
    scalar d = max(mag(fld.primitiveField() - value));
    for (const auto& pf : fld.boundaryField())
    {
        if (pf.size())
        {
            d = max(d, max(mag(pf - value)));
        }
    }
    return value == 0 ? d : d/mag(value);
}


//- Mixture viscosities of a phase fraction
scalar muOf(const scalar alpha, const scalar eta2 = eta2Value)
{
    const scalar a = min(max(alpha, 0), 1);
    return a*liquid.etaS + (1 - a)*eta2;
}

scalar nuOf
(
    const scalar alpha,
    const scalar eta2 = eta2Value,
    const scalar rho1 = liquid.rho
)
{
    const scalar a = min(max(alpha, 0), 1);
    return muOf(alpha, eta2)/(a*rho1 + (1 - a)*rho2Value);
}


//- A uniform face field of value v
tmp<surfaceScalarField> uniformFaces(const fvMesh& mesh, const scalar v)
{
    return tmp<surfaceScalarField>::New
    (
        IOobject("af", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("af", dimless, v)
    );
}


const label wallsPatch = 0;


//- call raises an input error whose text holds every fragment (and file,
//  when given)
void expectInputError
(
    const std::function<void()>& call,
    std::vector<std::string> fragments,
    const std::string& file = ""
)
{
    if (!file.empty())
    {
        fragments.push_back(file);
    }
    bool raised = false;
    try
    {
        call();
    }
    catch (const Foam::error& err)
    {
        raised = true;
        const std::string text = unitTest::errorText(err);
        for (const std::string& f : fragments)
        {
            EXPECT_NE(text.find(f), std::string::npos)
                << "missing \"" << f << "\" in:\n" << text;
        }
        EXPECT_NE(dynamic_cast<const IOerror*>(&err), nullptr)
            << "not an input error:\n" << text;
    }
    EXPECT_TRUE(raised) << "no fatal error";
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Properties  * * * * * * * * * * * * * * //

TEST(twoPhaseMixture, viscositiesOverPhaseFractionTable)
{
    // A viscoelastic and a Newtonian phase 1
    for (const word rep : {"logConformationCorrected", "solventStress"})
    {
        SCOPED_TRACE(rep);
        mixtureText text;
        text.stabilization =
            "stabilization { representation " + rep + "; diag symmDiagQL; }";
        mixtureCase mc(text);
        autoPtr<incompressibleTwoPhaseMixtureVelmora> mixPtr;
        unitTest::captured([&]() { mixPtr = mc.build(); });
        auto& mix = *mixPtr;
        Time& runTime = mc.tc.runTime();
        runTime.setEndTime(GREAT);

        // As in a solver, alpha1 keeps its old time, so that it records the
        // time step of its last change
        mix.alpha1().oldTime();

        EXPECT_EQ(mix.nu()().name(), "nu");
        const fvMesh& mesh = mc.tc.mesh();
        EXPECT_EQ(&mesh.lookupObject<volScalarField>("nu"), &mix.nu()());
        EXPECT_EQ(&mesh.lookupObject<volScalarField>("eta2"), &mix.eta2());

        const std::string mufLog("Using stored alpha1f_ field for muf().");
        const std::string nufLog("Using stored alpha1f_ field for nuf().");

        for (const scalar alpha : {-0.1, 0.0, 0.3, 1.0, 1.2})
        {
            SCOPED_TRACE("alpha1 = " + std::to_string(alpha));

            // A new step changes alpha1: any stored face fraction is stale
            ++runTime;
            mix.alpha1() == dimensionedScalar("a", dimless, alpha);
            mix.correct();

            EXPECT_LT(deviation(mix.mu()(), muOf(alpha)), 1e-12);
            EXPECT_EQ(mix.mu()().name(), "mu");
            EXPECT_LT(deviation(mix.nu()(), nuOf(alpha)), 1e-12);
            EXPECT_LT
            (
                max(mag(mix.mu(wallsPatch) - muOf(alpha))),
                1e-12*muOf(alpha)
            );
            EXPECT_LT
            (
                max(mag(mix.nu(wallsPatch) - nuOf(alpha))),
                1e-12*nuOf(alpha)
            );

            tmp<surfaceScalarField> muf, nuf;
            const auto facesLogged = [&]()
            {
                return unitTest::captured
                (
                    [&]() { muf = mix.muf(); nuf = mix.nuf(); }
                );
            };
            std::string log;
            log = facesLogged();
            EXPECT_EQ(log, "") << "stale or no stored fraction used";
            EXPECT_LT(deviation(muf(), muOf(alpha)), 1e-12);
            EXPECT_LT(deviation(nuf(), nuOf(alpha)), 1e-12);
            EXPECT_EQ(muf().name(), "muf");
            EXPECT_EQ(nuf().name(), "nuf");

            // Area fractions of this step, on the other side of the range
            const scalar af = 1 - alpha;
            mix.correctAlpha1f(uniformFaces(mc.tc.mesh(), af)());
            log = facesLogged();
            EXPECT_EQ(log, mufLog + "\n" + nufLog + "\n");
            EXPECT_LT(deviation(muf(), muOf(af)), 1e-12);
            EXPECT_LT(deviation(nuf(), nuOf(af)), 1e-12);
            EXPECT_LT(deviation(mix.alpha1f(), min(max(af, 0), 1)) , 1e-15);

            // Every call logs while the stored fraction is current
            log = unitTest::captured([&]() { mix.muf(); mix.muf(); });
            EXPECT_EQ(log, mufLog + "\n" + mufLog + "\n");

            // Next step, alpha1 changed again: the stored fraction is stale
            // for muf and nuf, but alpha1f still returns it
            ++runTime;
            mix.alpha1() == dimensionedScalar("a", dimless, alpha);
            log = facesLogged();
            EXPECT_EQ(log, "");
            EXPECT_LT(deviation(muf(), muOf(alpha)), 1e-12);
            EXPECT_LT(deviation(nuf(), nuOf(alpha)), 1e-12);
            EXPECT_LT(deviation(mix.alpha1f(), min(max(af, 0), 1)), 1e-15);
        }
    }
}


TEST(twoPhaseMixture, alpha1fDefaultsToInterpolatedPhaseFraction)
{
    mixtureCase mc;
    autoPtr<incompressibleTwoPhaseMixtureVelmora> mixPtr;
    unitTest::captured([&]() { mixPtr = mc.build(); });
    auto& mix = *mixPtr;

    // A phase fraction 0 .. 1.5 along x; faces get its limited interpolate
    volScalarField& alpha1 = mix.alpha1();
    alpha1.primitiveFieldRef() =
        1.5*mc.tc.mesh().C().component(0)().primitiveField();
    alpha1.correctBoundaryConditions();

    const surfaceScalarField expected
    (
        "expected",
        min(max(fvc::interpolate(alpha1), scalar(0)), scalar(1))
    );
    EXPECT_GT(gMax(fvc::interpolate(alpha1)().primitiveField()), 1);
    EXPECT_LT(max(mag(mix.alpha1f() - expected)()).value(), 1e-15);
}


TEST(twoPhaseMixture, forwardsPolymerStressToTheRepresentation)
{
    mixtureCase mc;
    autoPtr<incompressibleTwoPhaseMixtureVelmora> mixPtr;
    unitTest::captured([&]() { mixPtr = mc.build(); });
    auto& mix = *mixPtr;
    representation& rep = mix.representationRef();

    EXPECT_EQ(&mix.tau(), &rep.tau());
    EXPECT_EQ(&mix.tauRef(), &rep.tau());
    EXPECT_EQ(&mix.A(), &rep.A());
    EXPECT_EQ(&mix.ARef(), &rep.A());
    EXPECT_EQ(mix.tau().name(), "tau");
    EXPECT_FALSE(rep.singlePhase());
    EXPECT_EQ(&rep.alpha(), &mix.alpha1());

    // One step of the polymer stress, then its momentum term
    Time& runTime = mc.tc.runTime();
    runTime.setEndTime(GREAT);
    ++runTime;
    unitTest::captured([&]() { mix.correctPolymer(false); });
    tmp<fvVectorMatrix> tEqn;
    unitTest::captured([&]() { tEqn = mix.divTau(mix.alpha1f(), *mc.U); });
    EXPECT_EQ(&tEqn().psi(), &mc.U());
    EXPECT_LT(gMax(mag(tEqn().source())), 1e-12) << "no stress at rest";
}


// * * * * * * * * * * * * * * * * Re-reading * * * * * * * * * * * * * * //

TEST(twoPhaseMixture, rereadChangesPhase2ModelOnlyOnANewType)
{
    mixtureText text;
    text.gasViscosity = viscosityProperties("CarreauYasudaRelaxed");
    mixtureCase mc(text);

    // A shear-dependent phase-2 model has its field from the start: at
    // rest its viscosity is eta0
    autoPtr<incompressibleTwoPhaseMixtureVelmora> mixPtr;
    unitTest::captured([&]() { mixPtr = mc.build(); });
    auto& mix = *mixPtr;
    EXPECT_LT(deviation(mix.eta2(), 0.03), 1e-12);
    EXPECT_EQ
    (
        dynamic_cast<genericRepresentation&>(mix.representationRef())
            .alphaBSD(),
        0
    ) << "no both-sides diffusion for one phase of two";

    // Same type, other coefficient and another phase-1 density
    const scalar rho1New = 500;
    text.gasViscosity = viscosityProperties("CarreauYasudaRelaxed");
    text.gasViscosity.replace(text.gasViscosity.find("0.03"), 4, "0.05");
    unitTest::fluid denser = liquid;
    denser.rho = rho1New;
    text.rheology = unitTest::rheologyText("Oldroyd-B", "", denser);
    mc.writeProperties(text);

    std::string log;
    bool ok = false;
    log = unitTest::captured([&]() { ok = mix.read(); });
    EXPECT_TRUE(ok);
    EXPECT_NE(log.find("Reading rheological model \n"), std::string::npos);
    EXPECT_EQ(log.find("Changing"), std::string::npos);
    EXPECT_LT(deviation(mix.eta2(), 0.03), 1e-12) << "coefficients kept";
    EXPECT_EQ
    (
        dynamic_cast<genericRepresentation&>(mix.representationRef())
            .alphaBSD(),
        0
    ) << "no both-sides diffusion after a re-read either";

    // nu keeps the densities of the start, nuf takes the representation's
    unitTest::captured([&]() { mix.correct(); });
    EXPECT_LT(deviation(mix.nu()(), nuOf(0.5, 0.03)), 1e-12);
    EXPECT_EQ(mix.rho1().value(), liquid.rho);
    EXPECT_LT(deviation(mix.nuf()(), nuOf(0.5, 0.03, rho1New)), 1e-12);

    // Another type: logged, rebuilt under the same field name
    text.gasViscosity = viscosityProperties("constantEta");
    mc.writeProperties(text);
    log = unitTest::captured([&]() { ok = mix.read(); });
    EXPECT_TRUE(ok);
    EXPECT_NE
    (
        log.find
        (
            "Changing phase 2 viscosity model:\n"
            "    CarreauYasudaRelaxed to constantEta\n"
        ),
        std::string::npos
    ) << log;
    EXPECT_LT(deviation(mix.eta2(), eta2Value), 1e-12);
    EXPECT_TRUE
    (
        &mc.tc.mesh().lookupObject<volScalarField>("eta2") == &mix.eta2()
    );
}


TEST(twoPhaseMixture, rereadAppliesTheChecksOfTheStart)
{
    // Each edit stops a re-read of transportProperties with the message
    // that stops a start with the edited file (the case directories left
    // out): a non-positive relaxation time with a conformation
    // representation (1e-15 in place of a zero would end the run in a
    // floating-point exception a step later), a negative solvent
    // viscosity, a phase-1 density that is not positive, and a negative
    // viscosity of a new phase-2 model (the coefficients of an unchanged
    // phase-2 model are not re-read)
    struct entry
    {
        std::string what;
        std::function<void(mixtureText&)> change;
        std::vector<std::string> fragments;
    };
    const auto phase1 = [](const unitTest::fluid& f)
    {
        return [f](mixtureText& t)
        {
            t.rheology = unitTest::rheologyText("Oldroyd-B", "", f);
        };
    };
    unitTest::fluid zeroLambda, negativeLambda, negativeEtaS, zeroRho;
    zeroLambda.lambda = 0;
    negativeLambda.lambda = -0.5;
    negativeEtaS.etaS = -0.1;
    zeroRho.rho = 0;
    const std::string polymer("transportProperties.liquid.rheology."
        "polymerProperties");
    const std::vector<entry> table
    {
        {
            "relaxation time 0", phase1(zeroLambda),
            {
                "Non-positive relaxation time",
                "needs a positive relaxation time", polymer
            }
        },
        {
            "relaxation time -0.5", phase1(negativeLambda),
            {"Non-positive relaxation time", polymer}
        },
        {
            "negative solvent viscosity", phase1(negativeEtaS),
            {
                "eta must be non-negative",
                "liquid.rheology.solventViscosity.constantEtaCoeffs"
            }
        },
        {
            "phase-1 density 0", phase1(zeroRho),
            {"rho must be positive", "liquid.rheology"}
        },
        {
            "new phase-2 model with a negative viscosity",
            [](mixtureText& t)
            {
                t.gasViscosity = viscosityProperties("constantEta");
                t.gasViscosity.replace(t.gasViscosity.find("0.01"), 4, "-1");
            },
            {
                "eta must be non-negative",
                "gas.viscosityProperties.constantEtaCoeffs"
            }
        }
    };

    mixtureText start;
    start.gasViscosity = viscosityProperties("CarreauYasudaRelaxed");
    for (const entry& e : table)
    {
        SCOPED_TRACE(e.what);
        mixtureText edited(start);
        e.change(edited);

        std::string startError;
        {
            mixtureCase mc(edited);
            startError = unitTest::fatalMessage
            (
                [&]() { unitTest::captured([&]() { mc.build(); }); }
            );
            startError = unitTest::withoutText(startError, mc.tc.dir());
        }
        EXPECT_NE(startError, "");

        mixtureCase mc(start);
        autoPtr<incompressibleTwoPhaseMixtureVelmora> mix;
        unitTest::captured
        (
            [&]()
            {
                mix = mc.build();
                mix->correctPolymer(true);
                mix->correct();
            }
        );
        mc.writeProperties(edited);
        std::string readText;
        bool inputError = false;
        try
        {
            unitTest::captured([&]() { mix->read(); });
        }
        catch (const Foam::error& err)
        {
            readText = unitTest::withoutText
            (
                unitTest::errorText(err), mc.tc.dir()
            );
            inputError = dynamic_cast<const IOerror*>(&err) != nullptr;
        }
        EXPECT_TRUE(inputError) << "no input error from the re-read";
        EXPECT_TRUE(unitTest::containsAll(readText, {startError}));
        for (const std::string& f : e.fragments)
        {
            EXPECT_NE(readText.find(f), std::string::npos)
                << "missing \"" << f << "\" in:\n" << readText;
        }
    }
}


// * * * * * * * * * * * * * * * Input errors  * * * * * * * * * * * * * * //

TEST(twoPhaseMixture, representationMustCarryOnePhaseOfTwo)
{
    // Unknown names (the selector lists the two-phase table), and names
    // of representations without a two-phase form
    const std::string unknown("Unknown stabilization method ");
    const std::string noTwoPhase(" does not support two-phase flow");
    const std::string key("entry 'representation' of dictionary ");
    const std::vector<std::pair<word, std::vector<std::string>>> table
    {
        {"foo", {unknown + "foo", key}},
        {"multiMode", {unknown + "multiMode", key}},
        {
            "stressRepresentationUncorrected",
            {"representation stressRepresentationUncorrected" + noTwoPhase}
        },
        {
            "stressAdvection",
            {"representation stressAdvection" + noTwoPhase}
        },
        {
            "logConformationUncorrected",
            {"representation logConformationUncorrected" + noTwoPhase}
        },
        {
            "rootConformationUncorrected",
            {"representation rootConformationUncorrected" + noTwoPhase}
        }
    };

    for (const auto& e : table)
    {
        SCOPED_TRACE(e.first);
        mixtureText text;
        text.stabilization =
            "stabilization { representation " + e.first
          + "; diag symmDiagQL; }";
        mixtureCase mc(text);
        expectInputError
        (
            [&]() { mc.build(); },
            e.second,
            "constant/transportProperties.liquid.stabilization"
        );
    }
}


TEST(twoPhaseMixture, missingEntriesNameDictionaryAndKey)
{
    struct entry
    {
        std::string what;
        std::function<void(mixtureText&)> change;
        std::vector<std::string> fragments;
    };
    const std::string file("constant/transportProperties");
    const std::vector<entry> table
    {
        {
            "phases",
            [](mixtureText& t) { t.phases = ""; },
            {"'phases'", file}
        },
        {
            "one phase",
            [](mixtureText& t) { t.phases = "phases (liquid);"; },
            {"'phases'", "two different phases", file}
        },
        {
            "phase 1",
            [](mixtureText& t) { t.liquidDict = false; },
            {"'liquid'", file}
        },
        {
            "phase 2",
            [](mixtureText& t) { t.gasDict = false; },
            {"'gas'", file}
        },
        {
            "stabilization",
            [](mixtureText& t) { t.stabilization = ""; },
            {"'stabilization'", file + ".liquid"}
        },
        {
            "representation",
            [](mixtureText& t)
            {
                t.stabilization = "stabilization { diag symmDiagQL; }";
            },
            {"'representation'", file + ".liquid.stabilization"}
        },
        {
            "rheology",
            [](mixtureText& t) { t.rheology = ""; },
            {"'rheology'", file + ".liquid"}
        },
        {
            "phase-1 rho",
            [](mixtureText& t)
            {
                t.rheology = withoutLine(t.rheology, "rho rho");
            },
            {"'rho'", file + ".liquid.rheology"}
        },
        {
            "phase-2 rho",
            [](mixtureText& t) { t.gasRho = ""; },
            {"'rho'", file + ".gas"}
        },
        {
            "phase-2 rho not a density",
            [](mixtureText& t) { t.gasRho = "rho rho [0 2 -1 0 0 0 0] 1;"; },
            {"'rho'", file + ".gas"}
        },
        {
            "phase-2 rho zero",
            [](mixtureText& t) { t.gasRho = "rho 0;"; },
            {"'rho'", "positive", file + ".gas"}
        },
        {
            "viscosityProperties",
            [](mixtureText& t) { t.gasViscosity = ""; },
            {"'viscosityProperties'", file + ".gas"}
        },
        {
            "viscosityModel",
            [](mixtureText& t)
            {
                t.gasViscosity = "viscosityProperties { }";
            },
            {"'viscosityModel'", file + ".gas.viscosityProperties"}
        },
        {
            "unknown viscosityModel",
            [](mixtureText& t)
            {
                t.gasViscosity =
                    "viscosityProperties { viscosityModel foo; }";
            },
            {"Unknown viscosityModel type foo", file + ".gas"}
        }
    };

    for (const entry& e : table)
    {
        SCOPED_TRACE(e.what);
        mixtureText text;
        e.change(text);
        mixtureCase mc(text);
        expectInputError([&]() { mc.build(); }, e.fragments);
    }
}


// * * * * * * * * * * * * * * Immiscible mixture  * * * * * * * * * * * * //

TEST(immiscibleTwoPhaseMixture, addsInterfaceProperties)
{
    mixtureCase mc;
    autoPtr<immiscibleIncompressibleTwoPhaseMixtureVelmora> mixPtr;
    unitTest::captured
    (
        [&]()
        {
            mixPtr =
                mc.build<immiscibleIncompressibleTwoPhaseMixtureVelmora>();
        }
    );
    auto& mix = *mixPtr;

    EXPECT_EQ(mix.type(), "incompressibleTwoPhaseMixtureVelmora");
    EXPECT_DOUBLE_EQ(mix.cAlpha(), 1);
    EXPECT_DOUBLE_EQ(mix.sigmaK()().primitiveField()[0], 0);

    // One cell of liquid near the interface, the others away from it
    volScalarField& alpha1 = mix.alpha1();
    alpha1 == dimensionedScalar("a", dimless, 1);
    alpha1.primitiveFieldRef()[0] = 0.5;
    unitTest::captured([&]() { mix.correct(); });
    const scalarField near(mix.nearInterface()().primitiveField());
    EXPECT_EQ(near[0], 1);
    EXPECT_EQ(near[3], 0);
    EXPECT_GT(gMax(mag(mix.sigmaK())().primitiveField()), 0)
        << "curvature updated by correct()";

    mc.tc.writeDict("system/fvSolution", alphaSolverWith("cAlpha 0.5;"));
    mc.tc.mesh().solution::read();
    bool ok = false;
    unitTest::captured([&]() { ok = mix.read(); });
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(mix.cAlpha(), 0.5);

    // A re-read surface tension is checked as at the start
    mixtureText text;
    text.sigma = "sigma sigma [1 0 -1 0 0 0 0] 0.07;";
    mc.writeProperties(text);
    expectInputError
    (
        [&]() { unitTest::captured([&]() { mix.read(); }); },
        {"'sigma'"},
        "constant/transportProperties"
    );
}


TEST(immiscibleTwoPhaseMixture, interfaceInputsNameFileAndKey)
{
    struct entry
    {
        std::string what;
        std::string sigma;
        std::string fvSolution;
        std::vector<std::string> fragments;
    };
    const std::string sigma = mixtureText().sigma;
    const std::vector<entry> table
    {
        {
            "cAlpha",
            sigma,
            alphaSolverWith("nAlphaCorr 1;"),
            {"'cAlpha'", "system/fvSolution.solvers.alpha.liquid"}
        },
        {
            "solver entry",
            sigma,
            "solvers { p { solver PCG; } }",
            {"'alpha.liquid'", "system/fvSolution.solvers"}
        },
        {
            "sigma",
            "",
            alphaSolverWith("cAlpha 1;"),
            {"'sigma'", "constant/transportProperties"}
        },
        {
            "sigma not a surface tension",
            "sigma sigma [1 0 -1 0 0 0 0] 0.07;",
            alphaSolverWith("cAlpha 1;"),
            {"'sigma'", "constant/transportProperties"}
        },
        {
            "negative sigma",
            "sigma sigma [1 0 -2 0 0 0 0] -0.07;",
            alphaSolverWith("cAlpha 1;"),
            {"'sigma'", "non-negative", "constant/transportProperties"}
        },
        {
            "negative sigma of the constant model",
            "sigma { type constant; sigma -0.07; }",
            alphaSolverWith("cAlpha 1;"),
            {"'sigma'", "non-negative", "constant/transportProperties.sigma"}
        }
    };

    for (const entry& e : table)
    {
        SCOPED_TRACE(e.what);
        mixtureText text;
        text.sigma = e.sigma;
        mixtureCase mc(text, e.fvSolution);
        expectInputError
        (
            [&]()
            {
                mc.build<immiscibleIncompressibleTwoPhaseMixtureVelmora>();
            },
            e.fragments
        );
    }
}


TEST(immiscibleTwoPhaseMixture, badDimensionsEndTheRunWithExitStatusOne)
{
    // OpenFOAM's own dimension check of a dimensioned entry aborts
    mixtureText badRho;
    badRho.gasRho = "rho rho [0 2 -1 0 0 0 0] 1;";
    mixtureText badSigma;
    badSigma.sigma = "sigma sigma [1 0 -1 0 0 0 0] 0.07;";

    const std::string style = ::testing::FLAGS_gtest_death_test_style;
    ::testing::FLAGS_gtest_death_test_style = "fast";
    const auto table =
        {std::make_pair(badRho, "'rho'"), std::make_pair(badSigma, "'sigma'")};
    for (const auto& e : table)
    {
        SCOPED_TRACE(e.second);
        mixtureCase mc(e.first);
        EXPECT_EXIT
        (
            {
                FatalIOError.dontThrowExceptions();
                FatalError.dontThrowExceptions();
                mc.build<immiscibleIncompressibleTwoPhaseMixtureVelmora>();
            },
            ::testing::ExitedWithCode(1),
            e.second
        );
    }
    ::testing::FLAGS_gtest_death_test_style = style;
}


// ************************************************************************* //
