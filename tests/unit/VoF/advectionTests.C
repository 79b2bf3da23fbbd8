/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Interface advection:
    - selection by "advectionScheme" (log line; missing or unknown names
      are fatal input errors listing the sorted valid names) and the mass
      flux of the mixture; the geometric schemes reconstruct the interface
      from the phase fraction at the start of each step;
    - conservation in a closed box with a frozen divergence-free vortex:
      with "clip off" the phase volume stays constant to 1e-12 over 200
      steps for both geometric schemes and each reconstruction, and the
      bounding line is logged; with clipping the volume changes by exactly
      what was clipped;
    - a tilted plane carried by a uniform flow through an inlet stays a
      plane: on hexahedra the fractions equal the exact ones of the moved
      plane to the reconstruction's tolerance; on tetrahedra they approach
      them quickly as the step shrinks; the volume is what came in;
    - geoAdvection's rates equal isoAdvection's face volumes over the time
      step, and a localEuler run with a uniform local step equals the Euler
      run and conserves volume.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "advectionCases.H"
#include "isoAdvectionScheme.H"
#include "localEulerDdtScheme.H"

#include <cstdio>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

typedef std::vector<std::pair<std::string, std::string>> entryList;

//- Solver entry of a geometric scheme
entryList geometricEntry
(
    const std::string& scheme,
    const std::string& recon,
    const bool clip,
    const std::string& nAlphaBounds = "3"
)
{
    return
    {
        {"advectionScheme", scheme},
        {"reconstructionScheme", recon},
        {"nAlphaBounds", nAlphaBounds},
        {"snapTol", "0"},
        {"clip", clip ? "true" : "false"}
    };
}


//- The vortex case on an n x n box with a disc off the centre
void vortexCase(advectionCase& ac, const label n)
{
    ac.tc().box(n, n, 1, vector(1, 1, 0.1));
    ac.createFields();
    ac.setVortexFlow();
    ac.setDisc(point(0.5, 0.7, 0), 0.17, 1.0/n, 6);
    ac.runTime().setDeltaT(0.4/n);
}

const char* reconstructions[] = {"isoAlpha", "gradAlpha", "plicRDF"};
const char* geometricSchemes[] = {"isoAdvection", "geoAdvection"};

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Selection * * * * * * * * * * * * * * * //

TEST(advectionSelection, selectsByNameAndLogs)
{
    for (const char* name : {"isoAdvection", "geoAdvection", "MULESScheme"})
    {
        advectionCase ac
        (
            "advectSelect",
            {
                {"advectionScheme", name},
                {"reconstructionScheme", "isoAlpha"},
                {"nAlphaCorr", "1"},
                {"nAlphaSubCycles", "1"},
                {"cAlpha", "1"}
            }
        );
        ac.tc().box(4, 4, 1, vector(1, 1, 0.1));
        ac.createFields();

        ::testing::internal::CaptureStdout();
        autoPtr<advectionSchemes> scheme = ac.scheme();
        const std::string log = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(scheme->type(), word(name));
        EXPECT_NE
        (
            log.find(std::string("Selecting advectionSchemes: ") + name),
            std::string::npos
        ) << log;
        EXPECT_TRUE
        (
            ac.mesh().foundObject<reconstructionSchemes>
            (
                "reconstructionScheme"
            )
        );
        EXPECT_EQ(&scheme->surf(), &ac.mesh().lookupObject<reconstructionSchemes>("reconstructionScheme"));
    }
}


TEST(advectionSelection, geometricSchemesReconstructFirst)
{
    // The scheme's interface after a step is the reconstruction of the
    // phase fraction at the start of the step (changed after the scheme
    // was built), made inside advect: a reconstruction just before advect
    // would be made again.  MULESScheme does not reconstruct.
    for (const char* name : {"isoAdvection", "geoAdvection", "MULESScheme"})
    {
        SCOPED_TRACE(name);
        advectionCase ac
        (
            "advectFirst",
            {
                {"advectionScheme", name},
                {"reconstructionScheme", "isoAlpha"},
                {"nAlphaCorr", "1"},
                {"nAlphaSubCycles", "1"},
                {"cAlpha", "1"}
            }
        );
        vortexCase(ac, 16);
        ::testing::internal::CaptureStdout();
        autoPtr<advectionSchemes> scheme = ac.scheme();
        ::testing::internal::GetCapturedStdout();

        const bool geometric = (std::string(name) != "MULESScheme");
        EXPECT_EQ(scheme->reconstructsFirst(), geometric);
        if (!geometric)
        {
            continue;
        }

        ac.setDisc(point(0.45, 0.62, 0), 0.21, 1.0/16, 6);
        volScalarField start("alphaStart.water", ac.alpha());
        ::testing::internal::CaptureStdout();
        autoPtr<reconstructionSchemes> fresh
        (
            reconstructionSchemes::New
            (
                start, ac.phi(), ac.U(), scheme->modelDict()
            )
        );
        ac.step(scheme());
        ::testing::internal::GetCapturedStdout();

        const volVectorField& n = scheme->surf().normal();
        EXPECT_GT(gMax(mag(fresh->normal().primitiveField())), 0);
        EXPECT_EQ
        (
            gMax(mag(n.primitiveField() - fresh->normal().primitiveField())),
            0
        );
    }
}


TEST(advectionSelection, missingOrUnknownNameIsFatal)
{
    {
        advectionCase ac("advectMissing", {{"reconstructionScheme", "isoAlpha"}});
        ac.tc().box(2, 2, 1, vector(1, 1, 0.1));
        ac.createFields();
        EXPECT_FATAL
        (
            ac.scheme(),
            "Entry 'advectionScheme' not found in dictionary",
            "(MULESScheme geoAdvection isoAdvection)",
            "fvSolution"
        );
    }
    for (const char* name : {"isoadvection", "MULES"})
    {
        advectionCase ac("advectUnknown", {{"advectionScheme", name}});
        ac.tc().box(2, 2, 1, vector(1, 1, 0.1));
        ac.createFields();
        EXPECT_FATAL
        (
            ac.scheme(),
            std::string("Unknown advectionSchemes type ") + name,
            "Valid advectionSchemes types :",
            "(MULESScheme geoAdvection isoAdvection)",
            "fvSolution"
        );
    }
}


TEST(advectionSelection, secondSchemeOnOneMeshIsFatal)
{
    advectionCase ac
    (
        "advectSecond", geometricEntry("isoAdvection", "isoAlpha", true)
    );
    ac.tc().box(2, 2, 1, vector(1, 1, 0.1));
    ac.createFields();
    autoPtr<advectionSchemes> first = ac.scheme();
    EXPECT_FATAL(ac.scheme(), "already registered");
}


TEST(advectionSelection, rhoPhiMixesTheFluxes)
{
    advectionCase ac
    (
        "advectRhoPhi", geometricEntry("isoAdvection", "isoAlpha", true)
    );
    vortexCase(ac, 8);
    autoPtr<advectionSchemes> scheme = ac.scheme();

    const dimensionedScalar rho1("rho1", dimDensity, 1000);
    const dimensionedScalar rho2("rho2", dimDensity, 1);

    // Before the first step alphaPhi is zero
    tmp<surfaceScalarField> rhoPhi0 = scheme->getRhoPhi(rho1, rho2);
    EXPECT_EQ(rhoPhi0().name(), word("rhoPhi"));
    EXPECT_EQ(max(mag(rhoPhi0() - rho2*ac.phi())).value(), 0);

    ac.step(scheme());
    const surfaceScalarField expected
    (
        (rho1 - rho2)*scheme->alphaPhi() + rho2*ac.phi()
    );
    EXPECT_LT
    (
        max(mag(scheme->getRhoPhi(rho1, rho2) - expected)).value(),
        1e-12*max(mag(expected)).value()
    );
    EXPECT_EQ
    (
        max(mag(scheme->getRhoPhi(rho2, rho2) - rho2*ac.phi())).value(),
        0
    );
}


// * * * * * * * * * * * * * * * * Conservation * * * * * * * * * * * * * * //

TEST(advectionConservation, closedBoxWithoutClipping)
{
    for (const char* schemeName : geometricSchemes)
    {
        for (const char* recon : reconstructions)
        {
            SCOPED_TRACE(std::string(schemeName) + " + " + recon);
            advectionCase ac
            (
                "advectConserve", geometricEntry(schemeName, recon, false)
            );
            vortexCase(ac, 24);
            autoPtr<advectionSchemes> scheme = ac.scheme();

            const scalar V0 = ac.volume();
            scalar worstDrift = 0;
            scalar aMin = 0;
            scalar aMax = 1;
            std::string log;
            for (label i = 0; i < 200; ++i)
            {
                ::testing::internal::CaptureStdout();
                ac.step(scheme());
                log = ::testing::internal::GetCapturedStdout();
                worstDrift =
                    max(worstDrift, mag(ac.volume() - V0)/V0);
                aMin = min(aMin, gMin(ac.alpha().primitiveField()));
                aMax = max(aMax, gMax(ac.alpha().primitiveField()));
            }

            EXPECT_LE(worstDrift, 1e-12);
            EXPECT_GT(aMin, -1e-6);
            EXPECT_LT(aMax, 1 + 1e-6);
            EXPECT_NE
            (
                log.find
                (
                    std::string(schemeName)
                  + ": After conservative bounding: min(alpha) = "
                ),
                std::string::npos
            ) << log;
            EXPECT_NE(log.find(", max(alpha) = 1 + "), std::string::npos);

            std::printf
            (
                "    %s + %s: drift %.2e, alpha in [%.2e, 1 + %.2e]\n",
                schemeName, recon, worstDrift, aMin, aMax - 1
            );
        }
    }
}


TEST(advectionConservation, clippingChangesVolumeByWhatIsClipped)
{
    for (const char* schemeName : geometricSchemes)
    {
        SCOPED_TRACE(schemeName);
        advectionCase ac
        (
            "advectClip",
            // Without conservative bounding there is more to clip
            geometricEntry(schemeName, "isoAlpha", false, "0")
        );
        vortexCase(ac, 16);
        autoPtr<advectionSchemes> scheme = ac.scheme();
        volScalarField& alpha = ac.alpha();
        const scalarField& V = ac.mesh().V();

        scalar clippedTotal = 0;
        const scalar V0 = ac.volume();
        for (label i = 0; i < 20; ++i)
        {
            ++ac.runTime();
            const volScalarField alphaN("alphaN", alpha);

            scheme->modelDict().set("clip", false);
            scheme->advect();
            const scalarField unclipped(alpha.primitiveField());

            // The same step again, clipped
            alpha == alphaN;
            scheme->modelDict().set("clip", true);
            scheme->advect();

            scalarField expected(unclipped);
            for (scalar& a : expected)
            {
                a = min(scalar(1), max(scalar(0), a));
            }
            EXPECT_EQ(max(mag(alpha.primitiveField() - expected)), 0);
            clippedTotal += gSum((expected - unclipped)*V);
        }
        EXPECT_GT(mag(clippedTotal), 1e-12*V0) << "nothing was clipped";
        EXPECT_LE(mag(ac.volume() - V0 - clippedTotal), 1e-12*V0);
        std::printf
        (
            "    %s: clipped %.3e of %.3e, drift - clipped %.1e\n",
            schemeName, clippedTotal, V0, ac.volume() - V0 - clippedTotal
        );
    }
}


// * * * * * * * * * * * * * * * * Plane transport * * * * * * * * * * * * //

TEST(advectionPlane, tiltedPlaneStaysExact)
{
    const vector L(2, 0.5, 1);
    const vector m(vector(0.8, 0.15, 0.55)/mag(vector(0.8, 0.15, 0.55)));
    const vector u(1, 0, 0);
    // Liquid where m.x < c: the whole inlet, and never the outlet
    const scalar c0 = m.y()*L.y() + m.z()*L.z() + 0.1;
    const scalar T = 0.5;

    // Hexahedra: exact at Courant number 0.25.  Tetrahedra: a face may
    // hold a point of the cell's upwind side, so the plane can reach a
    // downwind face of a cell it enters only during the step (not yet a
    // surface cell at its start); that volume is missed, and the error
    // falls quickly with the step.
    struct planeCase
    {
        bool tets;
        label nSteps;
        scalar tol;
    };
    const planeCase cases[] =
    {
        {false, 20, 1e-8},
        {true, 40, 5e-3},
        {true, 160, 2e-5}
    };

    for (const planeCase& pc : cases)
    {
        for (const char* schemeName : geometricSchemes)
        {
            SCOPED_TRACE
            (
                std::string(pc.tets ? "tetrahedra, " : "hexahedra, ")
              + schemeName + ", " + std::to_string(pc.nSteps) + " steps"
            );
            advectionCase ac
            (
                "advectPlane", geometricEntry(schemeName, "plicRDF", true)
            );
            if (pc.tets)
            {
                writeStructuredMesh(ac.tc(), 10, 3, 5, L, true);
            }
            else
            {
                writeStructuredMesh(ac.tc(), 20, 5, 10, L, false);
            }
            ac.createFields({"fixedValue", "zeroGradient", "zeroGradient"});
            ac.alpha().boundaryFieldRef()[0] == 1;
            ac.alpha().primitiveFieldRef() =
                planeFractions(ac.mesh(), m, c0);
            ac.alpha().correctBoundaryConditions();
            ac.U().boundaryFieldRef()[0] == u;
            ac.setUniformFlow(u);
            ac.runTime().setDeltaT(T/pc.nSteps);

            autoPtr<advectionSchemes> scheme = ac.scheme();
            for (label i = 0; i < pc.nSteps; ++i)
            {
                ac.step(scheme());
            }

            const scalarField exact
            (
                planeFractions(ac.mesh(), m, c0 + (u & m)*T)
            );
            const scalarField& alpha = ac.alpha().primitiveField();
            const scalar err = max(mag(alpha - exact));
            EXPECT_LT(err, pc.tol);

            // Volume: what came in through the inlet
            const scalar V0 = gSum(planeFractions(ac.mesh(), m, c0)*ac.mesh().V());
            const scalar inflow = u.x()*L.y()*L.z()*T;
            const scalar volumeErr =
                mag(gSum(alpha*ac.mesh().V()) - V0 - inflow)/(V0 + inflow);
            EXPECT_LT(volumeErr, 1e-12);

            std::printf
            (
                "    %s, %s, %d steps: max |alpha - exact| = %.2e,"
                " volume error %.1e\n",
                pc.tets ? "tetrahedra" : "hexahedra", schemeName,
                int(pc.nSteps), err, volumeErr
            );
        }
    }
}


// * * * * * * * * * * * * * * * Rates and local steps * * * * * * * * * * //

TEST(advectionRates, geoRatesEqualIsoVolumesOverTheStep)
{
    advectionCase ac
    (
        "advectRates", geometricEntry("isoAdvection", "isoAlpha", true)
    );
    vortexCase(ac, 16);

    label nSteps = 10;
    surfaceScalarField isoRates("isoRates", ac.phi()*0);
    scalarField isoAlpha;
    const volScalarField alpha0("alpha0", ac.alpha());
    {
        autoPtr<advectionSchemes> iso = ac.scheme();
        for (label i = 0; i < nSteps; ++i)
        {
            ac.step(iso());
        }
        isoRates = iso->alphaPhi();
        isoAlpha = ac.alpha().primitiveField();
    }

    // The same run again with geoAdvection
    advectionCase ag
    (
        "advectRates", geometricEntry("geoAdvection", "isoAlpha", true)
    );
    vortexCase(ag, 16);
    autoPtr<advectionSchemes> geo = ag.scheme();
    for (label i = 0; i < nSteps; ++i)
    {
        ag.step(geo());
    }

    const scalar phiScale = max(mag(ac.phi())).value();
    EXPECT_LT
    (
        max(mag(geo->alphaPhi().primitiveField() - isoRates.primitiveField())),
        1e-12*phiScale
    );
    EXPECT_LT(max(mag(ag.alpha().primitiveField() - isoAlpha)), 1e-12);
}


TEST(advectionRates, uniformLocalStepsEqualEulerAndConserve)
{
    scalarField eulerAlpha;
    for (const word ddt : {"Euler", "localEuler"})
    {
        SCOPED_TRACE(ddt);
        advectionCase ac
        (
            "advectLTS", geometricEntry("geoAdvection", "isoAlpha", false),
            ddt
        );
        vortexCase(ac, 16);

        if (ddt == "localEuler")
        {
            ASSERT_TRUE(fv::localEulerDdt::enabled(ac.mesh()));
            volScalarField* rDeltaT
            (
                new volScalarField
                (
                    IOobject
                    (
                        fv::localEulerDdt::rDeltaTName,
                        ac.runTime().timeName(),
                        ac.mesh()
                    ),
                    ac.mesh(),
                    dimensionedScalar
                    (
                        "rDeltaT", dimless/dimTime,
                        1/ac.runTime().deltaTValue()
                    ),
                    "zeroGradient"
                )
            );
            rDeltaT->store();
        }

        autoPtr<advectionSchemes> scheme = ac.scheme();
        const scalar V0 = ac.volume();
        for (label i = 0; i < 20; ++i)
        {
            ac.step(scheme());
        }
        EXPECT_LE(mag(ac.volume() - V0), 1e-12*V0);

        if (ddt == "Euler")
        {
            eulerAlpha = ac.alpha().primitiveField();
        }
        else
        {
            EXPECT_LT
            (
                max(mag(ac.alpha().primitiveField() - eulerAlpha)), 1e-12
            );
        }
    }
}


// ************************************************************************* //
