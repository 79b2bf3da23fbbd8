/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Rheometric test flows: selection from constant/simpleFlowProperties,
    analytic fields against fvc::grad, lazy creation, regeneration after
    re-reading and after a topology change, writing, registration and the
    input errors.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "simpleFlowGenerator.H"
#include "fvc.H"
#include "hexRef8.H"
#include "polyTopoChange.H"
#include "mapPolyMesh.H"

using namespace Foam;

namespace
{

// A 3-D hex box [0.5, 1.5] x [0, 2] x [0.25, 3.25]
struct flowCase
{
    unitTest::testCase tc{"simpleFlow"};

    explicit flowCase(const std::string& props)
    {
        tc.box(3, 4, 2, vector(1, 2, 3), "patch", vector(0.5, 0, 0.25));
        setProperties(props);
    }

    void setProperties(const std::string& props) const
    {
        tc.writeDict("constant/simpleFlowProperties", props);
    }

    fvMesh& mesh()
    {
        return tc.mesh();
    }
};

// Largest difference between a field and the linear flow of gradient L
scalar velocityError(const volVectorField& U, const tensor& L)
{
    const volVectorField& C = U.mesh().C();
    scalar err = max(mag(U.primitiveField() - (C.primitiveField() & L)));
    forAll(U.boundaryField(), patchi)
    {
        err = max
        (
            err,
            gMax
            (
                mag(U.boundaryField()[patchi] - (C.boundaryField()[patchi] & L))
            )
        );
    }
    return err;
}

template<class Type>
scalar uniformError
(
    const GeometricField<Type, fvPatchField, volMesh>& vf,
    const Type& value
)
{
    scalar err = max(mag(vf.primitiveField() - value));
    for (const auto& pf : vf.boundaryField())
    {
        err = max(err, gMax(mag(pf - value)));
    }
    return err;
}

struct flowTable
{
    const char* props;
    const char* type;
    tensor L;
    scalar rate;
};

const flowTable flows[] =
{
    {
        "flowType simpleShear;\n"
        "simpleShearCoeffs { shearRate 2; lengthScale 1; }\n",
        "simpleShear", tensor(0, 0, 0, 2, 0, 0, 0, 0, 0), 2
    },
    {
        // Coefficients at the top level, with dimensions
        "flowType simpleShear;\n"
        "shearRate [0 0 -1 0 0 0 0] -3; lengthScale [0 1 0 0 0 0 0] 1.5;\n",
        "simpleShear", tensor(0, 0, 0, -2, 0, 0, 0, 0, 0), 2
    },
    {
        "flowType simpleElongation;\n"
        "simpleElongationCoeffs { elongationRate 2; lengthScale 2; }\n",
        "simpleElongation", tensor(-0.5, 0, 0, 0, -0.5, 0, 0, 0, 1), 1
    },
    {
        "flowType planarElongation;\n"
        "planarElongationCoeffs { elongationRate 2; lengthScale 2; }\n",
        "planarElongation", tensor(-1, 0, 0, 0, 0, 0, 0, 0, 1), 1
    }
};

class simpleFlowTable : public ::testing::TestWithParam<flowTable> {};

} // End anonymous namespace


// * * * * * * * * * * * * * * * Analytic flows  * * * * * * * * * * * * * //

TEST_P(simpleFlowTable, fieldsAreAnalyticAndGradientMatchesFvc)
{
    const flowTable& ft = GetParam();
    flowCase fc(ft.props);

    autoPtr<simpleFlowGenerator> flow = simpleFlowGenerator::New(fc.mesh());
    EXPECT_EQ(flow->type(), ft.type);

    const volVectorField& U = flow->U();
    EXPECT_LT(velocityError(U, ft.L), 1e-14);
    EXPECT_EQ(uniformError(flow->L(), ft.L), 0);
    EXPECT_LT(uniformError(flow->D(), symm(ft.L)), 1e-15);
    EXPECT_LT(uniformError(flow->rate(), ft.rate), 1e-14);
    EXPECT_EQ(U.dimensions(), dimVelocity);
    EXPECT_EQ(flow->rate().dimensions(), dimless/dimTime);

    // The analytic gradient is OpenFOAM's gradient of the velocity
    tmp<volTensorField> gradU = fvc::grad(U);
    EXPECT_LT(max(mag(gradU().primitiveField() - flow->L().primitiveField())),
        1e-12);
}

INSTANTIATE_TEST_SUITE_P(flows, simpleFlowTable, ::testing::ValuesIn(flows));


TEST(simpleFlow, knownValuesOfTheFlows)
{
    // Shear rate 2 over length 1 at y = 0.5, on the mesh faces at y = 0
    flowCase fc(flows[0].props);
    autoPtr<simpleFlowGenerator> flow = simpleFlowGenerator::New(fc.mesh());
    const volVectorField& C = fc.mesh().C();
    forAll(C, celli)
    {
        if (mag(C[celli].y() - 0.25) < 1e-12)
        {
            EXPECT_NEAR(flow->U()[celli].x(), 0.5, 1e-15);
        }
    }
    EXPECT_EQ(flow->D()[0].xy(), 1);
    const label bottom = 0;
    const fvPatchVectorField& Uw = flow->U().boundaryField()[bottom];
    label nOnPlane = 0;
    forAll(Uw, facei)
    {
        if (Uw.patch().Cf()[facei].y() == 0)
        {
            ++nOnPlane;
            EXPECT_EQ(Uw[facei], vector::zero);
        }
    }
    EXPECT_GT(nOnPlane, 0);
}


// * * * * * * * * * * * * * * * Lifecycle  * * * * * * * * * * * * * * * * //

TEST(simpleFlow, fieldsMadeOnceOnFirstAccessAndRegistered)
{
    flowCase fc(flows[0].props);
    fvMesh& mesh = fc.mesh();
    autoPtr<simpleFlowGenerator> flow = simpleFlowGenerator::New(mesh);

    // The generator's own dictionary holds the registry slot
    EXPECT_EQ
    (
        mesh.cfindObject<IOdictionary>("simpleFlowProperties"),
        static_cast<const IOdictionary*>(flow.get())
    );
    EXPECT_FALSE(mesh.foundObject<volVectorField>("U"));

    // D first: the flow is generated and rate comes from that D
    const volSymmTensorField& D = flow->D();
    EXPECT_EQ(uniformError(D, symm(flows[0].L)), 0);
    EXPECT_EQ(uniformError(flow->rate(), 2.0), 0);
    EXPECT_EQ(mesh.cfindObject<volVectorField>("U"), &flow->U());
    EXPECT_EQ(mesh.cfindObject<volTensorField>("L"), &flow->L());
    EXPECT_EQ(mesh.cfindObject<volSymmTensorField>("D"), &D);
    EXPECT_EQ(mesh.cfindObject<volScalarField>("rate"), &flow->rate());

    // Further accessors return the same fields without recomputing
    flow->URef()[0] = vector(7, 7, 7);
    EXPECT_EQ(flow->U()[0], vector(7, 7, 7));
    EXPECT_EQ(flow->UPtr(), &flow->U());

    // On a static mesh regeneration reuses the fields
    const volVectorField* U0 = flow->UPtr();
    flow->generateFlow();
    EXPECT_EQ(flow->UPtr(), U0);
    EXPECT_EQ(flow->DPtr(), &D);
    EXPECT_LT(velocityError(flow->U(), flows[0].L), 1e-14);
}


TEST(simpleFlow, reReadCoefficientsTakeEffectOnRegenerationIncludingD)
{
    flowCase fc(flows[0].props);
    autoPtr<simpleFlowGenerator> flow = simpleFlowGenerator::New(fc.mesh());
    flow->generateFlow();

    fc.setProperties
    (
        "flowType simpleShear;\n"
        "simpleShearCoeffs { shearRate 6; lengthScale 2; }\n"
    );
    ASSERT_TRUE(flow->read());

    // Nothing recomputed by reading
    EXPECT_EQ(uniformError(flow->rate(), 2.0), 0);

    flow->generateFlow();
    const tensor L(0, 0, 0, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(uniformError(flow->L(), L), 0);
    EXPECT_EQ(uniformError(flow->D(), symm(L)), 0);
    EXPECT_LT(uniformError(flow->rate(), 3.0), 1e-15);
}


TEST(simpleFlow, writtenAtWriteTimes)
{
    flowCase fc(flows[2].props);
    fvMesh& mesh = fc.mesh();
    autoPtr<simpleFlowGenerator> flow = simpleFlowGenerator::New(mesh);
    flow->generateFlow();

    Time& runTime = fc.tc.runTime();
    runTime++;
    ASSERT_TRUE(runTime.writeTime());
    runTime.write();

    const fileName dir(fc.tc.dir()/runTime.timeName());
    for (const word name : {"U", "L", "D", "rate"})
    {
        EXPECT_TRUE(isFile(dir/name)) << name;
    }
    EXPECT_FALSE(isFile(dir/"simpleFlowProperties"));

    const volVectorField Uread
    (
        IOobject("U", runTime.timeName(), mesh, IOobject::MUST_READ,
            IOobject::NO_WRITE, false),
        mesh
    );
    EXPECT_LT(velocityError(Uread, flows[2].L), 1e-14);
}


TEST(simpleFlow, rebuiltAfterTopologyChange)
{
    flowCase fc(flows[3].props);
    fvMesh& mesh = fc.mesh();
    autoPtr<simpleFlowGenerator> flow = simpleFlowGenerator::New(mesh);
    flow->generateFlow();
    const label nCells0 = mesh.nCells();

    // Split the first cell into eight
    hexRef8 cutter(mesh, false);
    const labelList cells(cutter.consistentRefinement(labelList(1, 0), true));
    polyTopoChange meshMod(mesh);
    cutter.setRefinement(cells, meshMod);
    autoPtr<mapPolyMesh> map = meshMod.changeMesh(mesh, false);
    mesh.updateMesh(map());
    ASSERT_TRUE(mesh.changing());
    ASSERT_EQ(mesh.nCells(), nCells0 + 7);

    flow->generateFlow();

    EXPECT_EQ(flow->U().size(), mesh.nCells());
    EXPECT_EQ(flow->D().size(), mesh.nCells());
    EXPECT_LT(velocityError(flow->U(), flows[3].L), 1e-14);
    EXPECT_EQ(uniformError(flow->L(), flows[3].L), 0);
    EXPECT_EQ(uniformError(flow->D(), symm(flows[3].L)), 0);
    EXPECT_LT(uniformError(flow->rate(), 1.0), 1e-15);
    EXPECT_EQ(mesh.cfindObject<volVectorField>("U"), &flow->U());
}


// * * * * * * * * * * * * * * * * Errors  * * * * * * * * * * * * * * * * //

TEST(simpleFlow, selectionLogOnlyWithDebug)
{
    flowCase fc(flows[0].props);
    const int debug0 = simpleFlowGenerator::debug;

    for (const int debug : {0, 1})
    {
        simpleFlowGenerator::debug = debug;
        ::testing::internal::CaptureStdout();
        autoPtr<simpleFlowGenerator> flow =
            simpleFlowGenerator::New(fc.mesh());
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ
        (
            out.find("Selecting flowType simpleShear\n") != std::string::npos,
            bool(debug)
        ) << out;
    }
    simpleFlowGenerator::debug = debug0;
}


TEST(simpleFlow, unknownFlowTypeListsSortedNames)
{
    flowCase fc("flowType couette;\n");
    EXPECT_FATAL
    (
        simpleFlowGenerator::New(fc.mesh()),
        "Unknown flow type couette\n\nValid flow types :\n",
        "planarElongation",
        "planarElongation simpleElongation simpleShear"
    );
}


TEST(simpleFlow, lengthScaleMustBePositive)
{
    const std::pair<const char*, bool> cases[] =
    {
        {"0", false}, {"-1", false}, {"1e-300", false},
        {"2e-300", true}
    };

    for (const auto& c : cases)
    {
        flowCase fc
        (
            std::string("flowType planarElongation;\nelongationRate 1;\n")
          + "lengthScale " + c.first + ";\n"
        );
        if (c.second)
        {
            EXPECT_NO_THROW(simpleFlowGenerator::New(fc.mesh()));
        }
        else
        {
            EXPECT_FATAL
            (
                simpleFlowGenerator::New(fc.mesh()),
                "lengthScale = ",
                " is not > 0 "
            );
        }
    }

    // Also when re-read
    flowCase fc(flows[0].props);
    autoPtr<simpleFlowGenerator> flow = simpleFlowGenerator::New(fc.mesh());
    fc.setProperties("flowType simpleShear; shearRate 1; lengthScale 0;\n");
    EXPECT_FATAL(flow->read(), "lengthScale = 0 is not > 0 ");
}


TEST(simpleFlow, missingCoefficientNamesKeyAndFile)
{
    flowCase fc("flowType simpleElongation;\nlengthScale 1;\n");
    EXPECT_FATAL
    (
        simpleFlowGenerator::New(fc.mesh()),
        "elongationRate",
        "simpleFlowProperties"
    );

    flowCase fc2("flowType simpleShear; shearRate [0 1 0 0 0 0 0] 1;"
        " lengthScale 1;\n");
    EXPECT_FATAL(simpleFlowGenerator::New(fc2.mesh()), "shearRate");
}


TEST(simpleFlow, namesTakenInTheMeshAreAnError)
{
    flowCase fc(flows[0].props);
    fvMesh& mesh = fc.mesh();
    autoPtr<simpleFlowGenerator> flow = simpleFlowGenerator::New(mesh);

    EXPECT_FATAL
    (
        simpleFlowGenerator::New(mesh),
        "Cannot register simpleFlowProperties"
    );

    // The first generator is unharmed; a second after it is gone is fine
    EXPECT_LT(velocityError(flow->U(), flows[0].L), 1e-14);
    flow.clear();
    autoPtr<simpleFlowGenerator> flow2 = simpleFlowGenerator::New(mesh);

    // A velocity of the same name is already there
    flow2.clear();
    volVectorField U
    (
        IOobject("U", "0", mesh),
        mesh,
        dimensionedVector(dimVelocity, Zero)
    );
    autoPtr<simpleFlowGenerator> flow3 = simpleFlowGenerator::New(mesh);
    EXPECT_FATAL(flow3->U(), "Cannot register U");
}


// ************************************************************************* //
