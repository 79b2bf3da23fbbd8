/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Limited convection schemes: the CUBISTA limiter against its published
    normalised-variable definition; selection of every scheme name from
    both OpenFOAM tables for every field type; input errors; the empty
    tables of limitedSurfaceInterpolationSchemeT; boundedness and order of
    explicit advection in 1-D periodic flow.  (Component parity with the
    scalar schemes, serial and parallel, is the case test tdcParity.)

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "Cubista.H"
#include "NVDTVD.H"
#include "DeferredCorrectionLimitedSchemeT.H"
#include "limitedSurfaceInterpolationSchemeT.H"
#include "vanLeer.H"
#include "fvc.H"
#include "IStringStream.H"

#include <cmath>
#include <limits>
#include <sstream>

using namespace Foam;

namespace
{

// 1-D periodic mesh of n cells on [0, 1]: solved in x only
void periodicLine(unitTest::testCase& tc, const label n)
{
    std::ostringstream os;
    os  << "scale 1;\nvertices ((0 0 0) (1 0 0) (1 0.1 0) (0 0.1 0)"
        << " (0 0 0.1) (1 0 0.1) (1 0.1 0.1) (0 0.1 0.1));\n"
        << "blocks (hex (0 1 2 3 4 5 6 7) (" << n << " 1 1)"
        << " simpleGrading (1 1 1));\nedges ();\nboundary\n(\n"
        << "    left { type cyclic; neighbourPatch right;"
        << " faces ((0 4 7 3)); }\n"
        << "    right { type cyclic; neighbourPatch left;"
        << " faces ((1 2 6 5)); }\n"
        << "    sides { type empty; faces ((0 1 5 4) (3 7 6 2)"
        << " (0 3 2 1) (4 5 6 7)); }\n);\n";
    tc.blockMesh(os.str());
}


template<class Type>
tmp<GeometricField<Type, fvPatchField, volMesh>> blankField
(
    const fvMesh& mesh,
    const word& name
)
{
    return tmp<GeometricField<Type, fvPatchField, volMesh>>::New
    (
        IOobject(name, mesh.time().timeName(), mesh),
        mesh,
        dimensioned<Type>("zero", dimless, Zero)
    );
}


//- Flux of the uniform velocity u in x, registered as "phi"
tmp<surfaceScalarField> uniformFlux(const fvMesh& mesh, const vector& u)
{
    const auto U = blankField<vector>(mesh, "Uflux");
    U.ref() == dimensionedVector("u", dimless, u);
    return tmp<surfaceScalarField>::New("phi", fvc::flux(U()));
}


template<class Type>
tmp<surfaceInterpolationScheme<Type>> scheme
(
    const fvMesh& mesh,
    const surfaceScalarField& phi,
    const std::string& entry
)
{
    IStringStream is(entry);
    return surfaceInterpolationScheme<Type>::New(mesh, phi, is);
}


//- Explicit SSP-RK2 (Heun) advection by the flux phi for nSteps of dt
template<class Type>
void advect
(
    GeometricField<Type, fvPatchField, volMesh>& F,
    const surfaceScalarField& phi,
    const surfaceInterpolationScheme<Type>& s,
    const scalar dt,
    const label nSteps
)
{
    typedef GeometricField<Type, fvPatchField, volMesh> fieldType;

    auto rate = [&](const fieldType& f)
    {
        return Field<Type>
        (
            fvc::surfaceIntegrate(phi*s.interpolate(f))().primitiveField()
        );
    };

    fieldType F1("F1", F);
    for (label step = 0; step < nSteps; ++step)
    {
        F1.primitiveFieldRef() = F.primitiveField() - dt*rate(F);
        F1.correctBoundaryConditions();
        F.primitiveFieldRef() =
            0.5*F.primitiveField()
          + 0.5*(F1.primitiveField() - dt*rate(F1));
        F.correctBoundaryConditions();
    }
}


//- Normalised face value of CUBISTA (Alves, Oliveira & Pinho 2003)
scalar cubistaNVD(const scalar phiC)
{
    if (phiC > 0 && phiC < 3.0/8)
    {
        return 7.0/4*phiC;
    }
    if (phiC >= 3.0/8 && phiC <= 3.0/4)
    {
        return 3.0/4*phiC + 3.0/8;
    }
    if (phiC > 3.0/4 && phiC < 1)
    {
        return 1.0/4*phiC + 3.0/4;
    }
    return phiC;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * Cubista limiter * * * * * * * * * * * * * * //

TEST(CubistaLimiter, matchesPublishedNormalisedVariableScheme)
{
    // Uniform 1-D stencil U - C - D with spacing 1, flow from C to D:
    // the limiter works on the face between C (owner) and D.
    struct row
    {
        const char* what;
        scalar phiU, phiC, phiD;
        scalar limiter;     // expected value of the limiter
    };
    const scalar nan = std::numeric_limits<scalar>::quiet_NaN();
    const row rows[] =
    {
        // r = (phiC - phiU)/(phiD - phiC)
        {"r = 0",              1,    1,    2,      0},
        {"r = 0.3",            0.7,  1,    2,      0.45},
        {"r = 0.6",            0.4,  1,    2,      0.9},
        {"r = 1",              0,    1,    2,      1},
        {"r = 3",             -2,    1,    2,      1.5},
        {"r = 10",            -9,    1,    2,      1.5},
        {"r = -0.5",           1.5,  1,    2,      0},
        {"r = -3",             4,    1,    2,      0},
        {"1000x branch, same signs",      0, 1, 1 + 1e-4,  1.5},
        {"1000x branch, opposite signs",  0, 1, 1 - 1e-4,  0},
        {"zero gradients",     1,    1,    1,      1.5},
        {"zero face difference, rising", 0, 1, 1,  1.5},
        {"zero face difference, falling", 2, 1, 1, 0},
        {"NaN",                0,  nan,    2,      0},
    };

    const CubistaLimiter<NVDTVD> lim(IStringStream("")());
    const vector d(1, 0, 0);

    for (const row& r : rows)
    {
        SCOPED_TRACE(r.what);
        const vector gradC(0.5*(r.phiD - r.phiU), 0, 0);
        const vector gradD(-123, 0, 0);     // must not be used: flux > 0
        const scalar psi =
            lim.limiter(0.5, 1.0, r.phiC, r.phiD, gradC, gradD, d);

        EXPECT_NEAR(psi, r.limiter, 1e-12);
        EXPECT_GE(psi, 0);
        EXPECT_LE(psi, 1.5);

        // The face value of the TVD form equals the published scheme's
        const scalar range = r.phiD - r.phiU;
        if (std::isfinite(r.phiC) && mag(range) > 0)
        {
            const scalar tvd = r.phiC + 0.5*psi*(r.phiD - r.phiC);
            const scalar nvd =
                r.phiU + cubistaNVD((r.phiC - r.phiU)/range)*range;
            EXPECT_NEAR(tvd, nvd, 1e-12);
        }
        // The central-differencing weight is not used
        EXPECT_EQ(psi, lim.limiter(0.1, 1.0, r.phiC, r.phiD, gradC, gradD, d))
            << "weight changed the limiter";
    }

    // Zero flux takes the gradient on the neighbour side (as OpenFOAM's
    // ratio does): here r = 3 from N, -1/2 from P
    EXPECT_EQ
    (
        lim.limiter(0.5, 0, 1, 2, vector(-0.5, 0, 0), vector(2, 0, 0), d),
        1.5
    );
}


// * * * * * * * * * * * * * * * * Selection  * * * * * * * * * * * * * * * //

namespace
{

const char* const tdcNames[] =
{
    "GammaTDC 0.5", "limitedLinearTDC 1", "MinmodTDC", "MUSCLTDC",
    "OSPRETDC", "SuperBeeTDC", "UMISTTDC", "vanAlbadaTDC", "vanLeerTDC",
    "CubistaTDC"
};

// Selects name (plus coefficient) from the four tables of Type; the
// schemes built with the flux given and with the flux named agree
template<class Type>
void expectSelectable
(
    const fvMesh& mesh,
    const surfaceScalarField& phi,
    const std::string& entry
)
{
    std::istringstream split(entry);
    std::string name, coeff;
    split >> name >> coeff;
    const std::string named = name + " phi " + coeff;

    const auto vf = blankField<Type>(mesh, "F");
    forAll(vf(), celli)
    {
        for (direction d = 0; d < pTraits<Type>::nComponents; ++d)
        {
            vf.ref()[celli].component(d) =
                Foam::sin(0.7*celli + d) + (celli % 3 == d % 3);
        }
    }
    vf.ref().correctBoundaryConditions();

    IStringStream is1(entry), is2(named), is3(entry), is4(named);
    const auto t1 = surfaceInterpolationScheme<Type>::New(mesh, phi, is1);
    const auto t2 = surfaceInterpolationScheme<Type>::New(mesh, is2);
    const auto t3 = limitedSurfaceInterpolationScheme<Type>::New(mesh, phi, is3);
    const auto t4 = limitedSurfaceInterpolationScheme<Type>::New(mesh, is4);
    const surfaceInterpolationScheme<Type>* s[] = {&t1(), &t2(), &t3(), &t4()};

    const GeometricField<Type, fvsPatchField, surfaceMesh> ref
    (
        "ref",
        s[0]->interpolate(vf())
    );
    for (const auto* si : s)
    {
        EXPECT_EQ(si->type(), word(name));
        EXPECT_TRUE(si->corrected());
        EXPECT_EQ(max(mag(si->interpolate(vf()) - ref)).value(), 0);
        // Implicit part is upwind
        EXPECT_EQ(max(mag(si->weights(vf()) - pos0(phi))).value(), 0);
    }
}

} // End anonymous namespace


TEST(limitedSchemes, everyNameSelectableForEveryFieldType)
{
    unitTest::testCase tc("tdcSelect");
    tc.box(4, 3, 2, vector(1, 1, 1), "patch");
    const fvMesh& mesh = tc.mesh();
    const auto U = blankField<vector>(mesh, "U");
    forAll(U(), celli)
    {
        U.ref()[celli] = vector(Foam::sin(scalar(celli)), Foam::cos(scalar(celli)), 0.3);
    }
    const surfaceScalarField phi("phi", fvc::flux(U()));

    for (const char* entry : tdcNames)
    {
        SCOPED_TRACE(entry);
        expectSelectable<vector>(mesh, phi, entry);
        expectSelectable<symmTensor>(mesh, phi, entry);
        expectSelectable<tensor>(mesh, phi, entry);
    }

    // Cubista is a scalar scheme with limited (not corrected) weights
    for (const std::string entry : {"Cubista", "Cubista phi"})
    {
        IStringStream is(entry);
        const auto s = entry == "Cubista"
          ? limitedSurfaceInterpolationScheme<scalar>::New(mesh, phi, is)
          : limitedSurfaceInterpolationScheme<scalar>::New(mesh, is);
        EXPECT_EQ(s().type(), word("Cubista"));
        EXPECT_FALSE(s().corrected());
    }

    // Each name only for its own field types
    EXPECT_FATAL(scheme<scalar>(mesh, phi, "vanLeerTDC"), "vanLeerTDC");
    EXPECT_FATAL(scheme<vector>(mesh, phi, "Cubista"), "Cubista");
    EXPECT_FATAL
    (
        scheme<sphericalTensor>(mesh, phi, "CubistaTDC"), "CubistaTDC"
    );
}


TEST(limitedSchemes, componentWeightsOnPlanarMesh)
{
    // z empty: zz is solved (limited) like xx, xy, yy; xz and yz are not
    unitTest::testCase tc("tdcWeights");
    tc.box(6, 5, 1, vector(1, 1, 0.1));
    const fvMesh& mesh = tc.mesh();
    const auto U = blankField<vector>(mesh, "U");
    forAll(U(), celli)
    {
        const vector& p = mesh.C()[celli];
        U.ref()[celli] = vector(Foam::sin(6*p.y()), Foam::cos(5*p.x()), 0);
    }
    const surfaceScalarField phi("phi", fvc::flux(U()));
    auto S = blankField<symmTensor>(mesh, "S");
    forAll(S(), celli)
    {
        const vector& p = mesh.C()[celli];
        for (direction d = 0; d < symmTensor::nComponents; ++d)
        {
            S.ref()[celli].component(d) =
                Foam::sin(7*p.x() + 3*d*p.y()) + (p.x() > 0.5 ? d : 0);
        }
    }

    typedef DeferredCorrectionLimitedSchemeT
    <
        symmTensor, vanLeerLimiter<NVDTVD>, limitFuncs::magSqr
    > tdcType;
    const auto tdc = scheme<symmTensor>(mesh, phi, "vanLeerTDC");
    const tdcType& s = dynamic_cast<const tdcType&>(tdc());
    const auto vanLeer = scheme<scalar>(mesh, phi, "vanLeer");

    const auto w = s.weightsT(S());
    EXPECT_EQ(w().name(), word("vanLeerTDCWeights(S)"));
    EXPECT_EQ(s.correction(S())().name(), word("vanLeerTDCcorrection(S)"));

    const bool solved[] = {true, true, false, true, false, true};
    for (direction d = 0; d < symmTensor::nComponents; ++d)
    {
        SCOPED_TRACE(d);
        const volScalarField c(S().component(d));
        const surfaceScalarField wd(w().component(d));
        const surfaceScalarField expected
        (
            solved[d]
          ? vanLeer().weights(c)
          : tmp<surfaceScalarField>(0*wd + 1)
        );
        EXPECT_EQ(max(mag(wd - expected)).value(), 0);
        forAll(wd.boundaryField(), patchi)
        {
            const scalarField diff
            (
                wd.boundaryField()[patchi] - expected.boundaryField()[patchi]
            );
            EXPECT_EQ(diff.size() ? max(mag(diff)) : 0, 0);
        }
    }

    EXPECT_EQ
    (
        s.limiterS(S().component(0)())().name(),
        word("vanLeerTDCLimiter(S.component(0))")
    );
}


// * * * * * * * * * * * * * * * * * Errors * * * * * * * * * * * * * * * * //

TEST(limitedSchemes, coefficientOutsideUnitIntervalIsInputError)
{
    unitTest::testCase tc("tdcCoeff");
    tc.box(2, 2, 1, vector(1, 1, 0.1));
    const fvMesh& mesh = tc.mesh();
    const surfaceScalarField phi("phi", mesh.magSf());

    for (const char* name : {"GammaTDC", "limitedLinearTDC"})
    {
        SCOPED_TRACE(name);
        for (const char* k : {"0", "1"})
        {
            EXPECT_NO_THROW
            (
                scheme<symmTensor>(mesh, phi, std::string(name) + ' ' + k)
            );
        }
        for (const char* k : {"-0.01", "1.01"})
        {
            EXPECT_FATAL
            (
                scheme<symmTensor>(mesh, phi, std::string(name) + ' ' + k),
                std::string("coefficient = ") + k,
                " should be >= 0 and <= 1"
            );
        }
    }
}


TEST(limitedSchemes, unknownFluxNameIsInputErrorNotAbort)
{
    unitTest::testCase tc("tdcFlux");
    tc.box(2, 2, 1, vector(1, 1, 0.1));
    tc.writeDict
    (
        "system/fvSchemes",
        "ddtSchemes { default Euler; }\n"
        "gradSchemes { default Gauss linear; }\n"
        "divSchemes { default none; }\n"
        "laplacianSchemes { default Gauss linear corrected; }\n"
        "interpolationSchemes\n{\n    default none;\n"
        "    interpolate(V) vanLeerTDC phiMissing;\n"
        "    interpolate(S) GammaTDC V 1;\n"
        "    interpolate(T) Cubista phiMissing;\n}\n"
        "snGradSchemes { default corrected; }\n"
    );
    const fvMesh& mesh = tc.mesh();
    const auto V = blankField<vector>(mesh, "V");
    const auto S = blankField<symmTensor>(mesh, "S");
    const auto T = blankField<scalar>(mesh, "T");
    const surfaceScalarField phi("phi", mesh.magSf());

    EXPECT_FATAL
    (
        fvc::interpolate(V()),
        "Face flux phiMissing", "is not registered", "fvSchemes"
    );
    EXPECT_FATAL
    (
        fvc::interpolate(S()),
        "Face flux V", "not a surfaceScalarField but a volVectorField"
    );
    EXPECT_FATAL
    (
        fvc::interpolate(T()),
        "Face flux phiMissing", "is not registered", "fvSchemes"
    );

    // An orderly exit (status 1), not an abort
    EXPECT_EXIT
    (
        {
            FatalIOError.dontThrowExceptions();
            fvc::interpolate(V());
        },
        ::testing::ExitedWithCode(1),
        "Face flux phiMissing"
    );
}


TEST(limitedSchemes, wholeFieldLimiterIsNotImplemented)
{
    unitTest::testCase tc("tdcLimiter");
    tc.box(2, 2, 1, vector(1, 1, 0.1));
    const fvMesh& mesh = tc.mesh();
    const surfaceScalarField phi("phi", mesh.magSf());
    const auto V = blankField<vector>(mesh, "V");
    IStringStream is("vanLeerTDC");
    const auto s = limitedSurfaceInterpolationScheme<vector>::New(mesh, phi, is);

    EXPECT_FATAL(s().limiter(V()), "Not implemented");
}


// * * * * * * * * * * * * * Base with its own tables * * * * * * * * * * * //

namespace
{

// A scheme registered only by this test, to exercise a filled table
class testSchemeT
:
    public limitedSurfaceInterpolationSchemeT<sphericalTensor>
{
public:

    TypeName("testSchemeT");

    testSchemeT(const fvMesh& mesh, Istream& is)
    :
        limitedSurfaceInterpolationSchemeT(mesh, schemeFaceFlux(mesh, is))
    {}

    testSchemeT(const fvMesh& mesh, const surfaceScalarField& phi, Istream&)
    :
        limitedSurfaceInterpolationSchemeT(mesh, phi)
    {}

    tmp<surfaceScalarField> limiter(const volSphericalTensorField&) const
    {
        return nullptr;
    }
};

defineTypeNameAndDebug(testSchemeT, 0);


template<class Type>
void expectEmptyTables(const fvMesh& mesh, const surfaceScalarField& phi)
{
    typedef limitedSurfaceInterpolationSchemeT<Type> base;
    const word table("limitedSurfaceInterpolationSchemeT<"
        + word(pTraits<Type>::typeName) + ">");
    SCOPED_TRACE(table);

    EXPECT_EQ(base::typeName, word("limitedSurfaceInterpolationSchemeT"));

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(base::lookupMeshConstructor("vanLeerTDC"), nullptr);
    EXPECT_EQ(base::lookupMeshFluxConstructor("vanLeerTDC"), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    IStringStream is1("vanLeerTDC phi"), is2("vanLeerTDC");
    EXPECT_FATAL
    (
        base::New(mesh, is1),
        "Unknown discretisation scheme vanLeerTDC", table
    );
    EXPECT_FATAL
    (
        base::New(mesh, phi, is2),
        "Unknown discretisation scheme vanLeerTDC", table
    );
}

} // End anonymous namespace


TEST(limitedSurfaceInterpolationSchemeT, emptyTablesGiveInputErrors)
{
    unitTest::testCase tc("tdcBase");
    tc.box(2, 2, 1, vector(1, 1, 0.1));
    const fvMesh& mesh = tc.mesh();
    const surfaceScalarField phi("phi", mesh.magSf());
    mesh.objectRegistry::store(new surfaceScalarField(phi));

    expectEmptyTables<scalar>(mesh, phi);
    expectEmptyTables<vector>(mesh, phi);
    expectEmptyTables<symmTensor>(mesh, phi);
    expectEmptyTables<tensor>(mesh, phi);

    // An orderly exit (status 1), not a crash on the absent table
    EXPECT_EXIT
    (
        {
            FatalIOError.dontThrowExceptions();
            IStringStream is("vanLeerTDC");
            limitedSurfaceInterpolationSchemeT<tensor>::New(mesh, phi, is);
        },
        ::testing::ExitedWithCode(1),
        "Unknown discretisation scheme vanLeerTDC"
    );

    // Once something registers: found by name and through an old name
    typedef limitedSurfaceInterpolationSchemeT<sphericalTensor> base;
    {
        base::addRemovableMeshFluxConstructorToTable<testSchemeT> add;
        base::MeshFluxConstructorCompatTable().set
        (
            "oldTestScheme", Tuple2<word, int>("testSchemeT", 1912)
        );
        IStringStream is("oldTestScheme");
        EXPECT_EQ(base::New(mesh, phi, is)().type(), word("testSchemeT"));
        EXPECT_EQ(base::lookupMeshConstructor("testSchemeT"), nullptr);
    }
    EXPECT_EQ(base::lookupMeshFluxConstructor("testSchemeT"), nullptr);
}


// * * * * * * * * * * * * Boundedness and order (1-D) * * * * * * * * * * * //

namespace
{

struct advectionCase
{
    const char* name;
    const char* coeff;
    bool tvd;           // bounded under explicit advection at Co 0.4
};

const advectionCase advectionCases[] =
{
    {"Gamma", "1", true}, {"Gamma", "0.5", true},
    {"limitedLinear", "1", true}, {"limitedLinear", "0.5", true},
    {"Minmod", "", true}, {"MUSCL", "", true}, {"OSPRE", "", false},
    {"SuperBee", "", true}, {"UMIST", "", true}, {"vanAlbada", "", false},
    {"vanLeer", "", true}, {"Cubista", "", true}
};

scalar squareWave(const scalar x)
{
    return (x > 0.25 && x < 0.55) ? 1 : 0;
}

scalar sineWave(const scalar x)
{
    return 0.5 + 0.5*Foam::sin(constant::mathematical::twoPi*x);
}

struct advectionResult
{
    scalar minSquare, maxSquare, minSine, maxSine, errSine;
};

// One period of advection on n cells at Courant 0.4: xx a square wave, yy
// a sine (symmTensor through "<name>TDC"), or the scalar scheme on each
advectionResult advectOnePeriod
(
    const label n,
    const advectionCase& c,
    const bool scalarScheme
)
{
    unitTest::testCase tc("tdcAdvect");
    periodicLine(tc, n);
    const fvMesh& mesh = tc.mesh();
    const auto phi = uniformFlux(mesh, vector(1, 0, 0));
    const scalar dt = 0.4/n;
    const label nSteps = label(2.5*n + 0.5);

    scalarField sq(mesh.nCells()), sn(mesh.nCells());
    forAll(sq, celli)
    {
        sq[celli] = squareWave(mesh.C()[celli].x());
        sn[celli] = sineWave(mesh.C()[celli].x());
    }

    scalarField sqEnd, snEnd;
    if (scalarScheme)
    {
        const auto s = scheme<scalar>(mesh, phi(), word(c.name) + ' ' + c.coeff);
        auto F = blankField<scalar>(mesh, "F");
        F.ref().primitiveFieldRef() = sq;
        advect(F.ref(), phi(), s(), dt, nSteps);
        sqEnd = F().primitiveField();
        F.ref().primitiveFieldRef() = sn;
        advect(F.ref(), phi(), s(), dt, nSteps);
        snEnd = F().primitiveField();
    }
    else
    {
        const auto s = scheme<symmTensor>
        (
            mesh, phi(), word(c.name) + "TDC " + c.coeff
        );
        auto F = blankField<symmTensor>(mesh, "F");
        F.ref().primitiveFieldRef().replace(symmTensor::XX, sq);
        F.ref().primitiveFieldRef().replace(symmTensor::YY, sn);
        advect(F.ref(), phi(), s(), dt, nSteps);
        sqEnd = F().primitiveField().component(symmTensor::XX);
        snEnd = F().primitiveField().component(symmTensor::YY);
    }

    return
    {
        min(sqEnd), max(sqEnd), min(snEnd), max(snEnd),
        sum(mag(snEnd - sn))/n
    };
}

} // End anonymous namespace


TEST(limitedSchemes, explicitAdvectionBoundedAndSecondOrder)
{
    const label n[] = {50, 100, 200};

    for (const advectionCase& c : advectionCases)
    {
        for (const bool scalarScheme : {false, true})
        {
            if (scalarScheme && word(c.name) != "Cubista")
            {
                continue;
            }
            const word name(word(c.name) + (scalarScheme ? "" : "TDC"));
            SCOPED_TRACE(name + ' ' + c.coeff);

            advectionResult res[3];
            for (int i = 0; i < 3; ++i)
            {
                res[i] = advectOnePeriod(n[i], c, scalarScheme);
            }
            const scalar order =
                std::log2(res[1].errSine/res[2].errSine);

            std::cout
                << name << ' ' << c.coeff << ": square [" << res[1].minSquare
                << ", " << res[1].maxSquare << "], sine ["
                << res[2].minSine << ", " << res[2].maxSine << "], L1 "
                << res[0].errSine << ' ' << res[1].errSine << ' '
                << res[2].errSine << ", order " << order << std::endl;

            if (c.tvd)
            {
                for (const advectionResult& r : res)
                {
                    EXPECT_GE(r.minSquare, -1e-12);
                    EXPECT_LE(r.maxSquare, 1 + 1e-12);
                    EXPECT_GE(r.minSine, -1e-12);
                    EXPECT_LE(r.maxSine, 1 + 1e-12);
                }
            }
            EXPECT_GE(order, 1.6);
        }
    }
}


// ************************************************************************* //
