/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Source terms of the root- and log-conformation equations against a
    numerical derivative.  Each kernel must equal the derivative of F(C)
    (C^(1/4) or ln C) along the conformation rate
        R = C.L + L^T.C + g_x I + g_y C + g_z C.C.
    The reference is taken in the eigenbasis of C, where C = Lambda is
    diagonal and known exactly, entry by entry (R' = Q^T R Q):
        X_ab = R'_ab (F(Lambda + h E_ab) - F(Lambda - h E_ab))_ab/(2h),
    E_ab the symmetric unit direction of entry ab, h = 1e-3
    min(lambda_a, lambda_b), Richardson-extrapolated with h/2, and F of a
    symmetric tensor evaluated through eigenSolver; by linearity the
    entries make up the derivative along R'.  The kernel's S is compared
    as Q^T S Q, entry by entry.

    The table: C = I, an exactly repeated pair, pairs 1e-9 and 1e-13
    apart (relative), eigenvalues 1e-4 and 1e6 together, random SPD C with
    eigenvalues 10^U(-4, 6); random velocity gradients; the g of
    Oldroyd-B and of XPP-A (all three coefficients non-zero).  Also: the
    semi-implicit split S = S_SI + gSI C^(1/4) and gSI of both split
    kernels alike; and, through a representation built from a case (stress
    to A, then the root or log function's decompose), the same derivative
    in the global frame, which catches faults of orientation (Q^T L Q
    against Q L Q^T, L against L^T).

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "lawTestCase.H"
#include "tensorSamples.H"
#include "eigenSolver.H"
#include "conformationCase.H"
#include "rtConformationDecompose.H"
#include "logConformationDecompose.H"
#include "rootType.H"
#include "logType.H"

#include <functional>
#include <iostream>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

typedef std::function<scalar(scalar)> scalarFunction;

//- A matrix function of a symmetric tensor through its eigen-decomposition
symmTensor matrixFunction(const symmTensor& Y, const scalarFunction& f)
{
    const eigenSolver eig(Y);
    const vector& mu = eig.eigenValues();
    return symm
    (
        compose(eig.eigenVectors(), vector(f(mu.x()), f(mu.y()), f(mu.z())))
    );
}

//- Derivative of F at diag(l) along Rp, entry by entry: entry ab is
//  Rp_ab times the Richardson-extrapolated central difference of F_ab
//  along the symmetric unit direction E_ab (steps 1e-3 min(l_a, l_b) and
//  half that); by linearity these add up to the derivative along Rp
symmTensor numericalDerivative
(
    const vector& l,
    const symmTensor& Rp,
    const scalarFunction& f
)
{
    const symmTensor D(l.x(), 0, 0, l.y(), 0, l.z());
    static const int rows[6] = {0, 0, 0, 1, 1, 2};
    static const int cols[6] = {0, 1, 2, 1, 2, 2};

    symmTensor X;
    for (direction c = 0; c < symmTensor::nComponents; ++c)
    {
        symmTensor E(Zero);
        E[c] = 1;
        const scalar step = 1e-3*min(l[rows[c]], l[cols[c]]);
        const auto central = [&](const scalar h)
        {
            return
                (matrixFunction(D + h*E, f)[c] - matrixFunction(D - h*E, f)[c])
               /(2*h);
        };
        X[c] = Rp[c]*(4*central(step/2) - central(step))/3;
    }
    return X;
}

//- The conformation rate in the eigenbasis
symmTensor eigenbasisRate(const vector& l, const tensor& M, const vector& g)
{
    const tensor Lam(l.x(), 0, 0, 0, l.y(), 0, 0, 0, l.z());
    const symmTensor C(l.x(), 0, 0, l.y(), 0, l.z());
    return
        symm((Lam & M) + (M.T() & Lam))
      + g.x()*symmTensor::I + g.y()*C + g.z()*symm(C & C);
}

//- Largest relative difference of two tensors, each entry against its own
//  size (entries below 1e-9 of the largest against that)
scalar relativeDifference(const symmTensor& a, const symmTensor& b)
{
    const scalar floor = 1e-9*maxAbs(b);
    scalar worst = 0;
    for (direction c = 0; c < symmTensor::nComponents; ++c)
    {
        worst = max(worst, mag(a[c] - b[c])/max(mag(b[c]), floor));
    }
    return worst;
}

//- Eigenvalues of a table row; a random set when empty
struct eigenEntry
{
    const char* label;
    vector lambda;
    bool rotate;
};

const eigenEntry eigenTable[] =
{
    {"C = I", vector(1, 1, 1), false},
    {"repeated pair", vector(3, 3, 0.2), true},
    {"pair 1e-9 apart", vector(2, 2*(1 + 1e-9), 50), true},
    {"pair 1e-13 apart", vector(5, 5*(1 + 1e-13), 0.01), true},
    {"eigenvalues 1e-4 to 1e6", vector(1e-4, 1e6, 3), true},
    {"random", Zero, true},
    {"random", Zero, true},
    {"random", Zero, true}
};

const char* const laws[] = {"Oldroyd-B", "XPP-A"};

std::string lawCoeffs(const std::string& type)
{
    for (const lawEntry& e : allLaws())
    {
        if (e.type == type)
        {
            return e.coeffs;
        }
    }
    return "";
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * Tests * * * * * * * * * * * * * * * * //

TEST(conformationKernels, derivativeOfTheFunctionAlongTheRate)
{
    const scalar tolerance = 1e-6;

    for (const char* type : laws)
    {
        SCOPED_TRACE(type);

        // One sample per cell and boundary face of a 2 x 2 x 2 box
        lawCase lc("kernels", 2, 2, 2, vector(1, 1, 1), "patch");
        fvMesh& mesh = lc.mesh();
        autoPtr<viscoelasticModel> law
        (
            lc.law(3, lc.rheology(rheologyText(type, lawCoeffs(type))))
        );

        tensorSamples samples;
        auto Lambda = newVolField<symmTensor>(mesh, "Lambda", dimless);
        auto Q = newVolField<tensor>(mesh, "Q", dimless);
        auto L = newVolField<tensor>(mesh, "L", dimless/dimTime);
        auto M = newVolField<tensor>(mesh, "M", dimless/dimTime);
        DynamicList<const char*> labels;

        label n = 0;
        const label nTable = sizeof(eigenTable)/sizeof(eigenEntry);
        const auto nextEigen = [&]()
        {
            const eigenEntry& e = eigenTable[n % nTable];
            labels.append(e.label);
            ++n;
            vector l(e.lambda);
            if (e.label == std::string("random"))
            {
                for (direction d = 0; d < 3; ++d)
                {
                    l[d] = std::pow(10.0, samples.uniform(-4, 6));
                }
            }
            return symmTensor(l.x(), 0, 0, l.y(), 0, l.z());
        };
        fillField(Lambda.ref(), nextEigen);
        n = 0;
        fillField
        (
            Q.ref(),
            [&]()
            {
                return eigenTable[n++ % nTable].rotate ? samples.rotation() : tensor::I;
            }
        );
        fillField
        (
            L.ref(),
            [&]()
            {
                tensor t;
                for (direction c = 0; c < tensor::nComponents; ++c)
                {
                    t[c] = samples.uniform(-2, 2);
                }
                return t;
            }
        );
        // M = Q^T L Q, value by value
        M.ref().primitiveFieldRef() =
            (Q().primitiveField().T() & L().primitiveField())
          & Q().primitiveField();
        forAll(M().boundaryField(), patchi)
        {
            const tensorField& Qp = Q().boundaryField()[patchi];
            M.ref().boundaryFieldRef()[patchi] =
                (Qp.T() & L().boundaryField()[patchi]) & Qp;
        }

        const volVectorField& g = law->g(Q(), Lambda());

        const tmp<volSymmTensorField> tRoot
        (
            rtConformationDecomposeKrt(M(), Lambda(), Q(), 4.0, g)
        );
        const tmp<volSymmTensorField> tLog
        (
            logConformationDecompose(M(), Lambda(), Q(), g)
        );

        // Semi-implicit split of the root kernel
        auto gSI = newVolField<scalar>(mesh, "gSI", dimless/dimTime);
        const tmp<volSymmTensorField> tSI
        (
            rtConformationDecomposeKrtSIN(gSI.ref(), M(), Lambda(), Q(), 4.0, g)
        );
        const tmp<volScalarField> tGSI
        (
            rtConformationDecomposeKrtGSI(M(), Lambda(), Q(), 4.0, g)
        );

        scalar worstRoot = 0, worstLog = 0, worstSplit = 0;
        label i = 0;
        const auto check = [&]
        (
            const symmTensor& lam, const tensor& q, const tensor& m,
            const vector& gv, const symmTensor& Sroot, const symmTensor& Slog,
            const symmTensor& SSI, const scalar gsi, const scalar ggsi
        )
        {
            const vector l(diagonal(lam));
            const symmTensor Rp(eigenbasisRate(l, m, gv));
            const symmTensor Xroot(symm((q.T() & Sroot) & q));
            const symmTensor Xlog(symm((q.T() & Slog) & q));

            const symmTensor refRoot
            (
                numericalDerivative
                (
                    l, Rp, [](const scalar x) { return std::pow(x, 0.25); }
                )
            );
            const symmTensor refLog
            (
                numericalDerivative
                (
                    l, Rp, [](const scalar x) { return std::log(x); }
                )
            );

            const scalar eRoot = relativeDifference(Xroot, refRoot);
            const scalar eLog = relativeDifference(Xlog, refLog);
            EXPECT_LE(eRoot, tolerance)
                << labels[i] << ": root kernel " << Xroot << " against "
                << refRoot;
            EXPECT_LE(eLog, tolerance)
                << labels[i] << ": log kernel " << Xlog << " against "
                << refLog;

            // S = S_SI + gSI C^(1/4), and both split kernels give one gSI
            const vector f
            (
                std::pow(l.x(), 0.25), std::pow(l.y(), 0.25),
                std::pow(l.z(), 0.25)
            );
            const symmTensor whole(SSI + gsi*symm(compose(q, f)));
            const scalar eSplit = maxAbs(whole - Sroot)/maxAbs(Sroot);
            EXPECT_LE(eSplit, 1e-12) << labels[i];
            EXPECT_EQ(gsi, ggsi) << labels[i];

            worstRoot = max(worstRoot, eRoot);
            worstLog = max(worstLog, eLog);
            worstSplit = max(worstSplit, eSplit);
            ++i;
        };

        forAll(Lambda(), celli)
        {
            check
            (
                Lambda()[celli], Q()[celli], M()[celli], g[celli],
                tRoot()[celli], tLog()[celli], tSI()[celli], gSI()[celli],
                tGSI()[celli]
            );
        }
        forAll(Lambda().boundaryField(), patchi)
        {
            forAll(Lambda().boundaryField()[patchi], facei)
            {
                check
                (
                    Lambda().boundaryField()[patchi][facei],
                    Q().boundaryField()[patchi][facei],
                    M().boundaryField()[patchi][facei],
                    g.boundaryField()[patchi][facei],
                    tRoot().boundaryField()[patchi][facei],
                    tLog().boundaryField()[patchi][facei],
                    tSI().boundaryField()[patchi][facei],
                    gSI().boundaryField()[patchi][facei],
                    tGSI().boundaryField()[patchi][facei]
                );
            }
        }

        std::cout << "    " << type << ", " << i << " samples: largest "
            << "relative difference to the numerical derivative: root "
            << worstRoot << ", log " << worstLog << "; split identity "
            << worstSplit << '\n';
    }
}


namespace
{

//- Set tau = h_x I + h_y C for C = Q diag(l) Q^T, value by value, with
//  random Q and l in [0.3, 3]; returns Q and l as fields
void setConformation
(
    volSymmTensorField& tau,
    const volVectorField& h,
    volTensorField& Q,
    volSymmTensorField& Lambda
)
{
    tensorSamples samples(7);
    fillField(Q, [&]() { return samples.rotation(); });
    fillField
    (
        Lambda,
        [&]()
        {
            return symmTensor
            (
                samples.uniform(0.3, 3), 0, 0, samples.uniform(0.3, 3), 0,
                samples.uniform(0.3, 3)
            );
        }
    );
    const auto set = [](symmTensor& t, const vector& hv, const tensor& q,
        const symmTensor& lam)
    {
        t = hv.x()*symmTensor::I + hv.y()*symm(compose(q, diagonal(lam)));
    };
    forAll(tau, i)
    {
        set(tau[i], h[i], Q[i], Lambda[i]);
    }
    forAll(tau.boundaryField(), patchi)
    {
        forAll(tau.boundaryField()[patchi], facei)
        {
            set
            (
                tau.boundaryFieldRef()[patchi][facei],
                h.boundaryField()[patchi][facei],
                Q.boundaryField()[patchi][facei],
                Lambda.boundaryField()[patchi][facei]
            );
        }
    }
}


//- Source of the function of a representation for the stress of cc
template<class FunctionType, class Layer>
tmp<volSymmTensorField> sourceOf
(
    conformationCase& cc,
    const volTensorField& L
)
{
    const Layer& layer = dynamic_cast<const Layer&>(*cc.rep);
    autoPtr<FunctionType> function;
    captured
    (
        [&]() { function = FunctionType::New(cc.rep->stabDict(), layer); }
    );
    function->transformStressToA(cc.rep->tau(), false, true);
    return function->decompose(L, true);
}

} // End anonymous namespace


TEST(conformationKernels, sourceThroughTheRepresentation)
{
    const struct
    {
        const char* representation;
        const char* stabilization;
        scalarFunction f;
    } families[] =
    {
        {
            "rootConformationUncorrected",
            "type quarticRoot; diagonalization yes; pattern standard;",
            [](const scalar x) { return std::pow(x, 0.25); }
        },
        {
            "logConformationUncorrected", "pattern standard;",
            [](const scalar x) { return std::log(x); }
        }
    };

    for (const auto& family : families)
    {
        for (const char* type : laws)
        {
            SCOPED_TRACE(std::string(family.representation) + ", " + type);
            conformationCase cc
            (
                "orientation", 2, 2, 2, vector(1, 1, 1), Zero, "patch"
            );
            cc.writeCase
            (
                stabilizationText(family.representation, family.stabilization),
                type, lawCoeffs(type), fluid()
            );
            cc.build();
            const fvMesh& mesh = cc.mesh();
            const viscoelasticModel& law =
                cc.generic().viscoelasticLaw();

            auto Q = newVolField<tensor>(mesh, "Q0", dimless);
            auto Lambda = newVolField<symmTensor>(mesh, "Lambda0", dimless);
            setConformation(cc.rep->tauRef(), law.h(), Q.ref(), Lambda.ref());

            auto L = newVolField<tensor>(mesh, "L", dimless/dimTime);
            tensorSamples samples(11);
            fillField
            (
                L.ref(),
                [&]()
                {
                    tensor t;
                    for (direction c = 0; c < tensor::nComponents; ++c)
                    {
                        t[c] = samples.uniform(-2, 2);
                    }
                    return t;
                }
            );

            const tmp<volSymmTensorField> tS
            (
                family.representation == std::string("logConformationUncorrected")
              ? sourceOf<logType, logConformationRepresentation>(cc, L())
              : sourceOf<rootType, rootConformationRepresentation>(cc, L())
            );

            // The law's g at the known conformation
            const volVectorField g(law.g(Q(), Lambda()));

            scalar worst = 0;
            const auto check = [&](const symmTensor& S, const tensor& q,
                const symmTensor& lam, const tensor& Lv, const vector& gv)
            {
                const vector l(diagonal(lam));
                const tensor M((q.T() & Lv) & q);
                const symmTensor X
                (
                    numericalDerivative(l, eigenbasisRate(l, M, gv), family.f)
                );
                const symmTensor ref(symm((q & X) & q.T()));
                const scalar err = maxAbs(S - ref)/maxAbs(ref);
                worst = max(worst, err);
                EXPECT_LE(err, 1e-7) << S << " against " << ref;
            };
            forAll(tS(), i)
            {
                check(tS()[i], Q()[i], Lambda()[i], L()[i], g[i]);
            }
            forAll(tS().boundaryField(), patchi)
            {
                forAll(tS().boundaryField()[patchi], facei)
                {
                    check
                    (
                        tS().boundaryField()[patchi][facei],
                        Q().boundaryField()[patchi][facei],
                        Lambda().boundaryField()[patchi][facei],
                        L().boundaryField()[patchi][facei],
                        g.boundaryField()[patchi][facei]
                    );
                }
            }
            std::cout << "    " << family.representation << ", " << type
                << ": largest relative difference " << worst << '\n';
        }
    }
}


// ************************************************************************* //
