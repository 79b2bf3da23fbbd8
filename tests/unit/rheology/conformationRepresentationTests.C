/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The root- and log-conformation representations in homogeneous flows,
    on a 2 x 2 x 1 box with a prescribed linear velocity (fixed patch
    values: the cell gradient is exact, and a uniform A is not convected),
    one correct per step of dt = 1e-3 lambda, Euler in time, against the
    Oldroyd-B closed forms (tolerance 1 %):
    - start-up of shear, gammaDot lambda = 1.5:
        tau_xy = etaP gammaDot (1 - exp(-t/lambda)),
        N1 = 2 etaP lambda gammaDot^2 (1 - (1 + t/lambda) exp(-t/lambda));
    - planar elongation u = (e x, -e y, 0), Wi = lambda e:
        C_xx = 1/(1 - 2 Wi) + (1 - 1/(1 - 2 Wi)) exp(-(1 - 2 Wi) t/lambda),
      bounded at Wi = 0.25 (C_xx -> 2), growing exponentially at Wi = 1
      (C_xx = 2 exp(t/lambda) - 1, about 4.4e4 at t = 10 lambda),
      C_yy = 1/(1 + 2 Wi) + (1 - 1/(1 + 2 Wi)) exp(-(1 + 2 Wi) t/lambda).

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "conformationCase.H"
#include "tensorSamples.H"
#include "quarticRoot.H"
#include "logType.H"
#include "addToRunTimeSelectionTable.H"

#include <cmath>
#include <functional>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- A homogeneous flow and its Oldroyd-B conformation C(t)
struct flowEntry
{
    const char* label;
    tensor gradU;
    scalar tEnd;
    std::function<symmTensor(scalar)> exact;
};


//- Oldroyd-B in planar elongation at Wi = lambda e (lambda = 1)
symmTensor planarElongation(const scalar Wi, const scalar t)
{
    const auto relax = [t](const scalar a)
    {
        return 1/a + (1 - 1/a)*std::exp(-a*t);
    };
    return symmTensor(relax(1 - 2*Wi), 0, 0, relax(1 + 2*Wi), 0, 1);
}


//- Oldroyd-B start-up of shear at Wi = lambda gammaDot (lambda = 1)
symmTensor shearStartUp(const scalar Wi, const scalar t)
{
    const scalar e = std::exp(-t);
    return symmTensor
    (
        1 + 2*Wi*Wi*(1 - (1 + t)*e), Wi*(1 - e), 0,
        1, 0,
        1
    );
}


const flowEntry homogeneousFlows[] =
{
    {
        "shear start-up, Wi = 1.5", tensor(0, 0, 0, 1.5, 0, 0, 0, 0, 0), 4,
        [](const scalar t) { return shearStartUp(1.5, t); }
    },
    {
        "planar elongation, Wi = 0.25",
        tensor(0.25, 0, 0, 0, -0.25, 0, 0, 0, 0), 5,
        [](const scalar t) { return planarElongation(0.25, t); }
    },
    {
        "planar elongation, Wi = 1", tensor(1, 0, 0, 0, -1, 0, 0, 0, 0), 10,
        [](const scalar t) { return planarElongation(1, t); }
    }
};

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * Tests * * * * * * * * * * * * * * * * //

TEST(conformationRepresentation, homogeneousFlowsOfOldroydB)
{
    fluid f;
    f.lambda = 1;
    f.etaP = 2;
    const scalar G = f.etaP/f.lambda;

    for (const representationEntry& r : conformationRepresentations())
    {
        for (const flowEntry& flow : homogeneousFlows)
        {
            SCOPED_TRACE(std::string(r.type) + ", " + flow.label);
            conformationCase cc("homogeneous", 2, 2, 1, vector(1, 1, 0.5),
                flow.gradU);
            cc.writeCase(stabilizationText(r.type, r.stabilization),
                "Oldroyd-B", "", f);
            cc.build();

            scalar worst = 0;
            for (int part = 1; part <= 4; ++part)
            {
                const scalar t = flow.tEnd*part/4;
                cc.march(t, 1e-3*f.lambda);

                const volSymmTensorField& tau = cc.rep->tau();
                const symmTensor C(tau[0]/G + symmTensor::I);
                const symmTensor Ce(flow.exact(cc.tc.runTime().value()));
                const scalar err = maxAbs(C - Ce)/maxAbs(Ce);
                worst = max(worst, err);
                EXPECT_LE(err, 0.01)
                    << "t = " << t << ": C = " << C << ", exact " << Ce;
                for (const symmTensor& t : tau)
                {
                    EXPECT_LE(maxAbs(t - tau[0]), 1e-9*maxAbs(tau[0]));
                }
            }
            std::cout << "    " << r.type << ", " << flow.label
                << ": largest relative error of C " << worst << '\n';
        }
    }
}


namespace
{

//- A root function with the index 3, which the transforms do not take
class cubicTestRoot
:
    public rootTypes::quarticRoot
{
    static const scalar k3_;

public:

    TypeName("cubicTestRoot");

    cubicTestRoot
    (
        const dictionary& dict,
        const rootConformationRepresentation& stab
    )
    :
        quarticRoot(dict, stab)
    {}

    virtual const scalar& k() const
    {
        return k3_;
    }
};

const scalar cubicTestRoot::k3_ = 3;
defineTypeNameAndDebug(cubicTestRoot, 0);
addToRunTimeSelectionTable(rootType, cubicTestRoot, dictionary);


//- Random SPD conformations with eigenvalues 10^U(-2, 3) into C; the
//  stress tau = h_x I + h_y C
void randomConformation
(
    volSymmTensorField& C,
    volSymmTensorField& tau,
    const volVectorField& h
)
{
    tensorSamples samples(3);
    fillField(C, [&]() { return samples.spd(-2, 3); });
    tau.primitiveFieldRef() =
        h.primitiveField().component(0)*symmTensor::I
      + h.primitiveField().component(1)*C.primitiveField();
    forAll(tau.boundaryField(), patchi)
    {
        tau.boundaryFieldRef()[patchi] ==
            h.boundaryField()[patchi].component(0)*symmTensor::I
          + h.boundaryField()[patchi].component(1)*C.boundaryField()[patchi];
    }
}


//- Largest difference of two fields relative to the largest entry of b
scalar fieldDifference
(
    const volSymmTensorField& a,
    const volSymmTensorField& b
)
{
    scalar worst = 0, size = 0;
    forAllValues
    (
        a, b,
        [&](const symmTensor& x, const symmTensor& y)
        {
            worst = max(worst, maxAbs(x - y));
            size = max(size, maxAbs(y));
        }
    );
    return worst/size;
}

} // End anonymous namespace


TEST(conformationRepresentation, onePhaseOfTwo)
{
    // A column of four cells (no flux between them) of phase fraction 1.2,
    // 0.04, 0.039, -0.1 in shear: the source is weighted by the clipped
    // fraction s (so A = s A of one phase after one step from rest), and
    // the stress scaled by s where s < 0.04
    const scalar fraction[4] = {1.2, 0.04, 0.039, -0.1};
    const scalar clipped[4] = {1, 0.04, 0.039, 0};
    const tensor shear(0, 0, 0, 1.5, 0, 0, 0, 0, 0);

    for (const representationEntry& r : conformationRepresentations())
    {
        if (std::string(r.type).find("Uncorrected") != std::string::npos)
        {
            continue;
        }
        SCOPED_TRACE(r.type);

        conformationCase one("onePhase", 1, 4, 1, vector(1, 1, 0.5), shear);
        one.writeCase(stabilizationText(r.type, r.stabilization),
            "Oldroyd-B", "", fluid());
        one.build();
        one.march(0.01, 0.01);

        conformationCase two("twoPhase", 1, 4, 1, vector(1, 1, 0.5), shear);
        two.writeCase(stabilizationText(r.type, r.stabilization),
            "Oldroyd-B", "", fluid());
        two.build(true);
        forAll(*two.alpha, celli)
        {
            (*two.alpha)[celli] = fraction[celli];
        }
        two.march(0.01, 0.01);

        const symmTensor A1(one.rep->A()[0]);
        const symmTensor tau1(one.rep->tau()[0]);
        const volSymmTensorField& A = two.rep->A();
        const volSymmTensorField& tau = two.rep->tau();
        for (label celli = 0; celli < 4; ++celli)
        {
            EXPECT_LE(maxAbs(A[celli] - clipped[celli]*A1), 1e-12*maxAbs(A1))
                << "cell " << celli << ": A " << A[celli];
        }
        EXPECT_LE(maxAbs(tau[0] - tau1), 1e-12*maxAbs(tau1));
        EXPECT_EQ(maxAbs(tau[3]), 0);
        // tau of the cell at 0.039 is scaled once more by 0.039
        const symmTensor expected(0.039*(0.039/0.04)*tau[1]);
        EXPECT_LE(maxAbs(tau[2] - expected), 1e-3*maxAbs(expected))
            << tau[2] << " against " << expected;

        // The two-phase momentum term assembles
        const surfaceScalarField alphaf(fvc::interpolate(*two.alpha));
        EXPECT_EQ(two.rep->divTau(alphaf, *two.U)->psi().name(), "U");
    }
}


TEST(conformationRepresentation, transformsRoundTrip)
{
    const struct
    {
        const char* representation;
        const char* stabilization;
        bool root;
    } entries[] =
    {
        {
            "rootConformationCorrected",
            "type quarticRoot; diagonalization yes; pattern standard;", true
        },
        {
            "rootConformationUncorrected",
            "type quarticRoot; diagonalization no; pattern standard;", true
        },
        {"logConformationCorrected", "pattern standard;", false}
    };

    for (const auto& e : entries)
    {
        SCOPED_TRACE(e.representation);
        conformationCase cc("roundTrip", 2, 2, 2, vector(1, 1, 1), Zero,
            "patch");
        cc.writeCase(stabilizationText(e.representation, e.stabilization),
            "Oldroyd-B", "", fluid());
        cc.build();
        genericRepresentation& rep = cc.generic();
        const volVectorField& h = rep.viscoelasticLaw().h();

        auto C = newVolField<symmTensor>(cc.mesh(), "C0", dimless);
        volSymmTensorField tau0(rep.tau());
        randomConformation(C.ref(), tau0, h);

        // tau -> C -> tau through h, C -> A -> C, fast against generic
        tmp<volSymmTensorField> A, C1, tau1;
        if (e.root)
        {
            const rootConformationRepresentation& root =
                dynamic_cast<const rootConformationRepresentation&>(rep);
            A = rep.transformSQtrtN(tau0, true, true);
            C1 = rep.transformBackQtrtN(A(), true, true);
            const tmp<volSymmTensorField> fast
            (
                root.quarticrtTransformBackP1(A())
            );
            EXPECT_LE(fieldDifference(fast(), C1()), 1e-13);
            autoPtr<rootType> function;
            captured
            (
                [&]() { function = rootType::New(rep.stabDict(), root); }
            );
            tau1 = function->transformAToStress(A(), true, true);
            EXPECT_EQ(function->k(), 4);
            EXPECT_EQ(function->rk(), 0.25);
        }
        else
        {
            A = rep.transformSLog(tau0, true, true);
            C1 = rep.transformBackLog(A(), true, true);
            autoPtr<logType> function;
            captured
            (
                [&]()
                {
                    function = logType::New
                    (
                        rep.stabDict(),
                        dynamic_cast<const logConformationRepresentation&>
                        (rep)
                    );
                }
            );
            tau1 = function->transformAToStress(A(), true, true);
        }
        const scalar eC = fieldDifference(C1(), C());
        const scalar eTau = fieldDifference(tau1(), tau0);
        EXPECT_LE(eC, 1e-12);
        EXPECT_LE(eTau, 1e-12);
        std::cout << "    " << e.representation << ": C -> A -> C "
            << eC << ", tau -> A -> tau " << eTau << '\n';
    }
}


TEST(conformationRepresentation, conformationPatternKeepsTheState)
{
    for (const char* r : {"rootConformationCorrected", "logConformationCorrected"})
    {
        SCOPED_TRACE(r);
        conformationCase cc("pattern", 2, 2, 1, vector(1, 1, 0.5));
        cc.writeCase
        (
            stabilizationText
            (
                r,
                std::string(r) == "rootConformationCorrected"
              ? "type quarticRoot; diagonalization no; pattern conformation;"
              : "pattern conformation;"
            ),
            "FENE-P", "b b [0 0 0 0 0 0 0] 50;", fluid(), Zero,
            symmTensor(0.1, 0.02, 0, -0.05, 0, 0.01)
        );
        cc.build();
        genericRepresentation& rep = cc.generic();

        // C made from the A file at construction, written at write times
        const volSymmTensorField& C = rep.C();
        EXPECT_EQ(C.name(), "C");
        EXPECT_EQ(C.writeOpt(), IOobject::AUTO_WRITE);
        EXPECT_GT(C[0].xx(), 1);

        // The forward transform reads C, not its stress argument
        const volSymmTensorField junk(2*rep.tau());
        const tmp<volSymmTensorField> A1
        (
            std::string(r) == "logConformationCorrected"
          ? rep.transformCLog(junk, true, true)
          : rep.transformCQtrtN(junk, true, true)
        );
        EXPECT_LE(fieldDifference(A1(), rep.A()), 1e-13);
    }
}


TEST(conformationRepresentation, fullTypeNames)
{
    const struct
    {
        const char* representation;
        const char* stabilization;
        const char* fullName;
    } entries[] =
    {
        {
            "rootConformationCorrectedSI",
            "type quarticRoot; diagonalization no;",
            "rootConformationCorrectedSI_quarticRoot"
        },
        {
            "logConformationUncorrected", "",
            "logConformationUncorrected_naturalLogarithm"
        }
    };
    for (const auto& e : entries)
    {
        conformationCase cc("names", 1, 1, 1, vector(1, 1, 1));
        cc.writeCase(stabilizationText(e.representation, e.stabilization),
            "Oldroyd-B", "", fluid());
        EXPECT_EQ(cc.build().fullTypeName(), e.fullName);
    }
}


TEST(conformationRepresentation, constructionErrors)
{
    const struct
    {
        const char* label;
        const char* representation;
        const char* stabilization;
        const char* law;
        const char* coeffs;
        bool twoPhase;
        std::vector<const char*> texts;
    } entries[] =
    {
        {
            "uncorrected root for two phases", "rootConformationUncorrected",
            "type quarticRoot; diagonalization no;", "Oldroyd-B", "", true,
            {"rootConformationUncorrected", "does not support two-phase flow"}
        },
        {
            "uncorrected log for two phases", "logConformationUncorrected",
            "", "Oldroyd-B", "", true,
            {"logConformationUncorrected", "does not support two-phase flow"}
        },
        {
            "FENE-P with the pattern standard", "logConformationCorrected",
            "pattern standard;", "FENE-P", "b b [0 0 0 0 0 0 0] 50;", false,
            {"FENE-P", "\"pattern\"", "\"standard\"", "viscoelasticProperties"}
        },
        {
            "FENE-P with the pattern standard, root",
            "rootConformationUncorrected",
            "type quarticRoot; diagonalization no; pattern standard;",
            "FENE-P", "b b [0 0 0 0 0 0 0] 50;", false,
            {"FENE-P", "\"pattern\"", "\"standard\""}
        },
        {
            "unknown root function", "rootConformationCorrected",
            "type squareRoot; diagonalization no;", "Oldroyd-B", "", false,
            {"Unknown root function squareRoot", "quarticRoot"}
        },
        {
            "root function without the index 4", "rootConformationCorrected",
            "type cubicTestRoot; diagonalization no;", "Oldroyd-B", "", false,
            {"cubicTestRoot", "k = 3", "fourth root"}
        },
        {
            "root function not named", "rootConformationCorrected",
            "diagonalization no;", "Oldroyd-B", "", false, {"type"}
        },
        {
            "no back-transformation switch", "rootConformationUncorrected",
            "type quarticRoot;", "Oldroyd-B", "", false, {"diagonalization"}
        },
        {
            "unknown log function", "logConformationCorrected",
            "type log10;", "Oldroyd-B", "", false,
            {"log10", "naturalLogarithm"}
        }
    };

    for (const auto& e : entries)
    {
        SCOPED_TRACE(e.label);
        conformationCase cc("errors", 1, 1, 1, vector(1, 1, 1));
        cc.writeCase(stabilizationText(e.representation, e.stabilization),
            e.law, e.coeffs, fluid());
        bool raised = false;
        std::string text;
        try
        {
            cc.build(e.twoPhase);
        }
        catch (const Foam::error& err)
        {
            raised = true;
            text = errorText(err);
        }
        EXPECT_TRUE(raised);
        for (const char* t : e.texts)
        {
            EXPECT_NE(text.find(t), std::string::npos)
                << "missing \"" << t << "\" in: " << text;
        }
    }
}


TEST(conformationRepresentation, reReadPatternStandardOfFENEPIsRefused)
{
    // The check of construction applies to a re-read of the dictionaries
    conformationCase cc("patternReread", 1, 1, 1, vector(1, 1, 1));
    cc.writeCase
    (
        stabilizationText("logConformationCorrected", "pattern conformation;"),
        "FENE-P", "b b [0 0 0 0 0 0 0] 50;", fluid()
    );
    cc.build();
    cc.writeCase
    (
        stabilizationText("logConformationCorrected", "pattern standard;"),
        "FENE-P", "b b [0 0 0 0 0 0 0] 50;", fluid()
    );
    const IOdictionary props(cc.props());
    EXPECT_FATAL
    (
        captured
        (
            [&]()
            {
                cc.rep->read
                (
                    props.subDict("stabilization"), props.subDict("rheology")
                );
            }
        ),
        "FENE-P", "\"pattern\"", "\"standard\"", "viscoelasticProperties"
    );
}


TEST(conformationRepresentation, relaxationTimeMustBePositive)
{
    // A relaxation model stands in 1e-15 for a zero (or tinier) relaxation
    // time; the conformation representations, which relax C at the rate
    // 1/lambda, refuse it at construction
    for (const auto& r : conformationRepresentations())
    {
        for (const scalar lambda : {0.0, -1e-16, 1e-15})
        {
            SCOPED_TRACE(std::string(r.type) + ", lambda " + name(lambda));
            conformationCase cc("lambdaZero", 1, 1, 1, vector(1, 1, 1));
            fluid f;
            f.lambda = lambda;
            cc.writeCase(stabilizationText(r.type, r.stabilization),
                "Oldroyd-B", "", f);
            EXPECT_FATAL
            (
                cc.build(),
                "Non-positive relaxation time",
                "relaxation model constantLambda",
                "needs a positive relaxation time",
                "viscoelasticProperties.rheology.polymerProperties"
            );
        }
    }
}


TEST(conformationRepresentation, fieldFilesWithOtherDimensionsAreRefused)
{
    for (const word field : {"tau", "A"})
    {
        SCOPED_TRACE(field);
        conformationCase cc("fieldDims", 1, 1, 1, vector(1, 1, 1));
        cc.writeCase(stabilizationText("logConformationCorrected", ""),
            "Oldroyd-B", "", fluid());
        cc.tc.write
        (
            "0"/field,
            symmTensorFieldText(field, "[0 2 -2 0 0 0 0]", Zero, cc.zType)
        );
        EXPECT_FATAL
        (
            cc.build(),
            "Entry 'dimensions' of the field " + field
          + " is [0 2 -2 0 0 0 0]",
            "0/" + field
        );
    }
}


// ************************************************************************* //
