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

#include <cmath>
#include <functional>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- The conformation representations with their stabilization entries
struct representationEntry
{
    const char* type;
    const char* stabilization;
};

const representationEntry conformationRepresentations[] =
{
    {"logConformationCorrected", ""},
    {"logConformationUncorrected", "type naturalLogarithm;\n"},
    {"rootConformationCorrected", "type quarticRoot; diagonalization no;\n"},
    {
        "rootConformationCorrectedSI",
        "type quarticRoot; diagonalization yes;\n"
    },
    {
        "rootConformationUncorrected",
        "type quarticRoot; diagonalization yes;\npattern standard;\n"
    }
};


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

    for (const representationEntry& r : conformationRepresentations)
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


// ************************************************************************* //
