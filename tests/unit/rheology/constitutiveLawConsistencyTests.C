/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The two forms of every law describe the same law.  Over random
    symmetric positive-definite conformation tensors C (one per cell and
    boundary face, non-uniform lambda and etaP):

    - h1 (g0 I + g1 C + g2 C.C) equals the relaxation term of the law's
      stress equation for tau = h0 I + h1 C (h2 = 0 for all laws): for six
      laws h1 = G = etaP/lambda and tau = G (C - I); for FENE-P
      h1 = G f, its own stress function with the trace function f frozen
      as in its stress form.  The relaxation term is read off tauEqn, with
      zero velocity and no time derivative, as -(tauEqn & tau);
    - g from the eigen-decomposition equals g from the conformation field,
      on cells and boundary faces;
    - at rest (C = I) source and stress vanish;
    - PTT with epsilon = 0 is Oldroyd-B and XPP-A with alpha = 0 is PP-A.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "lawTestCase.H"
#include "Random.H"

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

const std::string steadySchemes =
    "ddtSchemes { default steadyState; }\n"
    "gradSchemes { default Gauss linear; }\n"
    "divSchemes { default Gauss linear; }\n"
    "laplacianSchemes { default Gauss linear corrected; }\n"
    "interpolationSchemes { default linear; }\n"
    "snGradSchemes { default corrected; }\n";


//- A 4 x 4 two-dimensional case with random conformation tensors, given
//  both as a field and as eigenvectors Q (columns) and eigenvalues
struct randomConformations
{
    lawCase lc;
    autoPtr<volTensorField> Q;
    autoPtr<volSymmTensorField> Lambda;

    explicit randomConformations(const word& name)
    :
        lc
        (
            name, 4, 4, 1, vector(1, 1, 0.1), "empty", steadySchemes,
            "calculated", "zeroGradient"
        )
    {
        fvMesh& mesh = lc.mesh();
        const word time(lc.tc.runTime().timeName());

        // Relaxation time and polymer viscosity vary from cell to cell
        writeField("lambda", 0.3, 0.9);
        writeField("etaP", 1.0, 4.0);

        Q.reset
        (
            new volTensorField
            (
                IOobject("Q", time, mesh),
                mesh,
                dimensionedTensor("v", dimless, tensor::I)
            )
        );
        Lambda.reset
        (
            new volSymmTensorField
            (
                IOobject("Lambda", time, mesh),
                mesh,
                dimensionedSymmTensor("v", dimless, symmTensor::I)
            )
        );
        volSymmTensorField& C = lc.makeC();

        Random rnd(1234);
        const auto fill = [&](tensor& q, symmTensor& l, symmTensor& c)
        {
            vector e1(rnd.sample01<vector>() - 0.5*vector::one);
            e1 /= mag(e1);
            vector e2(rnd.sample01<vector>() - 0.5*vector::one);
            e2 -= (e2 & e1)*e1;
            e2 /= mag(e2);
            const vector e3(e1 ^ e2);

            // Eigenvalues log-uniform in [0.2, 12]
            scalar ev[3];
            for (scalar& x : ev)
            {
                x = 0.2*Foam::pow(60.0, rnd.sample01<scalar>());
            }
            q = tensor
            (
                e1.x(), e2.x(), e3.x(),
                e1.y(), e2.y(), e3.y(),
                e1.z(), e2.z(), e3.z()
            );
            l = symmTensor(ev[0], 0, 0, ev[1], 0, ev[2]);
            c = ev[0]*sqr(e1) + ev[1]*sqr(e2) + ev[2]*sqr(e3);
        };

        forAll(C, celli)
        {
            fill(Q->ref()[celli], Lambda->ref()[celli], C.ref()[celli]);
        }
        forAll(C.boundaryField(), patchi)
        {
            forAll(C.boundaryField()[patchi], facei)
            {
                fill
                (
                    Q->boundaryFieldRef()[patchi][facei],
                    Lambda->boundaryFieldRef()[patchi][facei],
                    C.boundaryFieldRef()[patchi][facei]
                );
            }
        }
    }

    //- Write a non-uniform scalar field file, values from lo to hi
    void writeField(const word& name, const scalar lo, const scalar hi)
    {
        const label n = lc.mesh().nCells();
        std::ostringstream os;
        os.precision(17);
        os  << "dimensions [" << (name == "lambda" ? "0 0 1" : "1 -1 -1")
            << " 0 0 0 0];\ninternalField nonuniform List<scalar> " << n
            << "(";
        for (label i = 0; i < n; ++i)
        {
            os  << ' ' << lo + (hi - lo)*i/(n - 1);
        }
        os  << ");\nboundaryField\n{\n    walls { type zeroGradient; }\n"
            << "    frontAndBack { type empty; }\n}\n";
        lc.tc.write
        (
            lc.tc.runTime().timeName()/name,
            foamFile("volScalarField", name, os.str())
        );
    }

    //- tau = h0 I + h1 C + h2 C.C on cells and boundary faces
    void setStress(const volVectorField& h)
    {
        const volSymmTensorField& C = *lc.CPtr;
        volSymmTensorField& tau = *lc.tau;
        const auto stress = [](const vector& hc, const symmTensor& c)
        {
            return hc.x()*symmTensor::I + hc.y()*c + hc.z()*symm(c & c);
        };
        forAll(tau, celli)
        {
            tau[celli] = stress(h[celli], C[celli]);
        }
        forAll(tau.boundaryField(), patchi)
        {
            forAll(tau.boundaryField()[patchi], facei)
            {
                tau.boundaryFieldRef()[patchi][facei] = stress
                (
                    h.boundaryField()[patchi][facei],
                    C.boundaryField()[patchi][facei]
                );
            }
        }
    }

    //- The relaxation term of the stress equation: -(tauEqn & tau) with
    //  zero velocity and no time derivative
    tmp<volSymmTensorField> relaxationTerm(viscoelasticModel& law)
    {
        return -(law.tauEqn(*lc.tau, *lc.phi, *lc.U) & *lc.tau);
    }
};


//- Largest |a - b| over cells and boundary faces, relative to scale
scalar maxRelDiff(const volVectorField& a, const volVectorField& b)
{
    scalar d = 0;
    forAll(a, i)
    {
        d = max(d, mag(a[i] - b[i])/(mag(a[i]) + mag(b[i]) + VSMALL));
    }
    forAll(a.boundaryField(), patchi)
    {
        const auto& pa = a.boundaryField()[patchi];
        const auto& pb = b.boundaryField()[patchi];
        forAll(pa, i)
        {
            d = max(d, mag(pa[i] - pb[i])/(mag(pa[i]) + mag(pb[i]) + VSMALL));
        }
    }
    return d;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * Tests * * * * * * * * * * * * * * * * //

TEST(constitutiveLaws, relaxationSourceMatchesStressEquation)
{
    randomConformations rc("lawConsistency");
    const volSymmTensorField& C = *rc.lc.CPtr;

    for (const auto& entry : allLaws())
    {
        SCOPED_TRACE(entry.type);
        const dictionary dict
        (
            rc.lc.rheology(rheologyText(entry.type, entry.coeffs))
        );
        autoPtr<viscoelasticModel> law = rc.lc.law(4, dict);

        // g from the conformation field, then from the eigen-decomposition
        const volVectorField gC("gC", law->g(*rc.Q, *rc.Lambda));
        const volVectorField h("h", law->h());
        rc.setStress(h);
        law->clearHasC();
        const volVectorField& g = law->g(*rc.Q, *rc.Lambda);
        EXPECT_LT(maxRelDiff(g, gC), 1e-12);

        const volSymmTensorField R(rc.relaxationTerm(*law));

        // Largest relative mismatch over the cells; 1e-12 allows for
        // round-off in terms as large as h1 |g| |C|^2
        scalar worst = 0;
        forAll(C, celli)
        {
            const symmTensor& c = C[celli];
            const vector& gc = g[celli];
            const symmTensor cc(symm(c & c));
            const scalar h1 = h[celli].y();
            const symmTensor expected
            (
                h1*(gc.x()*symmTensor::I + gc.y()*c + gc.z()*cc)
            );
            const scalar scale =
                mag(h1)
               *(
                    mag(gc.x())*mag(symmTensor::I)
                  + mag(gc.y())*mag(c) + mag(gc.z())*mag(cc)
                );
            worst = max(worst, mag(R[celli] - expected)/scale);
        }
        EXPECT_LT(worst, 1e-12);
        std::cout << "    " << entry.type << ": largest relative mismatch "
            << worst << "\n";
    }
}


TEST(constitutiveLaws, restStateHasNoSourceAndNoStress)
{
    randomConformations rc("lawRest");
    volSymmTensorField& C = *rc.lc.CPtr;
    C == dimensionedSymmTensor("v", dimless, symmTensor::I);
    *rc.Q == dimensionedTensor("v", dimless, tensor::I);
    *rc.Lambda == dimensionedSymmTensor("v", dimless, symmTensor::I);
    *rc.lc.tau == dimensionedSymmTensor(rc.lc.tau->dimensions(), Zero);

    for (const auto& entry : allLaws())
    {
        SCOPED_TRACE(entry.type);
        const dictionary dict
        (
            rc.lc.rheology(rheologyText(entry.type, entry.coeffs))
        );
        for (const label table : {3, 4})
        {
            autoPtr<viscoelasticModel> law = rc.lc.law(table, dict);
            const volVectorField& g = law->g(*rc.Q, *rc.Lambda);
            forAll(g, celli)
            {
                const vector& gc = g[celli];
                EXPECT_LE(mag(gc.x() + gc.y() + gc.z()), 1e-14*mag(gc));
            }
            if (table == 4)
            {
                const volVectorField& h = law->h();
                forAll(h, celli)
                {
                    const vector& hc = h[celli];
                    EXPECT_LE(mag(hc.x() + hc.y() + hc.z()), 1e-14*mag(hc));
                }
            }
            EXPECT_EQ(max(mag(rc.relaxationTerm(*law))).value(), 0);
        }
    }
}


TEST(constitutiveLaws, reduceToTheSimplerLaws)
{
    randomConformations rc("lawReduce");

    // (law, its coefficients reducing it, the simpler law, its coefficients)
    const std::vector<std::vector<std::string>> cases
    {
        {"SLPTT", "epsilon 0;", "Oldroyd-B", ""},
        {"SEPTT", "epsilon 0;", "Oldroyd-B", ""},
        {"XPP-A", "lambdaS 0.2; q 3; alpha 0;", "PP-A", "lambdaS 0.2; q 3;"}
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c[0]);
        // Coefficients, implicit coefficient and action on tau of a law
        struct result
        {
            autoPtr<volVectorField> g;
            autoPtr<volScalarField> A;
            autoPtr<volSymmTensorField> R;
        };
        const auto evaluate =
            [&](const std::string& type, const std::string& coeffs)
        {
            autoPtr<viscoelasticModel> law =
                rc.lc.law(4, rc.lc.rheology(rheologyText(type, coeffs)));
            result r;
            r.g.reset(new volVectorField("g", law->g(*rc.Q, *rc.Lambda)));
            rc.setStress(law->h());
            const tmp<fvMatrix<symmTensor>> eqn =
                law->tauEqn(*rc.lc.tau, *rc.lc.phi, *rc.lc.U);
            r.A.reset(new volScalarField("A", eqn().A()));
            r.R.reset(new volSymmTensorField("R", eqn() & *rc.lc.tau));
            return r;
        };

        const result full = evaluate(c[0], c[1]);
        const result simple = evaluate(c[2], c[3]);

        EXPECT_LT(maxRelDiff(*full.g, *simple.g), 1e-15);
        const volScalarField& A = *full.A;
        const volScalarField& simpleA = *simple.A;
        const volSymmTensorField& R = *full.R;
        const volSymmTensorField& simpleR = *simple.R;
        forAll(A, celli)
        {
            EXPECT_NEAR(A[celli], simpleA[celli], 1e-14*mag(A[celli]));
            EXPECT_LE
            (
                mag(R[celli] - simpleR[celli]),
                1e-13*mag(R[celli])
            );
        }
    }
}


// ************************************************************************* //
