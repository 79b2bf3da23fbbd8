/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Stress representations and the single-phase rheology owner: selection
    (names listed in table order), the stress-based representations'
    stress terms (density division, both-sides diffusion cancelling on the
    velocity it was built for), the XPP-A rule for the BSD coefficient,
    the solvent-only stress, pure advection of a fluid at rest, a
    sub-domain without cells, and rheologicalModel's forwarding and
    re-reading (a re-read applies the checks of the start-up: the same
    edit stops both with the same message).

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "foamPrinters.H"
#include "testCase.H"
#include "conformationCase.H"
#include "rheologicalModel.H"
#include "stressRepresentation.H"
#include "fvc.H"
#include "IStringStream.H"
#include "OStringStream.H"

#include <sstream>

using namespace Foam;

namespace
{

//- rheology dictionary of an Oldroyd-B fluid; extra entries appended
std::string rheologyBody
(
    const std::string& type = "Oldroyd-B",
    const std::string& extra = "alpha 0.5;",
    const scalar rho = 2
)
{
    std::ostringstream os;
    os  << "type " << type << ";\n"
        << "rho rho [1 -3 0 0 0 0 0] " << rho << ";\n"
        << extra << "\n"
        << "solventViscosity { viscosityModel constantEta;"
           " constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 0.2; } }\n"
        << "polymerProperties { viscosityModel constantEta;"
           " relaxationModel constantLambda;"
           " constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 1.8; }"
           " constantLambdaCoeffs { lambda lambda [0 0 1 0 0 0 0] 2; } }\n"
        << "thermoProperties { thermoModel isoThermal; }\n";
    return os.str();
}


dictionary makeDict(const std::string& body, const word& name)
{
    dictionary dict{IStringStream(body)()};
    dict.name() = name;
    return dict;
}


//- Box of 4 x 4 cells with velocity, flux and a tau file at time 0
struct reprCase
{
    unitTest::testCase tc{"representation"};
    autoPtr<volVectorField> U;
    autoPtr<surfaceScalarField> phi;

    explicit reprCase(const vector& u0 = Zero)
    {
        tc.box(4, 4, 1, vector(1, 1, 0.1));
        tc.write
        (
            "0/tau",
            unitTest::foamFile
            (
                "volSymmTensorField", "tau",
                "dimensions [1 -1 -2 0 0 0 0];\n"
                "internalField uniform (0 0 0 0 0 0);\n"
                "boundaryField\n{\n"
                "    walls { type zeroGradient; }\n"
                "    frontAndBack { type empty; }\n}\n"
            )
        );
        U.reset
        (
            new volVectorField
            (
                IOobject("U", tc.runTime().timeName(), tc.mesh()),
                tc.mesh(),
                dimensionedVector("U0", dimVelocity, u0),
                "fixedValue"
            )
        );
        phi.reset(new surfaceScalarField("phi", fvc::flux(*U)));
    }

    //- A non-uniform velocity (not divergence-free: it only feeds the
    //  stress terms) and its flux
    void shear()
    {
        const volVectorField& C = tc.mesh().C();
        *U = dimensionedScalar("c", dimless/dimTime, 1)
            *(C & dimensionedTensor("e", dimless, tensor(0, 0, 0, 1, 0, 0, 0, 0, 0)))
          + dimensionedScalar("c", dimless/dimTime/dimLength, 1)
            *cmptMultiply(C, C);
        U->correctBoundaryConditions();
        *phi = fvc::flux(*U);
    }

    autoPtr<representation> select
    (
        const std::string& stab,
        const std::string& model = rheologyBody()
    )
    {
        return representation::New
        (
            word::null,
            makeDict(stab, "stabilization"),
            makeDict(model, "rheology"),
            *U,
            *phi
        );
    }
};


//- Largest magnitude of a difference of two fields, relative to the first
template<class Type>
scalar relDiff
(
    const GeometricField<Type, fvPatchField, volMesh>& a,
    const GeometricField<Type, fvPatchField, volMesh>& b
)
{
    return gMax(mag(a - b)().primitiveField())
        /max(gMax(mag(a)().primitiveField()), VSMALL);
}


template<class Table>
std::string tableListing(const Table* table)
{
    OStringStream os;
    os  << (table ? table->toc() : wordList());
    return os.str();
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Selection  * * * * * * * * * * * * * * * //

TEST(representationSelector, unknownNameListsTableInOrder)
{
    reprCase rc;
    for (const word name : {"foo", "multiMode", "stressRepresentation"})
    {
        EXPECT_FATAL
        (
            rc.select("representation " + name + ";"),
            "Unknown stabilization method " + name,
            "Valid stabilization methods are :\n"
          + tableListing(representation::representationConstructorTablePtr_),
            "representation::New(const word& name, const dictionary& dict,"
            " const dictionary& model)",
            "stabilization"
        );
    }
}


TEST(representationSelector, stressBasedNotInPhaseFractionTable)
{
    reprCase rc;
    const volScalarField alpha1
    (
        IOobject("alpha1", "0", rc.tc.mesh()),
        rc.tc.mesh(),
        dimensionedScalar("c", dimless, 1)
    );
    const std::string listing =
        tableListing(representation::representationAlphaConstructorTablePtr_);
    EXPECT_EQ(listing.find("stressAdvection"), std::string::npos);
    EXPECT_EQ(listing.find("stressRepresentationUncorrected"), std::string::npos);
    EXPECT_NE(listing.find("solventStress"), std::string::npos);

    for (const word name : {"stressAdvection", "stressRepresentationUncorrected"})
    {
        EXPECT_FATAL
        (
            representation::New
            (
                word::null,
                makeDict("representation " + name + ";", "stabilization"),
                makeDict(rheologyBody(), "rheology"),
                alpha1, *rc.U, *rc.phi
            ),
            "Unknown stabilization method " + name,
            "Valid stabilization methods are :\n" + listing
        );
    }
}


TEST(representationSelector, missingWordNamesKeyAndDictionary)
{
    reprCase rc;
    EXPECT_FATAL(rc.select("pattern standard;"), "representation", "stabilization");
}


// * * * * * * * * * * * * * Generic representation  * * * * * * * * * * * //

namespace
{

//- The conformation-path constructors also read an "A" file
void writeAField(const unitTest::testCase& tc)
{
    tc.write
    (
        "0/A",
        unitTest::foamFile
        (
            "volSymmTensorField", "A",
            "dimensions [0 0 0 0 0 0 0];\n"
            "internalField uniform (0 0 0 0 0 0);\n"
            "boundaryField\n{\n"
            "    walls { type zeroGradient; }\n"
            "    frontAndBack { type empty; }\n}\n"
        )
    );
}

} // End anonymous namespace


TEST(genericRepresentation, patternsOfTheConformationPath)
{
    reprCase rc;
    writeAField(rc.tc);

    struct entry
    {
        std::string stab;
        genericRepresentation::rPattern pattern;
        bool lawReadsC;
        std::vector<std::string> log;
    };
    const std::vector<entry> entries
    {
        {"", genericRepresentation::conformationNoWrite, true,
            {"Selecting representation pattern conformationNoWrite\n"}},
        {"pattern standard;", genericRepresentation::standard, false,
            {"Selecting representation pattern standard\n"}},
        {"pattern conformation;", genericRepresentation::conformation, true,
            {"Selecting representation pattern conformation\n"}},
        {"pattern foo;", genericRepresentation::conformationNoWrite, true,
            {"Pattern not found. Valid representation patterns are:",
             "    standard\n    conformation\n    conformationNoWrite\n",
             "    Auto fallback to pattern 2: conformationNoWrite\n"}}
    };

    for (const entry& e : entries)
    {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        genericRepresentation rep
        (
            word::null,
            makeDict("diag symmDiagQL; alpha 0.3; " + e.stab, "stabilization"),
            makeDict(rheologyBody("Oldroyd-B", ""), "rheology"),
            *rc.U, *rc.phi
        );
        const std::string out = ::testing::internal::GetCapturedStdout()
          + ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(rep.pattern(), e.pattern) << e.stab;
        EXPECT_EQ(rep.viscoelasticLaw().hasC(), e.lawReadsC) << e.stab;
        EXPECT_EQ(rep.alphaBSD(), 0.3);
        EXPECT_NEAR(gMax(rep.etaPEff().primitiveField()), 0.54, 1e-12);
        EXPECT_EQ(rep.A().name(), "A");
        EXPECT_NE(&rep.A(), &rep.tau());
        for (const std::string& text : e.log)
        {
            EXPECT_NE(out.find(text), std::string::npos)
                << e.stab << ": no \"" << text << "\" in\n" << out;
        }
        EXPECT_NE(out.find("Selecting diagonalization method symmDiagQL"),
            std::string::npos) << out;
        EXPECT_FATAL(rep.C(), "CPtr_ is empty");
        EXPECT_FATAL(rep.divTau(*rc.U), "Not implemented");
        EXPECT_FATAL(rep.correct(true), "Not implemented");
    }
}


TEST(genericRepresentation, coefficientsAndReread)
{
    reprCase rc;
    writeAField(rc.tc);
    const dictionary model(makeDict(rheologyBody("Oldroyd-B", ""), "rheology"));

    EXPECT_FATAL
    (
        genericRepresentation
        (
            word::null, makeDict("alpha 0.3;", "stabilization"), model,
            *rc.U, *rc.phi
        ),
        "diag", "stabilization"
    );
    EXPECT_FATAL
    (
        genericRepresentation
        (
            word::null, makeDict("diag symmDiagQL;", "stabilization"), model,
            *rc.U, *rc.phi
        ),
        "alpha", "stabilization"
    );

    {
        // One phase of two: no both-sides diffusion, whatever "alpha" says
        const volScalarField alpha1
        (
            IOobject("alpha1", "0", rc.tc.mesh()),
            rc.tc.mesh(),
            dimensionedScalar("a", dimless, 0.5)
        );
        genericRepresentation rep
        (
            word::null,
            makeDict("diag symmDiagQL; alpha 0.3;", "stabilization"),
            model, alpha1, *rc.U, *rc.phi
        );
        EXPECT_EQ(rep.alphaBSD(), 0);
        EXPECT_EQ(gMax(rep.etaPEff().primitiveField()), 0);
        EXPECT_FALSE(rep.singlePhase());
    }

    genericRepresentation rep
    (
        word::null,
        makeDict("diag symmDiagQL; alpha 0.3; pattern standard;", "stabilization"),
        model, *rc.U, *rc.phi
    );
    EXPECT_TRUE(rep.read
    (
        makeDict("diag symmDiagQL; alpha 0.6;", "stabilization"), model
    ));
    EXPECT_EQ(rep.alphaBSD(), 0.6);
    EXPECT_NEAR(gMax(rep.etaPEff().primitiveField()), 1.08, 1e-12);
    EXPECT_EQ(rep.pattern(), genericRepresentation::standard);
    EXPECT_EQ(rep.stabDict().get<scalar>("alpha"), 0.6);

    EXPECT_FATAL
    (
        rep.read(makeDict("diag foo; alpha 0.6;", "stabilization")),
        "Unknown diagonalization method foo"
    );
}


// * * * * * * * * * * * * *  Stress representations  * * * * * * * * * * * //

TEST(stressRepresentationUncorrected, fieldsAndCoefficients)
{
    reprCase rc;
    ::testing::internal::CaptureStdout();
    autoPtr<representation> rep =
        rc.select("representation stressRepresentationUncorrected;");
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_NE(out.find("Selecting stabilization method "
        "stressRepresentationUncorrected\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Both-sides diffusion (BSD) coefficient 0.5\n"),
        std::string::npos) << out;

    EXPECT_EQ(rep->type(), "stressRepresentationUncorrected");
    EXPECT_EQ(rep->fullTypeName(), "stressRepresentationUncorrected");
    EXPECT_EQ(&rep->A(), &rep->tau());
    EXPECT_EQ(&rep->ARef(), &rep->tauRef());
    EXPECT_EQ(rep->tau().name(), "tau");
    EXPECT_EQ(rep->rhos().value(), 2);
    EXPECT_EQ(rep->mu().value(), 0);
    EXPECT_EQ(&rep->mu(), &representation::zero_);
    EXPECT_TRUE(isNull(rep->rAA()));
    EXPECT_DOUBLE_EQ(gMax(rep->etaS().primitiveField()), 0.2);

    const auto& generic = dynamic_cast<const genericRepresentation&>(*rep);
    EXPECT_EQ(generic.pattern(), genericRepresentation::standard);
    EXPECT_EQ(generic.alphaBSD(), 0.5);
    EXPECT_NEAR(gMax(generic.etaPEff().primitiveField()), 0.9, 1e-12);
    EXPECT_NEAR(gMin(generic.etaPEff().primitiveField()), 0.9, 1e-12);
    EXPECT_FALSE(generic.viscoelasticLaw().hasC());

    // Zero, with the dimensions of the face stress flux Sf & tau/rho
    const surfaceVectorField phiTau
    (
        "phiTau",
        rc.tc.mesh().Sf() & fvc::interpolate(rep->tau()/rep->rhos())
    );
    tmp<surfaceVectorField> corr = rep->ddtFluxCorrect(phiTau);
    EXPECT_EQ(corr().name(), "ddtFluxCorrect(tau)");
    EXPECT_EQ(gMax(mag(corr())().primitiveField()), 0);
    EXPECT_EQ(corr().dimensions(), phiTau.dimensions());

    EXPECT_FATAL(rep->C(), "CPtr_ is empty! Cannot access conformation");
    EXPECT_FATAL(rep->correctNIC(true), "Not implemented");
}


TEST(stressRepresentationUncorrected, stressTermsAndDensity)
{
    // The BSD terms cancel when the matrix is applied to the velocity it
    // was built with: what is left is div(tau)/rho + laplacian(etaS/rho, U)
    // in the single-phase form and div(alphaf Sf.tau_f) in the two-phase
    // form, which divides by nothing.
    reprCase rc;
    rc.shear();
    autoPtr<representation> rep =
        rc.select("representation stressRepresentationUncorrected;");

    const volVectorField& C = rc.tc.mesh().C();
    rep->tauRef() = dimensionedSymmTensor("t", dimPressure, symmTensor::I)
      + symm(dimensionedScalar("c", dimPressure/sqr(dimLength), 3)*(C*C));
    rep->tauRef().correctBoundaryConditions();

    const dimensionedScalar rho = rep->rhos();
    volVectorField& U = *rc.U;

    const volVectorField single(rep->divTau(U) & U);
    const volVectorField singleRef
    (
        "ref",
        fvc::div(rep->tau())/rho
      + fvc::laplacian(rep->etaS()/rho, U, "laplacian(etaPEff,U)")
    );
    EXPECT_LT(relDiff(singleRef, single), 1e-10);

    const surfaceScalarField alphaf
    (
        "alphaf",
        fvc::interpolate(0.5*rc.tc.mesh().C().component(0)/dimensionedScalar("L", dimLength, 1))
    );
    const volVectorField two(rep->divTau(alphaf, U) & U);
    const volVectorField twoRef
    (
        "ref",
        fvc::div(alphaf*(rc.tc.mesh().Sf() & fvc::interpolate(rep->tau())))
    );
    EXPECT_LT(relDiff(twoRef, two), 1e-10);
}


TEST(stressRepresentationUncorrected, bsdCoefficientOfXppAFromStabilization)
{
    reprCase rc;
    const std::string xpp = "lambdaS 0.2; q 3; alpha 0.15;";

    autoPtr<representation> rep = rc.select
    (
        "representation stressRepresentationUncorrected; alpha 0.4;",
        rheologyBody("XPP-A", xpp)
    );
    EXPECT_EQ(dynamic_cast<const genericRepresentation&>(*rep).alphaBSD(), 0.4);
    rep.clear();

    EXPECT_FATAL
    (
        rc.select
        (
            "representation stressRepresentationUncorrected;",
            rheologyBody("XPP-A", xpp)
        ),
        "alpha",
        "stabilization"
    );

    // Any other law: from rheology, whatever stabilization holds
    rep = rc.select
    (
        "representation stressAdvection; alpha 0.4;",
        rheologyBody("Oldroyd-B", "alpha 0.25;")
    );
    EXPECT_EQ(dynamic_cast<const genericRepresentation&>(*rep).alphaBSD(), 0.25);
}


TEST(stressAdvection, stagnantCellsKeepTheirStress)
{
    // Periodic box; the upper half moves along x, the lower half rests, so
    // the rows of div(phi, tau) of the lower half are empty while the
    // linear solver iterates on the upper half
    unitTest::testCase tc("stagnant");
    tc.blockMesh
    (
        "scale 1;\nvertices ((0 0 0) (1 0 0) (1 1 0) (0 1 0)"
        " (0 0 0.1) (1 0 0.1) (1 1 0.1) (0 1 0.1));\n"
        "blocks (hex (0 1 2 3 4 5 6 7) (6 4 1) simpleGrading (1 1 1));\n"
        "boundary\n(\n"
        "    left { type cyclic; neighbourPatch right; faces ((0 4 7 3)); }\n"
        "    right { type cyclic; neighbourPatch left; faces ((1 2 6 5)); }\n"
        "    walls { type wall; faces ((0 1 5 4) (3 7 6 2)); }\n"
        "    frontAndBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }\n);\n"
    );
    tc.writeDict
    (
        "system/fvSchemes",
        "ddtSchemes { default Euler; }\ngradSchemes { default Gauss linear; }\n"
        "divSchemes { default Gauss linear; div(phi,tau) Gauss upwind; }\n"
        "laplacianSchemes { default Gauss linear corrected; }\n"
        "interpolationSchemes { default linear; }\n"
        "snGradSchemes { default corrected; }\n"
    );
    tc.write
    (
        "0/tau",
        unitTest::foamFile
        (
            "volSymmTensorField", "tau",
            "dimensions [1 -1 -2 0 0 0 0];\n"
            "internalField uniform (0 0 0 0 0 0);\nboundaryField\n{\n"
            "    left { type cyclic; }\n    right { type cyclic; }\n"
            "    walls { type zeroGradient; }\n"
            "    frontAndBack { type empty; }\n}\n"
        )
    );
    fvMesh& mesh = tc.mesh();
    const volScalarField x(mesh.C().component(vector::X));
    const volScalarField y(mesh.C().component(vector::Y));
    const dimensionedScalar one("one", dimLength, 1);

    volVectorField U
    (
        IOobject("U", "0", mesh),
        mesh,
        dimensionedVector("U", dimVelocity, Zero),
        "fixedValue"
    );
    U.primitiveFieldRef().replace(vector::X, pos(y - 0.5*one)().primitiveField());
    surfaceScalarField phi("phi", fvc::flux(U));

    autoPtr<representation> rep = representation::New
    (
        word::null,
        makeDict("representation stressAdvection;", "stabilization"),
        makeDict(rheologyBody(), "rheology"),
        U, phi
    );
    rep->tauRef() = dimensionedSymmTensor("t", dimPressure, symmTensor::I)
       *(1 + x*y/sqr(one));
    rep->tauRef().correctBoundaryConditions();
    const volSymmTensorField tau0("tau0", rep->tau());

    for (const bool lastIter : {false, true})
    {
        rep->correct(lastIter);
        const symmTensorField& tau = rep->tau().primitiveField();
        label nStagnant = 0;
        forAll(tau, celli)
        {
            ASSERT_TRUE(std::isfinite(mag(tau[celli])))
                << "cell " << celli << " lastIter " << lastIter;
            if (y[celli] < 0.5)
            {
                EXPECT_EQ(tau[celli], tau0[celli]) << "cell " << celli;
                ++nStagnant;
            }
        }
        EXPECT_EQ(nStagnant, 12);
    }
    EXPECT_FATAL(rep->divTau(surfaceScalarField::null(), U), "Not implemented");
}


TEST(stressAdvection, uniformFlowCarriesUniformStress)
{
    reprCase rc(vector(1, 0, 0));
    autoPtr<representation> rep =
        rc.select("representation stressAdvection;");
    rep->tauRef() == dimensionedSymmTensor("t", dimPressure, symmTensor(1, 2, 0, 3, 0, 4));
    rep->correct(true);
    EXPECT_NEAR(gMax(rep->tau().component(symmTensor::XY)().primitiveField()), 2, 1e-9);
    EXPECT_NEAR(gMin(rep->tau().component(symmTensor::XY)().primitiveField()), 2, 1e-9);
}


// * * * * * * * * * * * * * * * Solvent stress  * * * * * * * * * * * * * * //

TEST(solventStress, viscousStressOfTheCurrentVelocity)
{
    reprCase rc;
    autoPtr<representation> rep = rc.select("representation solventStress;");
    EXPECT_EQ(rep->type(), "solventStress");
    EXPECT_EQ(rep->rhos().value(), 2);
    EXPECT_EQ(rep->mu().value(), 0);

    // Uniform velocity: no stress
    *rc.U == dimensionedVector("u", dimVelocity, vector(1, 2, 0));
    EXPECT_LT(gMax(mag(rep->tau())().primitiveField()), 1e-12);

    // Simple shear U = (g y, 0, 0): tau_xy = etaS g, nothing else
    const scalar g = 3;
    *rc.U == dimensionedScalar("c", dimless/dimTime, g)
        *(rc.tc.mesh().C() & dimensionedTensor("e", dimless, tensor(0, 0, 0, 1, 0, 0, 0, 0, 0)));
    const volSymmTensorField& tau = rep->tau();
    const symmTensor expected(0, 0.2*g, 0, 0, 0, 0);
    EXPECT_LT(gMax(mag(tau - dimensionedSymmTensor("t", dimPressure, expected))()
        .primitiveField()), 1e-12);
    EXPECT_EQ(&rep->A(), &rep->tau());

    // Single-phase term: laplacian(etaS/rho, U); two-phase term: nothing
    rc.shear();
    const volVectorField single(rep->divTau(*rc.U) & *rc.U);
    const volVectorField singleRef
    (
        "ref", fvc::laplacian(rep->etaS()/rep->rhos(), *rc.U)
    );
    EXPECT_LT(relDiff(singleRef, single), 1e-12);

    tmp<fvVectorMatrix> two = rep->divTau(surfaceScalarField::null(), *rc.U);
    EXPECT_EQ(gMax(mag(two().diag())), 0);
    EXPECT_EQ(gMax(mag(two().upper())), 0);
    EXPECT_EQ(gMax(mag(two().lower())), 0);
    EXPECT_EQ(gMax(mag(two().source())), 0);
}


TEST(solventStress, densityFromTheModelDictionary)
{
    reprCase rc;
    EXPECT_FATAL
    (
        rc.select
        (
            "representation solventStress;",
            "solventViscosity { viscosityModel constantEta;"
            " constantEtaCoeffs { eta 0.2; } }"
        ),
        "rho",
        "rheology"
    );

    const volScalarField alpha1
    (
        IOobject("alpha1", "0", rc.tc.mesh()),
        rc.tc.mesh(),
        dimensionedScalar("c", dimless, 0.3)
    );
    autoPtr<representation> rep = representation::New
    (
        word::null,
        makeDict("representation solventStress;", "stabilization"),
        makeDict(rheologyBody(), "rheology"),
        alpha1, *rc.U, *rc.phi
    );
    EXPECT_EQ(rep->rhos().value(), 2);
}


// * * * * * * * * * * * * * Sub-domain without cells  * * * * * * * * * * * //

TEST(stressRepresentations, subDomainWithoutCells)
{
    // A mesh of no cells and no patches, as a processor of a decomposed run
    // may hold: nothing may stop the run there
    unitTest::testCase tc("emptyDomain");
    tc.write
    (
        "0/tau",
        unitTest::foamFile
        (
            "volSymmTensorField", "tau",
            "dimensions [1 -1 -2 0 0 0 0];\n"
            "internalField uniform (0 0 0 0 0 0);\nboundaryField\n{\n}\n"
        )
    );
    fvMesh mesh
    (
        IOobject
        (
            "region0", "constant", tc.runTime(), IOobject::READ_IF_PRESENT
        ),
        pointField(), faceList(), labelList(), labelList()
    );
    mesh.addFvPatches(List<polyPatch*>());

    volVectorField U
    (
        IOobject("U", "0", mesh),
        mesh,
        dimensionedVector(dimVelocity, Zero),
        "fixedValue"
    );
    surfaceScalarField phi("phi", fvc::flux(U));

    for (const word name : {"stressRepresentationUncorrected",
        "stressAdvection", "solventStress"})
    {
        autoPtr<representation> rep = representation::New
        (
            word::null,
            makeDict("representation " + name + ";", "stabilization"),
            makeDict(rheologyBody(), "rheology"),
            U, phi
        );
        EXPECT_EQ(rep->tau().size(), 0) << name;
        EXPECT_EQ(rep->A().size(), 0) << name;
        EXPECT_EQ(rep->tauRef().size(), 0) << name;
        tmp<fvVectorMatrix> eqn = rep->divTau(U);
        EXPECT_EQ(eqn().diag().size(), 0) << name;
        rep->correct(true);
        rep->correct(false);
    }
}


// * * * * * * * * * * * * * * * Rheology owner  * * * * * * * * * * * * * * //

TEST(rheologicalModel, forwardsAndRereads)
{
    reprCase rc;
    const auto writeProperties = [&rc](const std::string& alpha)
    {
        rc.tc.writeDict
        (
            "constant/viscoelasticProperties",
            "stabilization { representation stressRepresentationUncorrected; }\n"
            "rheology\n{\n" + rheologyBody("Oldroyd-B", "alpha " + alpha + ";")
          + "}\n"
        );
    };
    writeProperties("0.5");

    ::testing::internal::CaptureStdout();
    rheologicalModel rheology(*rc.U, *rc.phi);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("Starting to construct rheologicalModel\n\n"), 0u) << out;

    EXPECT_EQ(rheology.name(), "viscoelasticProperties");
    EXPECT_TRUE(rc.tc.mesh().foundObject<rheologicalModel>
    (
        "viscoelasticProperties"
    ));
    EXPECT_EQ(rheology.rho().value(), 2);
    EXPECT_EQ(&rheology.tau(), &rheology.representationRef().tau());
    EXPECT_EQ(&rheology.A(), &rheology.tau());
    EXPECT_EQ(rheology.mu().value(), 0);
    EXPECT_FALSE(rheology.init());
    EXPECT_FALSE(rheology.modified());

    rheology.correct(true);
    tmp<fvVectorMatrix> eqn = rheology.divTau(*rc.U);
    EXPECT_EQ(eqn().diag().size(), rc.tc.mesh().nCells());

    // A re-read adopts the new coefficient of both-sides diffusion
    writeProperties("0.75");
    EXPECT_TRUE(rheology.read());
    const auto& generic =
        dynamic_cast<const genericRepresentation&>(rheology.representationRef());
    EXPECT_EQ(generic.alphaBSD(), 0.75);
    EXPECT_NEAR(gMax(generic.etaPEff().primitiveField()), 1.35, 1e-12);
}


namespace
{

//- An edit of viscoelasticProperties: for representation (with its own
//  stabilization entries) the fluid as edited and a change of the
//  rheology text, and the texts of the fatal error that the start-up and
//  a re-read must both raise (none: both go on)
struct rereadEntry
{
    std::string representation;
    std::string stabilization;
    unitTest::fluid edited;
    std::string from, to;
    std::vector<std::string> texts;
};


//- viscoelasticProperties of the entry, as edited or as at the start
std::string propertiesText(const rereadEntry& e, const bool edited)
{
    std::string rheology = unitTest::rheologyText
    (
        "Oldroyd-B", "alpha 1;", edited ? e.edited : unitTest::fluid()
    );
    if (edited && !e.from.empty())
    {
        const auto at = rheology.find(e.from);
        EXPECT_NE(at, std::string::npos) << e.from;
        rheology.replace(at, e.from.size(), e.to);
    }
    return "stabilization\n{\n"
        + unitTest::stabilizationText(e.representation, e.stabilization)
        + "}\n" + rheology;
}


//- A case of the entry in simple shear (du_x/dy = 1) with its dictionary
//  as at the start or edited
struct rereadCase
{
    unitTest::conformationCase cc;

    rereadCase(const rereadEntry& e, const bool edited)
    :
        cc
        (
            "reread", 2, 2, 1, vector(1, 1, 0.1),
            tensor(0, 0, 0, 1, 0, 0, 0, 0, 0)
        )
    {
        cc.writeCase
        (
            unitTest::stabilizationText(e.representation, e.stabilization),
            "Oldroyd-B", "", unitTest::fluid()
        );
        write(e, edited);
    }

    void write(const rereadEntry& e, const bool edited)
    {
        cc.tc.writeDict
        (
            "constant/viscoelasticProperties", propertiesText(e, edited)
        );
    }
};

} // End anonymous namespace


TEST(rheologicalModel, rereadAppliesTheChecksOfTheStartUp)
{
    const scalar lambdas[] = {0, -0.5};
    std::vector<rereadEntry> entries;
    for (const auto& r : unitTest::conformationRepresentations())
    {
        for (const scalar lambda : lambdas)
        {
            rereadEntry e{r.type, r.stabilization, {}, "", "", {}};
            e.edited.lambda = lambda;
            e.texts =
            {
                "Non-positive relaxation time",
                "relaxation model constantLambda",
                "viscoelasticProperties.rheology.polymerProperties"
            };
            entries.push_back(e);
        }
    }

    const std::vector<std::string> negativeEtaS
    {
        "Invalid value -0.1", "of entry 'eta'", "eta must be non-negative",
        "viscoelasticProperties.rheology.solventViscosity.constantEtaCoeffs"
    };
    const std::vector<std::string> rhoDims
    {
        "Cannot read entry 'rho'", "viscoelasticProperties.rheology"
    };
    const std::string rhoEntry("rho rho [1 -3 0 0 0 0 0]");
    const std::string rhoOther("rho rho [1 -2 0 0 0 0 0]");
    unitTest::fluid f;

    f.etaS = -0.1;
    for (const char* rep : {"logConformationCorrected", "solventStress"})
    {
        entries.push_back({rep, "", f, "", "", negativeEtaS});
    }
    f = unitTest::fluid();
    f.etaP = -0.9;
    entries.push_back
    ({
        "stressRepresentationUncorrected", "", f, "", "",
        {
            "Invalid value -0.9", "of entry 'eta'",
            "viscoelasticProperties.rheology.polymerProperties"
        }
    });
    for (const scalar rho : {0.0, -1000.0})
    {
        f = unitTest::fluid();
        f.rho = rho;
        for (const char* rep : {"rootConformationCorrected", "solventStress"})
        {
            entries.push_back
            ({
                rep, "type quarticRoot; diagonalization no;", f, "", "",
                {
                    "entry 'rho'", "rho must be positive",
                    "viscoelasticProperties.rheology"
                }
            });
        }
    }
    for (const char* rep : {"logConformationUncorrected", "solventStress"})
    {
        entries.push_back
        ({
            rep, "type naturalLogarithm;", {}, rhoEntry, rhoOther, rhoDims
        });
    }

    // A zero relaxation time with a stress representation: 1e-15 with a
    // warning at the start and on re-reading, and the run goes on
    f = unitTest::fluid();
    f.lambda = 0;
    entries.push_back({"stressRepresentationUncorrected", "", f, "", "", {}});

    for (const rereadEntry& e : entries)
    {
        SCOPED_TRACE(e.representation + ": " + propertiesText(e, true));

        // The start-up with the edited dictionary (messages compared
        // without the case directories)
        std::string startLog;
        std::string startError;
        {
            rereadCase edited(e, true);
            startError = unitTest::withoutText
            (
                unitTest::fatalMessage
                (
                    [&]()
                    {
                        startLog = unitTest::captured
                        (
                            [&]()
                            {
                                rheologicalModel model
                                (
                                    *edited.cc.U, *edited.cc.phi
                                );
                            }
                        );
                    }
                ),
                edited.cc.tc.dir()
            );
        }

        // The start-up as written, then the edit and a re-read
        rereadCase rc(e, false);
        autoPtr<rheologicalModel> rheology;
        unitTest::captured
        (
            [&]()
            {
                rheology.reset(new rheologicalModel(*rc.cc.U, *rc.cc.phi));
                rheology->correct(false);
            }
        );
        rc.write(e, true);

        std::string readLog;
        std::string readText;
        bool raised = false;
        try
        {
            readLog = unitTest::captured([&]() { rheology->read(); });
        }
        catch (const Foam::error& err)
        {
            raised = true;
            readText = unitTest::withoutText
            (
                unitTest::errorText(err), rc.cc.tc.dir()
            );
        }

        if (e.texts.empty())
        {
            EXPECT_EQ(startError, "");
            EXPECT_FALSE(raised) << readText;
            for (const std::string* log : {&startLog, &readLog})
            {
                EXPECT_NE
                (
                    log->find("A zero value for lambda is not allowed."),
                    std::string::npos
                ) << *log;
            }
            // tau = etaP twoSymm(grad(U)) once lambda is 1e-15
            unitTest::captured([&]() { rheology->correct(false); });
            const symmTensor tau(rheology->tau()[0]);
            EXPECT_NEAR(tau.xy(), e.edited.etaP, 1e-9) << tau;
            continue;
        }

        EXPECT_TRUE(raised) << "no fatal error from the re-read";
        for (const std::string& text : e.texts)
        {
            EXPECT_NE(readText.find(text), std::string::npos)
                << "missing \"" << text << "\" in:\n" << readText;
        }
        EXPECT_NE(startError, "");
        EXPECT_NE(readText.find(startError), std::string::npos)
            << "start-up: " << startError << "\nre-read: " << readText;
    }
}


// ************************************************************************* //
