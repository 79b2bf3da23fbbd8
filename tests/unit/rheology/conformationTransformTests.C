/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Conversions between stress, conformation and the solved variable of
    the conformation representations: the spectral functions against
    OpenFOAM's own tensor products, C -> A -> C for the logarithm and the
    fourth-root families, tau -> C -> tau through a coefficient vector h,
    tr(ln C) = ln det C, the identity cases, the eigenvalue floor and the
    values on coupled (cyclic) patches.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "testCase.H"
#include "tensorSamples.H"
#include "eigenSolver.H"
#include "symmDiagQL.H"
#include "GCR.H"

#include <functional>
#include <iostream>

using namespace Foam;
using unitTest::maxAbs;

namespace
{

typedef tmp<volSymmTensorField> (*spectralFn)
(
    const volTensorField&,
    const volSymmTensorField&
);

//- One family: forward (C to A) and back (A to C)
struct family
{
    const char* label;
    spectralFn forward;
    spectralFn back;
};

const family families[] =
{
    {"logarithm", &GCR::glog, &GCR::gexp},
    {"fourth root", &GCR::gqtrtM1, &GCR::gqtcP1}
};


//- A 3 x 2 x 1 box with two non-empty patches, and a decomposition method
struct transformCase
{
    unitTest::testCase tc{"gcr"};
    unitTest::tensorSamples samples;
    autoPtr<diagonalize> method;

    transformCase()
    {
        tc.box(3, 2, 1, vector(1, 1, 1), "patch");
        method.reset(new symmDiagQL("symmDiagQL", dictionary()));
    }

    template<class Type>
    tmp<GeometricField<Type, fvPatchField, volMesh>> field
    (
        const word& name,
        const dimensionSet& dims = dimless
    )
    {
        return unitTest::newVolField<Type>(tc.mesh(), name, dims);
    }

    //- Forward transform of a conformation field (positive-definite
    //  decomposition), as the representations do it
    tmp<volSymmTensorField> toA(const family& fam, const volSymmTensorField& C)
    {
        const volTensorField Q(method->sPDeigenVectorsT(C, true));
        const volSymmTensorField L(method->sPDeigenValuesST(C, false));
        method->clearEigenPointers();
        return fam.forward(Q, L);
    }

    //- Back transform (plain decomposition)
    tmp<volSymmTensorField> toC(const family& fam, const volSymmTensorField& A)
    {
        const volTensorField Q(method->eigenVectorsT(A, true));
        const volSymmTensorField L(method->eigenValuesST(A, false));
        method->clearEigenPointers();
        return fam.back(Q, L);
    }
};


//- Smallest eigenvalue of a symmetric tensor
scalar smallestEigenValue(const symmTensor& t)
{
    return cmptMin(eigenSolver(t).eigenValues());
}

} // End anonymous namespace


// * * * * * * * * * * * * * * Spectral functions * * * * * * * * * * * * * //

TEST(conformationTransforms, spectralFunctionsMatchTensorProducts)
{
    struct spectralCase
    {
        const char* name;
        spectralFn fn;
        std::function<scalar(scalar)> f;
    };
    const spectralCase cases[] =
    {
        {"glogTransform", &GCR::glog, [](scalar l){ return std::log(l); }},
        {"gexpTransform", &GCR::gexp, [](scalar l){ return std::exp(l); }},
        {
            "gqtrtM1Transform", &GCR::gqtrtM1,
            [](scalar l){ return std::pow(l, 0.25) - 1; }
        },
        {
            "gqtcP1Transform", &GCR::gqtcP1,
            [](scalar l){ return std::pow(l + 1, 4); }
        }
    };

    transformCase tcs;
    // Q: a rotation (not symmetric, so rows and columns differ); Lambda
    // with a dimension, and junk off the diagonal that must not be read
    tmp<volTensorField> tQ = tcs.field<tensor>("Q");
    tmp<volSymmTensorField> tL = tcs.field<symmTensor>("L", dimLength);
    unitTest::fillField(tQ.ref(), [&]{ return tcs.samples.rotation(); });
    unitTest::fillField(tL.ref(), [&]
    {
        return symmTensor
        (
            tcs.samples.uniform(0.1, 3), 7, -5,
            tcs.samples.uniform(0.1, 3), 11,
            tcs.samples.uniform(0.1, 3)
        );
    });
    const fvMesh& mesh = tcs.tc.mesh();

    for (const spectralCase& c : cases)
    {
        tmp<volSymmTensorField> tR = c.fn(tQ(), tL());
        const volSymmTensorField& R = tR();

        EXPECT_EQ(R.name(), word(c.name) + "(Q,L)");
        EXPECT_EQ(R.dimensions(), dimLength);
        EXPECT_TRUE(mesh.foundObject<volSymmTensorField>(R.name()));
        EXPECT_EQ(R.instance(), tL().instance());
        EXPECT_EQ(R.readOpt(), IOobject::NO_READ);
        EXPECT_EQ(R.writeOpt(), IOobject::NO_WRITE);
        EXPECT_EQ(R.boundaryField()[0].type(), "calculated");

        // R against Q & diag(f) & Q.T(), cells and boundary faces
        std::vector<symmTensor> values;
        unitTest::forAllValues(R, R, [&](const symmTensor& r, const symmTensor&)
        {
            values.push_back(r);
        });
        size_t k = 0;
        unitTest::forAllValues(tQ(), tL(), [&](const tensor& q, const symmTensor& l)
        {
            const vector fl(c.f(l.xx()), c.f(l.yy()), c.f(l.zz()));
            const tensor expected(unitTest::compose(q, fl));
            EXPECT_LE
            (
                maxAbs(tensor(values[k]) - expected),
                1e-14*maxAbs(expected)
            ) << c.name << " value " << k;
            ++k;
        });
        EXPECT_EQ(k, values.size());
    }
}


// * * * * * * * * * * * * * * * Round trips * * * * * * * * * * * * * * * //

TEST(conformationTransforms, conformationRoundTripsBothFamilies)
{
    transformCase tcs;
    tmp<volSymmTensorField> tC = tcs.field<symmTensor>("C");
    unitTest::fillField(tC.ref(), [&]{ return tcs.samples.spd(-4, 6); });
    const unitTest::floatingPointTraps traps;

    for (const family& fam : families)
    {
        tmp<volSymmTensorField> tA = tcs.toA(fam, tC());
        tmp<volSymmTensorField> tC2 = tcs.toC(fam, tA());

        scalar worst = 0;
        std::vector<symmTensor> values;
        unitTest::forAllValues(tC2(), tC2(), [&](const symmTensor& c, const symmTensor&)
        {
            values.push_back(c);
        });
        size_t k = 0;
        unitTest::forAllValues(tC(), tC(), [&](const symmTensor& c, const symmTensor&)
        {
            const scalar err = maxAbs(values[k] - c)/maxAbs(c);
            worst = max(worst, err);
            EXPECT_LE(err, 1e-12) << fam.label << " value " << k
                << ": C = " << c << ", back " << values[k];
            ++k;
        });
        std::cout<< fam.label << ": C -> A -> C over " << k
            << " values, eigenvalues 1e-4 to 1e6: worst relative error "
            << worst << std::endl;
    }
}


TEST(conformationTransforms, stressRoundTripThroughCoefficients)
{
    transformCase tcs;
    const fvMesh& mesh = tcs.tc.mesh();
    unitTest::tensorSamples& s = tcs.samples;

    tmp<volVectorField> th = tcs.field<vector>("h", dimPressure);
    tmp<volVectorField> th0 = tcs.field<vector>("h0", dimPressure);
    tmp<volSymmTensorField> ttau = tcs.field<symmTensor>("tau", dimPressure);
    unitTest::fillField(th.ref(), [&]
    {
        return vector(s.uniform(-2, 2), s.uniform(0.5, 2), s.uniform(-1, 1));
    });
    unitTest::fillField(ttau.ref(), [&]{ return 3*s.symmetric(); });

    // The same h without the C.C coefficient
    th0.ref() == th();
    th0.ref().replace(vector::Z, 0);

    tmp<volSymmTensorField> tC = GCR::stressToConformationTransform(th(), ttau());
    EXPECT_EQ(tC().name(), "stressToConformation(tau)");
    EXPECT_EQ(tC().dimensions(), dimless);
    EXPECT_TRUE(mesh.foundObject<volSymmTensorField>(tC().name()));
    EXPECT_EQ(tC().readOpt(), IOobject::NO_READ);
    EXPECT_EQ(tC().writeOpt(), IOobject::NO_WRITE);

    tmp<volSymmTensorField> ttau2 = GCR::conformationToStressTransform(th(), tC());
    EXPECT_EQ(ttau2().name(), "conformationToStress(stressToConformation(tau))");
    EXPECT_EQ(ttau2().dimensions(), dimPressure);

    // h_z plays no part
    tmp<volSymmTensorField> tC0 = GCR::stressToConformationTransform(th0(), ttau());
    tmp<volSymmTensorField> ttau0 = GCR::conformationToStressTransform(th0(), tC());
    unitTest::forAllValues(tC(), tC0(), [](const symmTensor& a, const symmTensor& b)
    {
        EXPECT_EQ(a, b);
    });
    unitTest::forAllValues(ttau2(), ttau0(), [](const symmTensor& a, const symmTensor& b)
    {
        EXPECT_EQ(a, b);
    });

    // tau -> C -> tau, cells and faces, against C = (tau - h_x I)/h_y
    std::vector<std::pair<symmTensor, vector>> inputs;
    unitTest::forAllValues(ttau(), th(), [&](const symmTensor& t, const vector& h)
    {
        inputs.push_back({t, h});
    });
    size_t k = 0;
    unitTest::forAllValues(tC(), ttau2(), [&](const symmTensor& c, const symmTensor& t2)
    {
        const symmTensor& t = inputs[k].first;
        const vector& h = inputs[k].second;
        const scalar ref = max(maxAbs(t), std::abs(h.x()));
        EXPECT_LE(maxAbs(t2 - t), 1e-14*ref) << "value " << k;
        EXPECT_LE
        (
            maxAbs(h.y()*c + h.x()*symmTensor::I - t), 1e-14*ref
        ) << "value " << k;
        ++k;
    });
    EXPECT_EQ(k, inputs.size());
}


TEST(conformationTransforms, restStateMapsExactly)
{
    transformCase tcs;

    // h = (-G, G, 0): tau = 0 is C = I and back
    tmp<volVectorField> th = tcs.field<vector>("h", dimPressure);
    th.ref() == dimensionedVector("h", dimPressure, vector(-3.7, 3.7, 0));
    tmp<volSymmTensorField> tzero = tcs.field<symmTensor>("tau", dimPressure);
    tmp<volSymmTensorField> tC = GCR::stressToConformationTransform(th(), tzero());
    tmp<volSymmTensorField> ttau = GCR::conformationToStressTransform(th(), tC());
    unitTest::forAllValues(tC(), ttau(), [](const symmTensor& c, const symmTensor& t)
    {
        EXPECT_EQ(c, symmTensor::I);
        EXPECT_EQ(t, symmTensor::zero);
    });

    // C = I gives A = 0, and A = 0 gives C = I, in both families
    tmp<volSymmTensorField> tZero = tcs.field<symmTensor>("A0");
    for (const family& fam : families)
    {
        tmp<volSymmTensorField> tA = tcs.toA(fam, tC());
        tmp<volSymmTensorField> tI = tcs.toC(fam, tZero());
        unitTest::forAllValues(tA(), tI(), [&](const symmTensor& a, const symmTensor& c)
        {
            EXPECT_EQ(a, symmTensor::zero) << fam.label;
            EXPECT_EQ(c, symmTensor::I) << fam.label;
        });
    }
}


TEST(conformationTransforms, traceOfLogIsLogOfDeterminant)
{
    // Moderately conditioned C, so that det C by cofactors is itself
    // accurate to 1e-12
    transformCase tcs;
    tmp<volSymmTensorField> tC = tcs.field<symmTensor>("C");
    unitTest::fillField(tC.ref(), [&]
    {
        return tcs.samples.withEigenValues
        (
            vector
            (
                tcs.samples.uniform(0.5, 4),
                tcs.samples.uniform(0.5, 4),
                tcs.samples.uniform(0.5, 4)
            )
        );
    });

    tmp<volSymmTensorField> tA = tcs.toA(families[0], tC());
    scalar worst = 0;
    unitTest::forAllValues(tA(), tC(), [&](const symmTensor& a, const symmTensor& c)
    {
        const scalar err = std::abs(tr(a) - std::log(det(c)));
        worst = max(worst, err);
        EXPECT_LE(err, 1e-12) << "C = " << c;
    });
    std::cout<< "tr(ln C) - ln det C: worst " << worst << std::endl;
}


TEST(conformationTransforms, forwardTransformsSeeTheFlooredEigenvalue)
{
    transformCase tcs;
    tmp<volSymmTensorField> tC = tcs.field<symmTensor>("C");
    unitTest::fillField(tC.ref(), [&]
    {
        return tcs.samples.withEigenValues(vector(2, 1, -1e-3));
    });

    const scalar expected[] = {std::log(1e-60), 1e-15 - 1};
    for (int i = 0; i < 2; ++i)
    {
        ::testing::internal::CaptureStdout();
        tmp<volSymmTensorField> tA = tcs.toA(families[i], tC());
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("has been lost in 6 cells"), std::string::npos);

        unitTest::forAllValues(tA(), tA(), [&](const symmTensor& a, const symmTensor&)
        {
            EXPECT_NEAR
            (
                smallestEigenValue(a), expected[i], 1e-13*std::abs(expected[i])
            ) << families[i].label;
        });
    }
}


TEST(conformationTransforms, coupledPatchesTakeTheirEvaluatedValues)
{
    // Cyclic in x: the transforms' values on the cyclic faces are those of
    // the boundary evaluation of the result (face interpolation)
    unitTest::testCase tc("gcrCyclic");
    tc.blockMesh
    (
        "scale 1;\n"
        "vertices ((0 0 0) (1 0 0) (1 1 0) (0 1 0)"
        " (0 0 0.1) (1 0 0.1) (1 1 0.1) (0 1 0.1));\n"
        "blocks (hex (0 1 2 3 4 5 6 7) (4 2 1) simpleGrading (1 1 1));\n"
        "edges ();\n"
        "boundary\n(\n"
        "    left { type cyclic; neighbourPatch right; faces ((0 4 7 3)); }\n"
        "    right { type cyclic; neighbourPatch left; faces ((1 2 6 5)); }\n"
        "    walls { type wall; faces ((0 1 5 4) (3 7 6 2)); }\n"
        "    frontAndBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }\n"
        ");\n"
    );
    const fvMesh& mesh = tc.mesh();
    unitTest::tensorSamples s;
    symmDiagQL method("symmDiagQL", dictionary());

    tmp<volVectorField> th =
        unitTest::newVolField<vector>(mesh, "h", dimPressure);
    tmp<volSymmTensorField> ttau =
        unitTest::newVolField<symmTensor>(mesh, "tau", dimPressure);
    unitTest::fillField(th.ref(), [&]{ return vector(-1, s.uniform(1, 2), 0); });
    unitTest::fillField(ttau.ref(), [&]{ return s.spd(-1, 1); });
    th.ref().correctBoundaryConditions();
    ttau.ref().correctBoundaryConditions();

    tmp<volSymmTensorField> tC = GCR::stressToConformationTransform(th(), ttau());
    tmp<volSymmTensorField> ttau2 = GCR::conformationToStressTransform(th(), tC());
    const volTensorField Q(method.sPDeigenVectorsT(tC(), true));
    tmp<volSymmTensorField> tA =
        GCR::glog(Q, method.sPDeigenValuesST(tC(), false));

    label nCoupled = 0;
    for (const volSymmTensorField* f : {&tC(), &ttau2(), &tA()})
    {
        for (const auto& pf : f->boundaryField())
        {
            if (!pf.coupled())
            {
                continue;
            }
            const scalarField w(pf.patch().weights());
            const symmTensorField expected
            (
                w*pf.patchInternalField() + (1 - w)*pf.patchNeighbourField()
            );
            forAll(pf, facei)
            {
                EXPECT_LE
                (
                    maxAbs(pf[facei] - expected[facei]),
                    1e-14*maxAbs(expected[facei])
                ) << f->name() << " face " << facei;
                ++nCoupled;
            }
        }
    }
    EXPECT_EQ(nCoupled, 3*2*2);
}


// ************************************************************************* //
