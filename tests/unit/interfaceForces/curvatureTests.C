/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The curvature models and what they share: "gradAlpha" against OpenFOAM
    v1912's interfaceProperties on the same phase fraction and "nHat"
    scheme, without and with contact-angle walls (the corrected normals
    meet the wall at the angle); zero curvature of uniform and linear
    fields; "constantCurvature" and the force sigma*K*delta on interface
    faces only; the alphaCSF delta function; the clamped contact-angle
    correction of a normal along the wall normal; "K_" alone written at
    write times; the look-up of the interface reconstruction at correct().

\*---------------------------------------------------------------------------*/

#include "forcesCase.H"
#include "fatalCheck.H"
#include "interfaceProperties.H"
#include "fvc.H"
#include "OSspecific.H"

using namespace Foam;
using unitTest::forcesCase;
using unitTest::maxDiff;

namespace
{

// A drop of radius 0.35 m with a tanh edge of width 0.08 m centred on the
// wall y = 0 at (0.5, 0, 0.5): the interface meets the walls
scalar drop(const vector& x)
{
    const vector c(0.5, 0, 0.5);
    vector d = x - c;
    if (x.z() > 0.9)      // a 2-D case (depth 1) has no z dependence
    {
        d.z() = 0;
    }
    return 0.5*(1 - Foam::tanh((mag(d) - 0.35)/0.08));
}

std::string contactAngleWall(const scalar theta, const word& limit)
{
    return
        "type constantAlphaContactAngle; theta0 " + std::to_string(theta)
      + "; limit " + limit + "; value uniform 0;";
}

// Case whose gradient schemes give "nHat" another scheme than the default
void nHatSchemes(forcesCase& fc)
{
    fc.tc.writeDict
    (
        "system/fvSchemes",
        "ddtSchemes { default Euler; }\n"
        "gradSchemes { default Gauss linear; nHat leastSquares; }\n"
        "divSchemes { default Gauss linear; }\n"
        "laplacianSchemes { default Gauss linear corrected; }\n"
        "interpolationSchemes { default linear; }\n"
        "snGradSchemes { default corrected; }\n"
    );
}

scalar maxMag(const scalarField& f)
{
    return gMax(mag(f)());
}

} // End anonymous namespace


TEST(gradAlphaCurvature, equalsInterfaceProperties)
{
    struct setup
    {
        const char* what;
        label n[3];
        word zType;
        std::string wall;
        scalar theta;       // < 0: no contact angle
    };

    const setup table[] =
    {
        {"2-D, zeroGradient walls", {14, 10, 1}, "empty",
            "type zeroGradient;", -1},
        {"2-D, contact angle 60", {14, 10, 1}, "empty",
            contactAngleWall(60, "gradient"), 60},
        {"2-D, contact angle 90", {14, 10, 1}, "empty",
            contactAngleWall(90, "gradient"), 90},
        {"3-D, contact angle 60, no limit", {7, 6, 7}, "patch",
            contactAngleWall(60, "none"), 60},
    };

    for (const setup& s : table)
    {
        SCOPED_TRACE(s.what);
        forcesCase fc
        (
            "gradAlphaVsInterfaceProperties", s.n[0], s.n[1], s.n[2],
            vector(1, 1, 1), s.zType, vector(2, 0.6, 1.5)
        );
        nHatSchemes(fc);
        fvMesh& mesh = fc.mesh();
        volScalarField& alpha = fc.makeAlpha(drop, s.wall);
        volScalarField& alphaIp = fc.makeAlpha(drop, s.wall, "alpha.ip");

        ::testing::internal::CaptureStdout();
        surfaceTensionForceModel& model =
            fc.build(unitTest::forcesDict("gradAlpha")).surfaceTensionModel();
        IOdictionary ipDict
        (
            IOobject
            (
                "ipProperties", "constant", mesh,
                IOobject::NO_READ, IOobject::NO_WRITE, false
            ),
            dictionary(IStringStream("sigma 0.07;")())
        );
        interfaceProperties ip(alphaIp, *fc.U, ipDict);
        ::testing::internal::GetCapturedStdout();

        // interfaceProperties corrects at construction too: the wall
        // values of the phase fraction follow the corrections
        model.correct();
        model.correct();
        ip.correct();

        const volScalarField& Kip =
            mesh.lookupObject<volScalarField>("interfaceProperties:K");
        const scalar Kmax = maxMag(Kip);
        ASSERT_GT(Kmax, 1);

        EXPECT_LE(maxDiff(model.K(), Kip), 1e-12*Kmax);
        EXPECT_LE(maxDiff(model.nHatf(), ip.nHatf()), 1e-14);

        const surfaceScalarField F(model.surfaceTensionForce());
        const surfaceScalarField Fip(ip.surfaceTensionForce());
        EXPECT_LE(maxDiff(F, Fip), 1e-12*maxMag(Fip));

        // Same wall values and gradients of the phase fraction
        const label walls = mesh.boundaryMesh().findPatchID("walls");
        const fvPatchScalarField& aw = alpha.boundaryField()[walls];
        const fvPatchScalarField& awIp = alphaIp.boundaryField()[walls];
        EXPECT_LE(maxMag(aw - awIp), 1e-14);
        EXPECT_LE(maxMag(aw.snGrad() - awIp.snGrad()), 1e-12);

        if (s.theta < 0)
        {
            // The "nHat" scheme is the one used: the default differs
            const surfaceVectorField g(fvc::interpolate(fvc::grad(alpha)));
            const surfaceScalarField n
            (
                (g/(mag(g) + dimensionedScalar("d", g.dimensions(), 1e-8)))
              & mesh.Sf()
            );
            EXPECT_GT(maxDiff(n, model.nHatf()), 1e-3);
            continue;
        }

        // The corrected normal meets the wall at theta where the
        // interface touches it
        const scalarField cosWall
        (
            model.nHatf().boundaryField()[walls]
           /mesh.magSf().boundaryField()[walls]
        );
        const scalarField gradW(mag(aw.snGrad()));
        label nTouch = 0;
        forAll(cosWall, facei)
        {
            if (aw[facei] > 0.05 && aw[facei] < 0.95)
            {
                ++nTouch;
                EXPECT_NEAR
                (
                    cosWall[facei],
                    Foam::cos(s.theta*constant::mathematical::pi/180),
                    1e-6
                );
            }
        }
        EXPECT_GT(nTouch, 1);
        if (s.theta == 60)
        {
            EXPECT_GT(gMax(gradW), 0.1);
        }
    }
}


TEST(gradAlphaCurvature, uniformAndLinearFields)
{
    // Uniform: no force, normals and curvature of round-off size; a zero
    // wall gradient on the contact-angle walls.  (The normals turned to
    // the contact angle there make K non-zero in the wall cells, as in
    // OpenFOAM's interfaceProperties, but the delta function is zero.)
    for (const bool contactAngle : {false, true})
    {
        SCOPED_TRACE(contactAngle ? "contact angle" : "zeroGradient");
        forcesCase fc("gradAlphaUniform", 5, 5, 1, vector(1, 1, 1));
        fc.makeAlpha
        (
            [](const vector&) { return 0.3; },
            contactAngle
          ? contactAngleWall(60, "gradient")
          : "type zeroGradient;"
        );
        ::testing::internal::CaptureStdout();
        surfaceTensionForceModel& model = fc.build().surfaceTensionModel();
        ::testing::internal::GetCapturedStdout();
        model.correct();

        const fvMesh& mesh = fc.mesh();
        EXPECT_LT(maxMag(model.nHatf().primitiveField()), 1e-7);
        EXPECT_LT(maxMag(model.surfaceTensionForce()()), 1e-25);
        const label walls = mesh.boundaryMesh().findPatchID("walls");
        EXPECT_LT(maxMag(fc.alpha->boundaryField()[walls].snGrad()), 1e-14);
        EXPECT_LT(maxMag(fc.alpha->boundaryField()[walls] - 0.3), 1e-15);
        if (!contactAngle)
        {
            EXPECT_LT(maxMag(model.K()), 1e-5);
        }
    }

    // Linear along (1, 2, 2), also on the boundary: uniform unit normals
    // and zero curvature
    {
        forcesCase fc("gradAlphaLinear", 5, 5, 5, vector(1, 1, 1), "patch");
        const unitTest::profile linear = [](const vector& x)
        {
            return 0.1 + 0.15*(x & vector(1, 2, 2));
        };
        const fvMesh& mesh = fc.mesh();
        volScalarField& alpha = fc.makeAlpha
        (
            linear,
            "type calculated; value uniform 0;"
        );
        forAll(mesh.boundary(), patchi)
        {
            const vectorField& Cf = mesh.boundary()[patchi].Cf();
            forAll(Cf, facei)
            {
                alpha.boundaryFieldRef()[patchi][facei] = linear(Cf[facei]);
            }
        }
        ::testing::internal::CaptureStdout();
        surfaceTensionForceModel& model = fc.build().surfaceTensionModel();
        ::testing::internal::GetCapturedStdout();
        model.correct();

        EXPECT_LT(maxMag(model.K()), 1e-10);
        const vector n(vector(1, 2, 2)/3);
        EXPECT_LT(maxMag((model.nHatf() - (n & mesh.Sf()))()), 1e-8);
    }
}


TEST(constantCurvature, uniformCurvatureAndForceOnInterfaceFaces)
{
    for (const scalar curv : {100.0, 0.0})
    {
        SCOPED_TRACE("curv " + std::to_string(curv));
        forcesCase fc("constantCurvature", 8, 6, 1, vector(1, 1, 1));
        const fvMesh& mesh = fc.mesh();
        fc.makeAlpha(drop, contactAngleWall(60, "gradient"));
        const label walls = mesh.boundaryMesh().findPatchID("walls");
        const scalarField wall0(fc.alpha->boundaryField()[walls]);

        ::testing::internal::CaptureStdout();
        surfaceTensionForceModel& model = fc.build
        (
            "surfaceTensionForceModel constantCurvature;\ncurv "
          + std::to_string(curv) + ";\nsigma 0.07;\n"
            "accelerationForceModel gravity;\n"
        ).surfaceTensionModel();
        ::testing::internal::GetCapturedStdout();

        // Nothing before the first correction
        EXPECT_EQ(maxMag(model.surfaceTensionForce()()), 0);
        EXPECT_EQ(maxMag(model.K()), 0);

        model.correct();

        EXPECT_EQ(gMin(model.K().primitiveField()), curv);
        EXPECT_EQ(gMax(model.K().primitiveField()), curv);
        EXPECT_EQ(gMin(model.Kf().primitiveField()), curv);
        EXPECT_EQ(gMax(model.Kf().primitiveField()), curv);
        EXPECT_EQ(maxMag(model.K().boundaryField()[walls] - curv), 0);
        EXPECT_EQ(maxMag(model.Kf().boundaryField()[walls] - curv), 0);
        EXPECT_EQ(maxMag(model.nHatf()), 0);
        EXPECT_EQ(maxMag(fc.alpha->boundaryField()[walls] - wall0), 0);

        // sigma*curv*(alpha_N - alpha_P)/d: on interface faces only
        const surfaceScalarField F(model.surfaceTensionForce());
        const volScalarField& alpha = *fc.alpha;
        label nInterface = 0;
        forAll(F, facei)
        {
            const scalar jump =
                alpha[mesh.neighbour()[facei]] - alpha[mesh.owner()[facei]];
            const scalar exact =
                0.07*curv*jump*mesh.deltaCoeffs()[facei];
            EXPECT_NEAR(F[facei], exact, 1e-12*(1 + mag(exact)));
            if (curv > 0 && mag(jump) > 1e-3)
            {
                ++nInterface;
                EXPECT_NE(F[facei], 0);
            }
        }
        EXPECT_EQ(nInterface > 0, curv > 0);
    }
}


// Owner empty, neighbour full at distance d: 1/d; the other way: -1/d
TEST(alphaCSF, deltaFunctionOfAStep)
{
    for (const scalar sign : {1.0, -1.0})
    {
        forcesCase fc("alphaCSF", 4, 1, 1, vector(2, 0.5, 0.5));
        const fvMesh& mesh = fc.mesh();
        fc.makeAlpha
        (
            [=](const vector& x) { return (x.x() > 1) == (sign > 0); }
        );
        ::testing::internal::CaptureStdout();
        surfaceTensionForceModel& model = fc.build().surfaceTensionModel();
        ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(maxMag(model.deltaFunction()), 0);
        model.correct();
        const surfaceScalarField& delta = model.deltaFunction();
        EXPECT_EQ(delta.dimensions(), dimless/dimLength);
        forAll(delta, facei)
        {
            const bool step = mag(mesh.Cf()[facei].x() - 1) < 1e-12;
            EXPECT_NEAR(delta[facei], step ? sign*2 : 0, 1e-12);
        }
    }
}


// A unit normal that rounds to more than unit length along the wall
// normal: the acos argument is clamped, everything stays finite
TEST(contactAngle, normalAlongWallNormalStaysFinite)
{
    for (const scalar theta : {60.0, 90.0, 0.0})
    {
        SCOPED_TRACE("theta " + std::to_string(theta));
        forcesCase fc("contactAngleClamp", 3, 3, 1, vector(1, 1, 1));
        const fvMesh& mesh = fc.mesh();
        fc.makeAlpha(drop, contactAngleWall(theta, "none"));
        ::testing::internal::CaptureStdout();
        surfaceTensionForceModel& model = fc.build().surfaceTensionModel();
        ::testing::internal::GetCapturedStdout();

        const label walls = mesh.boundaryMesh().findPatchID("walls");
        const vectorField nf(mesh.boundary()[walls].nf());

        surfaceVectorField nHat
        (
            IOobject("nHatTest", "0", mesh),
            mesh,
            dimensionedVector("v", dimless, Zero)
        );
        surfaceVectorField gradAlphaf("gradTest", nHat);
        nHat.boundaryFieldRef()[walls] == (1 + 1e-12)*nf;
        gradAlphaf.boundaryFieldRef()[walls] == 5*nf;

        model.correctContactAngle
        (
            nHat.boundaryFieldRef(),
            gradAlphaf.boundaryFieldRef()
        );

        const vectorField& n = nHat.boundaryField()[walls];
        const scalarField& a = fc.alpha->boundaryField()[walls];
        forAll(n, facei)
        {
            EXPECT_TRUE(std::isfinite(n[facei].x()));
            EXPECT_TRUE(std::isfinite(n[facei].y()));
            EXPECT_TRUE(std::isfinite(a[facei]));
            // Still along the wall normal (no plane to turn it in)
            EXPECT_LT(mag(n[facei] ^ nf[facei]), 1e-6);
        }
    }
}


TEST(surfaceTensionForceModel, curvatureWrittenAtWriteTimesOnly)
{
    forcesCase fc("writeK", 3, 3, 1, vector(1, 1, 1));
    fc.tc.writeDict
    (
        "system/controlDict",
        "application test;\nstartFrom startTime;\nstartTime 0;\n"
        "stopAt endTime;\nendTime 1;\ndeltaT 0.1;\n"
        "writeControl timeStep;\nwriteInterval 2;\n"
        "writeFormat ascii;\nwritePrecision 17;\n"
        "runTimeModifiable false;\n"
    );
    ::testing::internal::CaptureStdout();
    surfaceTensionForceModel& model = fc.build
    (
        "surfaceTensionForceModel constantCurvature;\ncurv 3;\n"
        "sigma 0.07;\naccelerationForceModel gravity;\n",
        [](const vector& x) { return x.x() < 0.5 ? 1.0 : 0.0; }
    ).surfaceTensionModel();
    Time& runTime = fc.tc.runTime();
    for (label step = 1; step <= 2; ++step)
    {
        runTime++;
        model.correct();
        runTime.write();
    }
    ::testing::internal::GetCapturedStdout();

    const fileName& dir = fc.tc.dir();
    EXPECT_FALSE(isDir(dir/"0.1"));
    EXPECT_TRUE(isFile(dir/"0.2"/"K_"));
    for (const word name : {"nHatf_", "Kf_", "deltaFunction_", "gh", "ghf"})
    {
        EXPECT_FALSE(isFile(dir/"0.2"/name)) << name;
    }
    const std::string K = unitTest::readText(dir/"0.2"/"K_");
    EXPECT_NE(K.find("internalField   uniform 3;"), std::string::npos) << K;
    EXPECT_NE(K.find("zeroGradient"), std::string::npos) << K;
}


namespace
{

// Stand-in for the VoF library's interface reconstruction
class fakeReconstruction
:
    public regIOobject
{
public:

    TypeName("fakeReconstruction");

    DynamicList<bool> calls;

    explicit fakeReconstruction(const fvMesh& mesh)
    :
        regIOobject(IOobject("reconstructionScheme", "0", mesh))
    {}

    void reconstruct(const bool force)
    {
        calls.append(force);
    }

    bool writeData(Ostream&) const
    {
        return true;
    }
};

defineTypeNameAndDebug(fakeReconstruction, 0);


// A model that needs the reconstruction
class reconstructionUser
:
    public surfaceTensionForceModel
{
public:

    fakeReconstruction* found = nullptr;

    reconstructionUser
    (
        const dictionary& dict,
        const volScalarField& alpha1,
        const surfaceScalarField& phi,
        const volVectorField& U
    )
    :
        surfaceTensionForceModel("user", dict, alpha1, phi, U)
    {}

    void correct()
    {
        found = &reconstructedInterface<fakeReconstruction>();
    }

    void correctContactAngle
    (
        surfaceVectorField::Boundary&,
        surfaceVectorField::Boundary&
    )
    {}
};

} // End anonymous namespace


TEST(surfaceTensionForceModel, reconstructionLookedUpWhenCorrected)
{
    forcesCase fc("reconstructionLookup", 2, 2, 1, vector(1, 1, 1));
    ::testing::internal::CaptureStdout();
    fc.build();
    reconstructionUser user
    (
        fc.forces->dict(), *fc.alpha, *fc.phi, *fc.U
    );
    ::testing::internal::GetCapturedStdout();

    EXPECT_FATAL(user.correct(), "reconstructionScheme");

    fakeReconstruction surf(fc.mesh());
    user.correct();
    EXPECT_EQ(user.found, &surf);
    ASSERT_EQ(surf.calls.size(), 1);
    EXPECT_FALSE(surf.calls[0]);
}


// ************************************************************************* //
