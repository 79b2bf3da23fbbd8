/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Reconstructed distance function: one registered object per mesh and the
    refusal of a taken name; for a plane given as interface centres and
    normals, the signed distance in the band is exact (band form on
    perturbed 3-D and 2-D meshes, also on wall faces; ring form with one and
    two rings; nearest-plane form), zero outside; a cell's own plane wins,
    a band cell without planes keeps its value, a plane through the cell
    centre counts with weight 1; planes with a zero normal are skipped by
    the nearest-plane form; the fatal errors of the band and ring forms; the
    contact-angle boundary values.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "vofTestMeshes.H"
#include "reconstructedDistanceFunction.H"
#include "constantAlphaContactAngleFvPatchScalarField.H"
#include "calculatedFvPatchFields.H"

using namespace Foam;
using velmora::zoneDistribute;

namespace
{

const point planePoint(0.47, 0.52, 0.43);
const vector planeNormal(vector(0.3, 1, -0.45)/mag(vector(0.3, 1, -0.45)));

scalar planeDistance(const point& x)
{
    return (x - planePoint) & planeNormal;
}


//- Interface fields of the plane: cells with points on both sides get the
//  projection of their centre as centre and the normal times an area that
//  varies from cell to cell; all other values zero
struct planeInterface
{
    boolList interfaceCell;
    tmp<volVectorField> centre;
    tmp<volVectorField> normal;

    explicit planeInterface(const fvMesh& mesh)
    :
        interfaceCell(mesh.nCells(), false)
    {
        centre = tmp<volVectorField>::New
        (
            IOobject("interfaceCentre", mesh.time().timeName(), mesh),
            mesh,
            dimensionedVector("zero", dimLength, Zero),
            calculatedFvPatchVectorField::typeName
        );
        normal = tmp<volVectorField>::New
        (
            IOobject("interfaceNormal", mesh.time().timeName(), mesh),
            mesh,
            dimensionedVector("zero", dimArea, Zero),
            calculatedFvPatchVectorField::typeName
        );

        forAll(interfaceCell, celli)
        {
            scalar dMin = GREAT, dMax = -GREAT;
            for (const label pointi : mesh.cellPoints()[celli])
            {
                dMin = min(dMin, planeDistance(mesh.points()[pointi]));
                dMax = max(dMax, planeDistance(mesh.points()[pointi]));
            }
            if (dMin < 0 && dMax > 0)
            {
                const point& x = mesh.C()[celli];
                interfaceCell[celli] = true;
                centre.ref()[celli] = x - planeDistance(x)*planeNormal;
                normal.ref()[celli] = (0.5 + 0.01*(celli % 7))*planeNormal;
            }
        }
    }
};


//- Largest error against the plane distance over the band, and largest
//  magnitude outside it
std::pair<scalar, scalar> bandErrors
(
    const fvMesh& mesh,
    const volScalarField& rdf,
    const boolList& band
)
{
    scalar inside = 0, outside = 0;
    forAll(band, celli)
    {
        if (band[celli])
        {
            inside = max(inside, mag(rdf[celli] - planeDistance(mesh.C()[celli])));
        }
        else
        {
            outside = max(outside, mag(rdf[celli]));
        }
    }
    return {inside, outside};
}

} // End anonymous namespace


TEST(reconstructedDistanceFunction, oneRegisteredObjectPerMeshAndNameChecked)
{
    unitTest::testCase tc("rdfObject");
    tc.box(3, 3, 3, vector(1, 1, 1), "patch");
    fvMesh& mesh = tc.mesh();

    reconstructedDistanceFunction& rdf = reconstructedDistanceFunction::New(mesh);
    EXPECT_EQ(&rdf, &reconstructedDistanceFunction::New(mesh));
    EXPECT_EQ(rdf.name(), "reconstructedDistanceFunction");
    EXPECT_EQ
    (
        &mesh.lookupObject<volScalarField>("reconstructedDistanceFunction"),
        &rdf
    );
    EXPECT_EQ(rdf.writeOpt(), IOobject::AUTO_WRITE);
    EXPECT_EQ(rdf.dimensions(), dimLength);
    EXPECT_EQ(rdf.boundaryField()[0].type(), "calculated");
    EXPECT_EQ(rdf.nextToInterface().size(), mesh.nCells());
    EXPECT_EQ(gMin(rdf.cellDistLevel().primitiveField()), -1);

    // A field of that name, made by someone else, is not silently shadowed
    unitTest::testCase tc2("rdfTaken");
    tc2.box(2, 2, 2, vector(1, 1, 1), "patch");
    volScalarField taken
    (
        IOobject("reconstructedDistanceFunction", "0", tc2.mesh()),
        tc2.mesh(),
        dimensionedScalar("zero", dimLength, 0)
    );
    EXPECT_FATAL
    (
        reconstructedDistanceFunction::New(tc2.mesh()),
        "Cannot create reconstructedDistanceFunction",
        "the name is taken"
    );
}


TEST(reconstructedDistanceFunction, planeDistanceExactInTheBand)
{
    for (const unitTest::boxCase& c : unitTest::boxCases(6))
    {
        unitTest::testCase tc("rdfPlane");
        fvMesh& mesh = unitTest::boxMesh(tc, c, 8, 7);

        const planeInterface plane(mesh);
        reconstructedDistanceFunction& rdf = reconstructedDistanceFunction::New(mesh);
        zoneDistribute& dist = zoneDistribute::New(mesh);

        // Band form: the interface cells and one ring (a second ring has
        // no plane in its stencils)
        rdf.markCellsNearSurf(plane.interfaceCell, 1);
        rdf.constructRDF
        (
            rdf.nextToInterface(),
            plane.centre(),
            plane.normal(),
            dist
        );
        const auto band = bandErrors(mesh, rdf, rdf.nextToInterface());
        EXPECT_LT(band.first, 1e-12) << c.name;
        EXPECT_EQ(band.second, 0) << c.name;

        // Wall faces next to a band cell: the face centre's distance
        label nWall = 0;
        forAll(mesh.boundary(), patchi)
        {
            const fvPatch& patch = mesh.boundary()[patchi];
            if (rdf.boundaryField()[patchi].type() != "calculated")
            {
                continue;
            }
            forAll(patch, i)
            {
                const label own = patch.faceCells()[i];
                const scalar expected =
                    rdf.nextToInterface()[own] ? planeDistance(patch.Cf()[i]) : 0;
                EXPECT_NEAR(rdf.boundaryField()[patchi][i], expected, 1e-12);
                nWall += rdf.nextToInterface()[own];
            }
        }
        EXPECT_GT(nWall, 0) << c.name;

        // Ring form, two rings: the same in its band, untouched beyond
        rdf.primitiveFieldRef() = 9;
        rdf.constructRDF(plane.interfaceCell, plane.centre(), plane.normal(), 2, dist);
        const boolList ringOne(rdf.nextToInterface());
        rdf.markCellsNearSurf(plane.interfaceCell, 2);
        label nSecond = 0;
        forAll(ringOne, celli)
        {
            const scalar level = rdf.cellDistLevel()[celli];
            if (level >= 0)
            {
                EXPECT_NEAR(rdf[celli], planeDistance(mesh.C()[celli]), 1e-12)
                    << c.name << " level " << level;
                nSecond += (level == 2);
            }
            else
            {
                EXPECT_EQ(rdf[celli], 9);
            }
        }
        EXPECT_GT(nSecond, 0);

        // Nearest-plane form over the list of all planes
        DynamicList<point> centres;
        DynamicList<vector> normals;
        forAll(plane.interfaceCell, celli)
        {
            if (plane.interfaceCell[celli])
            {
                centres.append(plane.centre()[celli]);
                normals.append(plane.normal()[celli]);
            }
        }
        rdf.markCellsNearSurf(plane.interfaceCell, 3);
        rdf.constructRDFOctree
        (
            rdf.nextToInterface(),
            pointField(centres),
            vectorField(normals)
        );
        const auto nearest = bandErrors(mesh, rdf, rdf.nextToInterface());
        EXPECT_LT(nearest.first, 1e-12) << c.name;
        EXPECT_EQ(nearest.second, 0) << c.name;
    }
}


TEST(reconstructedDistanceFunction, ownPlaneNoPlaneAndPlaneThroughTheCentre)
{
    unitTest::testCase tc("rdfRules");
    tc.box(6, 6, 6, vector(1, 1, 1), "patch");
    fvMesh& mesh = tc.mesh();
    const volVectorField& C = mesh.C();

    planeInterface plane(mesh);
    volVectorField& X = plane.centre.ref();
    volVectorField& N = plane.normal.ref();
    reconstructedDistanceFunction& rdf = reconstructedDistanceFunction::New(mesh);
    zoneDistribute& dist = zoneDistribute::New(mesh);

    // An interface cell with a plane of its own, unlike its neighbours'
    label own = -1;
    forAll(plane.interfaceCell, celli)
    {
        if (plane.interfaceCell[celli])
        {
            own = celli;
            break;
        }
    }
    ASSERT_GE(own, 0);
    X[own] = C[own] + vector(0.01, 0, 0);
    N[own] = vector(-2, 0, 0);

    // A far cell with no plane in its stencil, in a band of our own
    const label lone = mesh.findCell(point(0.95, 0.05, 0.95));
    ASSERT_GE(lone, 0);
    ASSERT_FALSE(plane.interfaceCell[lone]);

    rdf.markCellsNearSurf(plane.interfaceCell, 1);
    boolList band(rdf.nextToInterface());
    band[lone] = true;
    rdf.primitiveFieldRef() = 5;
    rdf.constructRDF(band, X, N, dist);

    EXPECT_NEAR(rdf[own], 0.01, 1e-15);
    EXPECT_EQ(rdf[lone], 5);

    // A cell whose only plane passes through its centre
    N = dimensionedVector("zero", dimArea, Zero);
    X = dimensionedVector("zero", dimLength, Zero);
    const label celli = mesh.findCell(point(0.5, 0.5, 0.5));
    const label nbr = dist.getStencil()[celli][1];
    X[nbr] = C[celli];
    N[nbr] = vector(0, 0, 1);
    band = false;
    band[celli] = true;
    rdf.primitiveFieldRef() = 5;
    rdf.constructRDF(band, X, N, dist);
    EXPECT_EQ(rdf[celli], 0);
}


TEST(reconstructedDistanceFunction, nearestPlaneFormSkipsZeroNormalsAndEmptyLists)
{
    unitTest::testCase tc("rdfOctree");
    tc.box(4, 4, 4, vector(1, 1, 1), "patch");
    fvMesh& mesh = tc.mesh();
    reconstructedDistanceFunction& rdf = reconstructedDistanceFunction::New(mesh);

    // The plane z = 0.5 given at (0.5 0.5 0.5); a nearer entry without a
    // plane must not count (nor give NaN)
    const boolList band(mesh.nCells(), true);
    const pointField centres({point(0.5, 0.5, 0.5), point(0.1, 0.1, 0.1)});
    const vectorField normals({vector(0, 0, 3), vector::zero});
    rdf.constructRDFOctree(band, centres, normals);
    forAll(rdf, celli)
    {
        EXPECT_NEAR(rdf[celli], mesh.C()[celli].z() - 0.5, 1e-15);
    }

    // A band list shorter than the cell count: the rest are outside
    rdf.constructRDFOctree(boolList(5, true), centres, normals);
    EXPECT_NEAR(rdf[4], mesh.C()[4].z() - 0.5, 1e-15);
    EXPECT_EQ(rdf[5], 0);

    // No planes at all: zero everywhere, also on the walls
    rdf.constructRDFOctree(band, pointField(), vectorField());
    EXPECT_EQ(gMax(mag(rdf.primitiveField())()), 0);
    forAll(rdf.boundaryField(), patchi)
    {
        EXPECT_EQ(gMax(mag(rdf.boundaryField()[patchi])()), 0);
    }
}


TEST(reconstructedDistanceFunction, fatalErrorsOfTheBandAndRingForms)
{
    unitTest::testCase tc("rdfErrors");
    tc.box(3, 3, 3, vector(1, 1, 1), "patch");
    fvMesh& mesh = tc.mesh();
    const planeInterface plane(mesh);
    reconstructedDistanceFunction& rdf = reconstructedDistanceFunction::New(mesh);
    zoneDistribute& dist = zoneDistribute::New(mesh);

    EXPECT_FATAL
    (
        rdf.constructRDF(boolList(5, true), plane.centre(), plane.normal(), dist),
        "size of nextToInterface: 5",
        "size of centre:27",
        "do not match. Did the mesh change?"
    );
    for (const label level : {0, 3})
    {
        EXPECT_FATAL
        (
            rdf.constructRDF
            (
                plane.interfaceCell, plane.centre(), plane.normal(), level, dist
            ),
            "currently the maximum distance to surface is two cells",
            "but neiRingLevel is " + std::to_string(level)
        );
    }
}


TEST(reconstructedDistanceFunction, contactAngleBoundaryValues)
{
    unitTest::testCase tc("rdfContactAngle");
    tc.box(3, 3, 3, vector(1, 1, 1), "patch");
    const std::string angle =
        "type " + constantAlphaContactAngleFvPatchScalarField::typeName
      + "; theta0 60; limit none; value uniform 0.5;";
    tc.write
    (
        "0/alpha",
        unitTest::foamFile
        (
            "volScalarField", "alpha",
            "dimensions [0 0 0 0 0 0 0];\ninternalField uniform 0.5;\n"
            "boundaryField {\n walls { " + angle + " }\n"
            " frontAndBack { type zeroGradient; }\n}\n"
        )
    );
    fvMesh& mesh = tc.mesh();
    const volScalarField alpha
    (
        IOobject("alpha", "0", mesh, IOobject::MUST_READ),
        mesh
    );
    const volVectorField U
    (
        IOobject("U", "0", mesh),
        mesh,
        dimensionedVector("zero", dimVelocity, Zero)
    );
    const surfaceVectorField nHat
    (
        IOobject("nHat", "0", mesh),
        mesh,
        dimensionedVector("n", dimless, vector(0, 0, 1))
    );

    reconstructedDistanceFunction& rdf = reconstructedDistanceFunction::New(mesh);
    forAll(rdf, celli)
    {
        rdf[celli] = mesh.C()[celli].x();
    }
    rdf.boundaryFieldRef() == -7;
    rdf.updateContactAngle(alpha, U, nHat.boundaryField());

    const label walls = mesh.boundaryMesh().findPatchID("walls");
    const label fb = mesh.boundaryMesh().findPatchID("frontAndBack");
    const fvPatch& patch = mesh.boundary()[walls];
    forAll(patch, i)
    {
        // Half a cell from centre to wall, cos 60 = 0.5
        const scalar expected =
            mesh.C()[patch.faceCells()[i]].x() + 0.5*(1.0/6);
        EXPECT_NEAR(rdf.boundaryField()[walls][i], expected, 1e-14);
    }
    EXPECT_EQ(gMax(rdf.boundaryField()[fb]), -7);
}


// ************************************************************************* //
