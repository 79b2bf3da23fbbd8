/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The ghost interface that "fitParaboloid" puts on contact-angle walls
    (correctContactAngle of an interface normal and centre field), on a
    2-D mesh of 4 x 2 unit cells whose bottom "wetted" has a
    constantAlphaContactAngle condition and whose other sides "dry" a
    zeroGradient one.  Cell 1 holds a plane that meets the wall at x = xw;
    its wall face must get the centre p + d/deltaCoeff (p = (xw, 0, 0.5),
    d = sin(theta) nf + cos(theta) t, t the unit wall-tangential part of
    -nHat, deltaCoeff 2) and the cell's unnormalised normal.  Cell 2 holds
    a plane that stays off the wall; cells 0 and 3 hold none: their wall
    faces get zero centre and normal.  "dry" keeps its values.
    The gathering by global label (getFaceCentres) that reads such centres
    of boundary faces and other processors from a map.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "forcesCase.H"
#include "foamPrinters.H"
#include "fatalCheck.H"
#include "fitParaboloidCurvature.H"
#include "unitConversion.H"

#include <string>

using namespace Foam;

namespace
{

const std::string meshDict =
    "scale 1;\n"
    "vertices ((0 0 0) (4 0 0) (4 2 0) (0 2 0)"
    " (0 0 1) (4 0 1) (4 2 1) (0 2 1));\n"
    "blocks (hex (0 1 2 3 4 5 6 7) (4 2 1) simpleGrading (1 1 1));\n"
    "edges ();\n"
    "boundary\n(\n"
    "    wetted { type wall; faces ((0 1 5 4)); }\n"
    "    dry { type wall; faces ((3 7 6 2) (0 4 7 3) (1 2 6 5)); }\n"
    "    frontAndBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }\n"
    ");\n";

void writeField
(
    const unitTest::testCase& tc,
    const word& name,
    const std::string& cls,
    const std::string& dims,
    const std::string& value,
    const std::string& wetted
)
{
    tc.write
    (
        "0/" + name,
        unitTest::foamFile
        (
            cls,
            name,
            "dimensions " + dims + ";\ninternalField uniform " + value
          + ";\nboundaryField\n{\n    wetted { " + wetted + " }\n"
            "    dry { type zeroGradient; }\n"
            "    frontAndBack { type empty; }\n}\n"
        )
    );
}

template<class Type>
autoPtr<GeometricField<Type, fvPatchField, volMesh>> readField
(
    unitTest::testCase& tc,
    const word& name
)
{
    return autoPtr<GeometricField<Type, fvPatchField, volMesh>>
    (
        new GeometricField<Type, fvPatchField, volMesh>
        (
            IOobject
            (
                name, "0", tc.mesh(), IOobject::MUST_READ, IOobject::NO_WRITE
            ),
            tc.mesh()
        )
    );
}

} // End anonymous namespace


TEST(fitParaboloidContactAngle, ghostInterfaceOnContactAngleWalls)
{
    struct setup
    {
        const char* what;
        scalar theta;       // contact angle (degrees)
        scalar phi;         // direction of the plane's normal in x-y (deg)
        scalar xw;          // where the plane meets the wall y = 0
        vector ghost;       // expected wall centre (to deltaN)
    };

    // sin(60) = sin(120) = 0.8660254037844386
    const setup table[] =
    {
        {"90 degrees", 90, 60, 1.9, vector(1.9, -0.5, 0.5)},
        {"60 degrees", 60, 60, 1.9, vector(1.65, -0.4330127018922193, 0.5)},
        {"60 degrees, normal reversed", 60, 240, 1.9,
            vector(2.15, -0.4330127018922193, 0.5)},
        {"120 degrees, steep plane", 120, 15, 1.4,
            vector(1.65, -0.4330127018922193, 0.5)},
    };

    for (const setup& s : table)
    {
        SCOPED_TRACE(s.what);

        unitTest::testCase tc("fitParaboloidContactAngle");
        tc.blockMesh(meshDict);
        writeField
        (
            tc, "alpha.water", "volScalarField", "[0 0 0 0 0 0 0]", "0",
            "type constantAlphaContactAngle; theta0 "
          + std::to_string(s.theta) + "; limit none; value uniform 0;"
        );
        writeField
        (
            tc, "U", "volVectorField", "[0 1 -1 0 0 0 0]", "(0 0 0)",
            "type noSlip;"
        );
        fvMesh& mesh = tc.mesh();
        auto alpha = readField<scalar>(tc, "alpha.water");
        auto U = readField<vector>(tc, "U");
        surfaceScalarField phi
        (
            IOobject("phi", "0", mesh),
            mesh,
            dimensionedScalar(dimVolume/dimTime, Zero)
        );
        const dictionary dict
        (
            IStringStream
            (
                "surfaceTensionForceModel fitParaboloid; sigma 0.07;"
            )()
        );
        ::testing::internal::CaptureStdout();
        autoPtr<surfaceTensionForceModel> model
        (
            surfaceTensionForceModel::New(dict, *alpha, phi, *U)
        );
        ::testing::internal::GetCapturedStdout();
        auto& fit = refCast<surfaceTensionForceModels::fitParaboloid>(*model);

        // Interface planes: cell 1 through (xw, 0) with unit normal nHat,
        // centre at y = 0.5 on it, area 0.8; cell 2 horizontal at y = 0.6
        const vector nHat
        (
            Foam::cos(degToRad(s.phi)), Foam::sin(degToRad(s.phi)), 0
        );
        const vector along(-nHat.y(), nHat.x(), 0);
        const vector m1(0.8*nHat);
        const point c1(point(s.xw, 0, 0.5) + (0.5/along.y())*along);
        ASSERT_GT(c1.x(), 1);
        ASSERT_LT(c1.x(), 2);

        unitTest::interfaceFields given(mesh);
        volVectorField& normal = given.normal;
        volVectorField& centre = given.centre;
        normal[1] = m1;
        centre[1] = c1;
        normal[2] = vector(0, 1, 0);
        centre[2] = point(2.5, 0.6, 0.5);

        const label wetted = mesh.boundaryMesh().findPatchID("wetted");
        const label dry = mesh.boundaryMesh().findPatchID("dry");
        ASSERT_EQ(mesh.boundary()[wetted].size(), 4);
        const vector mark(7, 8, 9);
        for (const label patchi : {wetted, dry})
        {
            normal.boundaryFieldRef()[patchi] == mark;
            centre.boundaryFieldRef()[patchi] == -mark;
        }

        fit.correctContactAngle(normal, centre);

        // The faces of "wetted" lie along x over cells 0 to 3
        const labelUList& cells = mesh.boundary()[wetted].faceCells();
        const vectorField& nw = normal.boundaryField()[wetted];
        const vectorField& cw = centre.boundaryField()[wetted];
        const scalar deltaN = 1e-8;     // unit cells
        const vector nf(0, -1, 0);
        const vector tw(-nHat.x(), 0, 0);
        const vector t(tw/(mag(tw) + deltaN));
        const scalar theta = degToRad(s.theta);
        const vector d(Foam::sin(theta)*nf + Foam::cos(theta)*t);
        const point expected(point(s.xw, 0, 0.5) + 0.5*d);

        forAll(cells, k)
        {
            if (cells[k] == 1)
            {
                EXPECT_LT(mag(cw[k] - expected), 1e-12)
                    << cw[k] << " against " << expected;
                EXPECT_EQ(nw[k], m1);
            }
            else
            {
                EXPECT_EQ(cw[k], vector::zero) << "cell " << cells[k];
                EXPECT_EQ(nw[k], vector::zero) << "cell " << cells[k];
            }
        }
        EXPECT_LT(mag(expected - s.ghost), 1e-8);

        for (const vector& v : normal.boundaryField()[dry])
        {
            EXPECT_EQ(v, mark);
        }
        for (const vector& v : centre.boundaryField()[dry])
        {
            EXPECT_EQ(v, -mark);
        }
    }
}


// Global labels: cells 0 .. 7, then the boundary faces; cells with a zero
// value are left out, boundary faces come from the map
TEST(fitParaboloidContactAngle, getFaceCentresByGlobalLabel)
{
    using surfaceTensionForceModels::fitParaboloid;

    unitTest::testCase tc("fitParaboloidFaceCentres");
    tc.blockMesh(meshDict);
    const fvMesh& mesh = tc.mesh();
    ASSERT_EQ(mesh.nCells(), 8);
    const globalIndex numbering(mesh.nCells() + mesh.nBoundaryFaces());

    volVectorField centre
    (
        IOobject("centre", "0", mesh),
        mesh,
        dimensionedVector(dimLength, Zero)
    );
    centre[1] = vector(1.5, 0.2, 0.5);
    centre[3] = vector(3.5, 0.7, 0.5);

    Map<vector> remote;
    remote.insert(10, vector(1.9, -0.5, 0.5));

    DynamicList<label> labels;
    labels.append({1, 0, 10, 3});
    const List<vector> got
    (
        fitParaboloid::getFaceCentres(numbering, labels, centre, remote)
    );
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0], centre[1]);
    EXPECT_EQ(got[1], remote[10]);
    EXPECT_EQ(got[2], centre[3]);

    labels.append(12);
    EXPECT_FATAL
    (
        fitParaboloid::getFaceCentres(numbering, labels, centre, remote),
        "12 not found"
    );
}


// ************************************************************************* //
