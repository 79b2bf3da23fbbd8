/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    shearProfile function object: the profile at cell centres, what it
    leaves alone, no change on a restart, a mesh without height and the
    fatal re-read.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "shearProfile.H"
#include "volFields.H"

using namespace Foam;

namespace
{

// U = (0, 5, 7) in the cells, (1, 2, 3) on the patches, and a phase field
struct profileCase
{
    unitTest::testCase tc{"shearProfile"};
    autoPtr<volScalarField> alpha;
    autoPtr<volVectorField> U;

    explicit profileCase(const scalar y0 = 0)
    {
        tc.box(2, 4, 1, vector(1, 2, 0.1), "empty", vector(0, y0, 0));
        fvMesh& mesh = tc.mesh();
        alpha.reset
        (
            new volScalarField
            (
                IOobject("alpha.water", "0", mesh),
                mesh,
                dimensionedScalar("one", dimless, 1)
            )
        );
        U.reset
        (
            new volVectorField
            (
                IOobject("U", "0", mesh),
                mesh,
                dimensionedVector("U0", dimVelocity, vector(0, 5, 7))
            )
        );
        for (auto& pf : U->boundaryFieldRef())
        {
            pf == vector(1, 2, 3);
        }
    }

    autoPtr<shearProfile> make(const std::string& entries = "")
    {
        IStringStream is
        (
            entries.empty()
          ? "phaseIndicator alpha.water; U (2 5 7);"
          : entries
        );
        const dictionary dict(is);
        return autoPtr<shearProfile>
        (
            new shearProfile("shear", tc.runTime(), dict)
        );
    }

    bool boundaryUnchanged() const
    {
        for (const auto& pf : U->boundaryField())
        {
            for (const vector& v : pf)
            {
                if (v != vector(1, 2, 3)) return false;
            }
        }
        return true;
    }
};

} // End anonymous namespace


TEST(shearProfile, linearProfileAtStartTimeZeroAndWritten)
{
    profileCase pc;
    autoPtr<shearProfile> fo = pc.make();
    EXPECT_EQ(fo->type(), "shearProfile");

    // From -2 at y = 0 to +2 at y = H = 2
    const volVectorField::Internal& C = pc.tc.mesh().C();
    forAll(C, celli)
    {
        EXPECT_NEAR((*pc.U)[celli].x(), 2*C[celli].y() - 2, 1e-15);
        EXPECT_EQ((*pc.U)[celli].y(), 5);
        EXPECT_EQ((*pc.U)[celli].z(), 7);
    }
    EXPECT_TRUE(pc.boundaryUnchanged());

    // Written into the start time at once, boundary values as they were
    const volVectorField Uread
    (
        IOobject("U", "0", pc.tc.mesh(), IOobject::MUST_READ,
            IOobject::NO_WRITE, false),
        pc.tc.mesh()
    );
    EXPECT_EQ(max(mag(Uread.primitiveField() - pc.U->primitiveField())), 0);
    EXPECT_EQ(Uread.boundaryField()[0][0], vector(1, 2, 3));

    // Nothing happens afterwards
    const vectorField U0(pc.U->primitiveField());
    EXPECT_TRUE(fo->execute());
    EXPECT_TRUE(fo->write());
    EXPECT_TRUE(fo->end());
    EXPECT_TRUE(fo->start());
    EXPECT_EQ(pc.U->primitiveField(), U0);
}


TEST(shearProfile, restartKeepsVelocity)
{
    profileCase pc;
    pc.tc.runTime().setTime(0.5, 5);
    autoPtr<shearProfile> fo = pc.make();

    EXPECT_EQ(pc.U->primitiveField(), vectorField(8, vector(0, 5, 7)));
    EXPECT_FALSE(isFile(pc.tc.dir()/"0.5"/"U"));
    EXPECT_FALSE(isFile(pc.tc.dir()/"0"/"U"));
}


TEST(shearProfile, errors)
{
    // No height to spread the profile over
    profileCase flat(-2);
    EXPECT_FATAL(flat.make(), "largest point y of the mesh is 0");

    profileCase pc;
    EXPECT_FATAL(pc.make("U (1 0 0);"), "phaseIndicator");
    EXPECT_FATAL(pc.make("phaseIndicator alpha.water;"), "U");
    EXPECT_FATAL(pc.make("phaseIndicator beta; U (1 0 0);"), "beta");

    autoPtr<shearProfile> fo = pc.make();
    EXPECT_FATAL
    (
        fo->read(dictionary()),
        "Not implemented",
        "shearProfile::read(const dictionary&)"
    );
}


// ************************************************************************* //
