/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    wettedArea function object: the area-weighted sum on the patch bottom,
    the log line, the file in the case's postProcessing folder at write
    times only, appending, and the errors.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "wettedArea.H"
#include "volFields.H"
#include "OSspecific.H"

using namespace Foam;

namespace
{

// A box of nx x 1 x nz cells with the patch "bottom" at y = 0, a phase
// fraction alpha.water of 1; written every second time step of 0.1
struct wetCase
{
    unitTest::testCase tc{"wettedArea"};
    autoPtr<volScalarField> alpha;

    wetCase
    (
        const label nx,
        const label nz,
        const vector& L,
        const word& bottomName = "bottom"
    )
    {
        tc.writeDict
        (
            "system/controlDict",
            "application test;\nstartFrom startTime;\nstartTime 0;\n"
            "stopAt endTime;\nendTime 1;\ndeltaT 0.1;\n"
            "writeControl timeStep;\nwriteInterval 2;\n"
            "writeFormat ascii;\nwritePrecision 12;\n"
        );
        std::ostringstream os;
        os  << "scale 1;\nvertices ((0 0 0) (" << L.x() << " 0 0) ("
            << L.x() << ' ' << L.y() << " 0) (0 " << L.y() << " 0) (0 0 "
            << L.z() << ") (" << L.x() << " 0 " << L.z() << ") (" << L.x()
            << ' ' << L.y() << ' ' << L.z() << ") (0 " << L.y() << ' '
            << L.z() << "));\n"
            << "blocks (hex (0 1 2 3 4 5 6 7) (" << nx << " 1 " << nz
            << ") simpleGrading (1 1 1));\nedges ();\nboundary (\n "
            << bottomName << " { type wall; faces ((0 1 5 4)); }\n"
            << " rest { type wall; faces ((3 7 6 2) (0 4 7 3) (1 2 6 5)"
            << " (0 3 2 1) (4 5 6 7)); }\n);\n";
        tc.blockMesh(os.str());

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
    }

    autoPtr<functionObject> make(const std::string& entries =
        "type wettedArea; phaseIndicator alpha.water;")
    {
        IStringStream is(entries);
        const dictionary dict(is);
        return functionObject::New("wetted", tc.runTime(), dict);
    }

    fileName csv() const
    {
        return tc.dir()/"postProcessing"/"wettedArea.csv";
    }
};

scalar areaOf(const functionObject& fo)
{
    return refCast<const wettedArea>(fo).area();
}

} // End anonymous namespace


TEST(wettedArea, weightedSumOverBottomFaces)
{
    // Faces of area 2 (2 x 1 x 2 faces of 2 x 1 each)
    wetCase wc(2, 2, vector(4, 1, 2));
    autoPtr<functionObject> fo = wc.make();
    EXPECT_EQ(fo->type(), "wettedArea");
    EXPECT_EQ(areaOf(*fo), 0);

    // Full: the patch area
    ASSERT_TRUE(fo->execute());
    EXPECT_NEAR(areaOf(*fo), 8, 1e-12);

    // One face of area 2 at 0.5, one at 0.25, the others dry
    scalarField& ab = wc.alpha->boundaryFieldRef()[0];
    ab = scalarField({0.5, 0, 0.25, 0});
    ASSERT_TRUE(fo->execute());
    EXPECT_NEAR(areaOf(*fo), 1.5, 1e-12);

    // The patch values count, not the cells
    wc.alpha->primitiveFieldRef() = 0;
    ab = 0;
    ASSERT_TRUE(fo->execute());
    EXPECT_EQ(areaOf(*fo), 0);
}


TEST(wettedArea, logAndCaseFileAtWriteTimesOnly)
{
    wetCase wc(1, 1, vector(0.5, 1, 0.5));
    wc.tc.write("postProcessing/wettedArea.csv", "0,1\n");
    autoPtr<functionObject> fo = wc.make();
    Time& runTime = wc.tc.runTime();

    // Run from another directory: the file belongs to the case
    const fileName cwd0 = cwd();
    const fileName elsewhere(wc.tc.dir()/"elsewhere");
    mkDir(elsewhere);
    chDir(elsewhere);

    std::string out;
    for (label step = 1; step <= 3; ++step)
    {
        runTime++;
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(fo->execute());
        EXPECT_TRUE(fo->write());
        out += ::testing::internal::GetCapturedStdout();
    }
    chDir(cwd0);

    EXPECT_NE
    (
        out.find
        (
            "\n\nPhase alpha.water has 0.25 m^2 wetted area at time step0.1"
            "\n\n"
        ),
        std::string::npos
    ) << out;
    EXPECT_NE(out.find("at time step0.3\n\n"), std::string::npos) << out;

    // Old lines kept; 0.2 is the only write time
    EXPECT_EQ(unitTest::readText(wc.csv()), "0,1\n0.2,0.25\n");
    EXPECT_FALSE(exists(elsewhere/"postProcessing"));
}


TEST(wettedArea, errors)
{
    wetCase noBottom(1, 1, vector(1, 1, 1), "floor");
    autoPtr<functionObject> fo = noBottom.make();
    EXPECT_FATAL(fo->execute(), "no patch named bottom");

    wetCase wc(1, 1, vector(1, 1, 1));
    EXPECT_FATAL(wc.make("type wettedArea;"), "phaseIndicator");
    EXPECT_FATAL
    (
        wc.make("type wettedArea; phaseIndicator alpha.oil;"),
        "alpha.oil"
    );
    autoPtr<functionObject> fo2 = wc.make();
    EXPECT_FATAL
    (
        fo2->read(dictionary()),
        "Not implemented",
        "wettedArea::read(const dictionary&)"
    );
}


// ************************************************************************* //
