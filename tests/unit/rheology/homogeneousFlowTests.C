/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The stress equations of the laws marched in time on a 2 x 2 x 2 mesh
    with a prescribed linear velocity (fixed boundary values, so the cell
    gradient is exact and the convection of the uniform stress vanishes),
    against closed forms:

    - Oldroyd-B start-up of simple shear:
        tau_xy = etaP gammaDot (1 - exp(-t/lambda)),
        N1 = 2 etaP lambda gammaDot^2 (1 - (1 + t/lambda) exp(-t/lambda));
    - Oldroyd-B steady uniaxial extension: extensional viscosity
        3 etaP/((1 - 2 Wi)(1 + Wi)), Wi = lambda epsilonDot < 0.5;
    - steady simple shear of the linear and exponential PTT laws and of
      FENE-P, from their algebraic steady state solved here from the
      conformation form of each law.

    Time scheme: second-order backward, three passes per step so that the
    explicit upper-convected terms are converged.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "lawTestCase.H"
#include "fixedValueFvPatchFields.H"
#include "zeroGradientFvPatchFields.H"

#include <functional>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

// Relative tolerance of every comparison below
const scalar tolerance = 2e-4;

const std::string backwardSchemes =
    "ddtSchemes { default backward; }\n"
    "gradSchemes { default Gauss linear; }\n"
    "divSchemes { default Gauss linear; }\n"
    "laplacianSchemes { default Gauss linear corrected; }\n"
    "interpolationSchemes { default linear; }\n"
    "snGradSchemes { default corrected; }\n";


//- A law on a 2 x 2 x 2 box with u = L & x
class homogeneousFlow
{
    lawCase lc_;
    autoPtr<viscoelasticModel> law_;

public:

    homogeneousFlow
    (
        const word& name,
        const tensor& L,
        const std::string& type,
        const std::string& coeffs,
        const fluid& f
    )
    :
        lc_
        (
            name, 2, 2, 2, vector(1, 1, 1), "patch", backwardSchemes,
            fixedValueFvPatchVectorField::typeName,
            zeroGradientFvPatchSymmTensorField::typeName
        )
    {
        const fvMesh& mesh = lc_.mesh();
        volVectorField& U = *lc_.U;
        U.primitiveFieldRef() = mesh.C().primitiveField() & L;
        forAll(U.boundaryField(), patchi)
        {
            U.boundaryFieldRef()[patchi] ==
                (mesh.Cf().boundaryField()[patchi] & L);
        }
        *lc_.phi = fvc::flux(U);

        law_ = lc_.law(3, lc_.rheology(rheologyText(type, coeffs, f)));
    }

    //- March to time t with steps dt
    void march(const scalar t, const scalar dt)
    {
        Time& runTime = lc_.tc.runTime();
        runTime.setEndTime(GREAT);
        runTime.setDeltaT(dt);
        const label nSteps = label(std::round((t - runTime.value())/dt));

        captured
        (
            [&]()
            {
                for (label step = 0; step < nSteps; ++step)
                {
                    ++runTime;
                    for (int pass = 0; pass < 3; ++pass)
                    {
                        law_->tauEqn(*lc_.tau, *lc_.phi, *lc_.U)->solve();
                    }
                }
            }
        );
    }

    //- Stress of cell 0, after checking that all cells agree
    symmTensor tau() const
    {
        const volSymmTensorField& tau = *lc_.tau;
        for (const symmTensor& t : tau)
        {
            EXPECT_LE(mag(t - tau[0]), 1e-12*mag(tau[0]))
                << "the stress field is not uniform";
        }
        return tau[0];
    }

    scalar time()
    {
        return lc_.tc.runTime().value();
    }
};


//- Root of f on [a, b] by bisection (f(a), f(b) of opposite signs)
scalar bisect(const std::function<scalar(scalar)>& f, scalar a, scalar b)
{
    const scalar fa = f(a);
    for (int i = 0; i < 200; ++i)
    {
        const scalar m = 0.5*(a + b);
        if ((f(m) > 0) == (fa > 0))
        {
            a = m;
        }
        else
        {
            b = m;
        }
    }
    return 0.5*(a + b);
}


//- Simple shear u = (gammaDot y, 0, 0): grad(U)_yx = gammaDot
tensor shear(const scalar gammaDot)
{
    return tensor(0, 0, 0, gammaDot, 0, 0, 0, 0, 0);
}


void expectRelNear(const scalar value, const scalar exact, const char* what)
{
    EXPECT_LE(mag(value - exact), tolerance*mag(exact))
        << what << ": " << value << " against " << exact;
    std::cout << "    " << what << ": " << value << " against " << exact
        << " (relative error " << mag(value - exact)/mag(exact) << ")\n";
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * Tests * * * * * * * * * * * * * * * * //

TEST(homogeneousFlow, OldroydBStartUpOfShear)
{
    fluid f;
    f.lambda = 1;
    f.etaP = 2;
    const scalar gammaDot = 1.5;
    homogeneousFlow flow("startUp", shear(gammaDot), "Oldroyd-B", "", f);

    for (const scalar t : {0.5, 1.0, 2.0, 4.0})
    {
        flow.march(t, 0.005);
        const scalar s = flow.time()/f.lambda;
        const symmTensor tau = flow.tau();

        expectRelNear
        (
            tau.xy(),
            f.etaP*gammaDot*(1 - Foam::exp(-s)),
            "tau_xy"
        );
        expectRelNear
        (
            tau.xx() - tau.yy(),
            2*f.etaP*f.lambda*sqr(gammaDot)*(1 - (1 + s)*Foam::exp(-s)),
            "N1"
        );
    }
}


TEST(homogeneousFlow, OldroydBSteadyUniaxialExtension)
{
    fluid f;
    f.lambda = 1;
    f.etaP = 2;
    for (const scalar Wi : {0.1, 0.3, 0.45})
    {
        const scalar rate = Wi/f.lambda;
        homogeneousFlow flow
        (
            "extension",
            tensor(rate, 0, 0, 0, -rate/2, 0, 0, 0, -rate/2),
            "Oldroyd-B",
            "",
            f
        );

        // Slowest mode decays at (1 - 2 Wi)/lambda
        flow.march(15/(1 - 2*Wi)*f.lambda, 0.1*f.lambda);
        const symmTensor tau = flow.tau();

        expectRelNear
        (
            (tau.xx() - tau.yy())/rate,
            3*f.etaP/((1 - 2*Wi)*(1 + Wi)),
            "extensional viscosity"
        );
    }
}


TEST(homogeneousFlow, steadyShearOfPTTAndFENEP)
{
    fluid f;
    f.lambda = 0.5;
    f.etaP = 2;
    const scalar G = f.etaP/f.lambda;
    const scalar gammaDot = 4;
    const scalar Wi = f.lambda*gammaDot;
    const scalar epsilon = 0.2;
    const scalar b = 20;

    struct steadyShear
    {
        std::string type, coeffs;
        scalar tauXY, N1;
    };
    std::vector<steadyShear> cases;

    // PTT: the relaxation (1/lambda) Y (I - C) with Y = Y(tr(C) - 3) gives
    // C_yy = 1, C_xy = Wi/Y, C_xx - 1 = 2 Wi^2/Y^2, and Y solves
    // Y = Y(2 Wi^2/Y^2)
    const std::vector<std::pair<std::string, std::function<scalar(scalar)>>>
        ptt
        {
            {"SLPTT", [&](scalar x) { return 1 + epsilon*x; }},
            {"SEPTT", [&](scalar x) { return Foam::exp(epsilon*x); }}
        };
    for (const auto& law : ptt)
    {
        const scalar Y = bisect
        (
            [&](scalar y) { return y - law.second(2*sqr(Wi)/sqr(y)); },
            1,
            10
        );
        cases.push_back
        (
            {
                law.first,
                "epsilon " + std::to_string(epsilon) + ";",
                G*Wi/Y,
                G*2*sqr(Wi)/sqr(Y)
            }
        );
    }

    // FENE-P: the relaxation (1/lambda)(eq I - f C) gives C_yy = eq/f,
    // C_xy = Wi C_yy/f, C_xx = (eq + 2 Wi C_xy)/f, C_zz = eq/f, with
    // f = 3/(3 - tr(C)/b); tau = G (f C - eq I)
    {
        const scalar eq = b/(b - 1);
        const auto trC = [&](scalar fv)
        {
            const scalar cyy = eq/fv;
            const scalar cxy = Wi*cyy/fv;
            return (eq + 2*Wi*cxy)/fv + 2*cyy;
        };
        const scalar fv = bisect
        (
            [&](scalar x) { return x - 3/(3 - trC(x)/b); },
            eq,
            100
        );
        const scalar cyy = eq/fv;
        const scalar cxy = Wi*cyy/fv;
        const scalar cxx = (eq + 2*Wi*cxy)/fv;
        cases.push_back
        (
            {"FENE-P", "b " + std::to_string(b) + ";", G*fv*cxy,
             G*fv*(cxx - cyy)}
        );
    }

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        std::cout << "  " << c.type << " at Wi = " << Wi << "\n";
        homogeneousFlow flow
        (
            "steadyShear", shear(gammaDot), c.type, c.coeffs, f
        );
        flow.march(30*f.lambda, 0.05*f.lambda);
        const symmTensor tau = flow.tau();

        expectRelNear(tau.xy(), c.tauXY, "tau_xy");
        expectRelNear(tau.xx() - tau.yy(), c.N1, "N1");
        EXPECT_LE(mag(tau.yy()), 1e-9*mag(tau.xx()));
    }
}


// ************************************************************************* //
