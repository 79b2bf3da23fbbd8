/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Face area fractions: a plane's internal-face fractions equal the exact
    sub-face fractions; the decision table on a two-cell mesh; wall faces;
    the contact-angle boundary values of plicRDF (60 and 90 degrees); the
    isoSurface scheme (nothing before the first reconstruction, cells
    listed as flagged).

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "reconstructionCase.H"
#include "areaFractionReconstruction.H"
#include "cutFacePLIC.H"
#include "calculatedFvPatchFields.H"

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

autoPtr<reconstruction::areaFractionReconstruction> quietAreaFractions
(
    reconstructionFields& fields,
    const std::string& entries
)
{
    ::testing::internal::CaptureStdout();
    autoPtr<reconstruction::areaFractionReconstruction> af
    (
        new reconstruction::areaFractionReconstruction
        (
            fields.alpha(), fields.phi(), fields.U(), solverEntry(entries)
        )
    );
    ::testing::internal::GetCapturedStdout();
    return af;
}


//- A zero vector field with calculated patches
tmp<volVectorField> zeroVectors
(
    const fvMesh& mesh,
    const word& name,
    const dimensionSet& dims
)
{
    return tmp<volVectorField>::New
    (
        IOobject(name, mesh.time().timeName(), mesh),
        mesh,
        dimensionedVector(dims, Zero),
        calculatedFvPatchVectorField::typeName
    );
}

} // End anonymous namespace


TEST(areaFractions, planeGivesTheExactSubFaceFractions)
{
    const point p(0.47, 0.52, 0.43);
    const vector nHat(vector(0.3, 1, -0.45)/mag(vector(0.3, 1, -0.45)));

    for (const meshKind kind : {meshKind::perturbed, meshKind::tet})
    {
        testCase tc("areaPlane");
        fvMesh& mesh = unitBoxMesh(tc, kind, kind == meshKind::tet ? 5 : 8);
        reconstructionFields fields(mesh);
        fields.setPlane(p, nHat);

        const std::string entries =
            "reconstructionScheme plicRDF; iterations 30; tol 1e-14;"
            " relTol 1e-14;";
        autoPtr<reconstructionSchemes> surf(fields.quietSelect(entries));
        surf->reconstruct(true);
        autoPtr<reconstruction::areaFractionReconstruction> af
        (
            quietAreaFractions(fields, entries)
        );

        // Zero until computed
        EXPECT_EQ(gMax(mag(af->alphaf().primitiveField())), 0);

        af->calcAreaFractions(fields.alpha(), surf());

        cutFacePLIC cutter(mesh);
        scalar maxErr = 0;
        label nCut = 0;
        for (label facei = 0; facei < mesh.nInternalFaces(); ++facei)
        {
            cutter.calcSubFace(facei, nHat, p);
            const scalar exact = mag(cutter.subFaceArea())/mesh.magSf()[facei];
            if (exact > 0 && exact < 1)
            {
                ++nCut;
            }
            maxErr = max(maxErr, mag(af->alphaf()[facei] - exact));
        }
        Info<< kindName(kind) << ": " << nCut << " cut faces, max error "
            << maxErr << endl;
        EXPECT_GT(nCut, 50);
        EXPECT_LT(maxErr, 1e-5) << kindName(kind);
    }
}


TEST(areaFractions, decisionTable)
{
    // Two cells [0, 0.5] and [0.5, 1] of a unit box, internal face x = 0.5
    // of unit area; planes y = const, fluid above
    testCase tc("areaTable");
    tc.box(2, 1, 1, vector::one, "patch");
    fvMesh& mesh = tc.mesh();
    reconstructionFields fields(mesh);
    autoPtr<reconstruction::areaFractionReconstruction> af
    (
        quietAreaFractions(fields, "surfCellTol 0.25;")
    );

    tmp<volVectorField> centre(zeroVectors(mesh, "centreT", dimLength));
    tmp<volVectorField> normal(zeroVectors(mesh, "normalT", dimArea));
    const vector up(0, 1, 0);

    // Side of the table: -1 no interface cell, else the height of its
    // plane (the face's fraction is 1 - height)
    struct row
    {
        std::string name;
        scalar heightOwn;
        scalar heightNbr;
        scalar alphaOwn;
        scalar alphaNbr;
        scalar expected;  // -1: the linear interpolate
    };
    const std::vector<row> table
    {
        {"both cut: mean", 0.7, 0.5, 0.4, 0.5, 0.4},
        {"owner cut, full neighbour", 0.7, -1, 0.4, 1, 0.3},
        {"full neighbour cut", -1, 0.2, 1, 0.7, 0.8},
        {"full and empty", -1, -1, 1, 0, 1},
        {"empty and full", -1, -1, 0, 1, 1},
        {"both empty", -1, -1, 0, 0, 0},
        {"owner cut below tol, full", 0.9, -1, 0.1, 1, 1},
        {"fraction exactly tol", 0.75, 0.5, 0.3, 0.6, -1}
    };

    for (const row& r : table)
    {
        boolList flags(2, false);
        volScalarField& alpha = fields.alpha();
        alpha[0] = r.alphaOwn;
        alpha[1] = r.alphaNbr;
        alpha.correctBoundaryConditions();
        const scalar h[2] = {r.heightOwn, r.heightNbr};
        for (label c = 0; c < 2; ++c)
        {
            flags[c] = (h[c] >= 0);
            centre.ref()[c] = flags[c] ? point(0.25 + 0.5*c, h[c], 0.5) : Zero;
            normal.ref()[c] = flags[c] ? vector(0, 0.5, 0) : Zero;
        }

        af->calcAreaFractions(alpha, centre(), normal(), flags);

        const scalar expected =
            r.expected >= 0 ? r.expected : 0.5*(r.alphaOwn + r.alphaNbr);
        EXPECT_NEAR(af->alphaf()[0], expected, 1e-14) << r.name;
    }

    // A wall face of an interface cell without wall values of the normal
    // keeps the patch value of alpha; with them, it takes their fraction
    volScalarField& alpha = fields.alpha();
    alpha[0] = 0.4;
    alpha[1] = 0.4;
    alpha.correctBoundaryConditions();
    boolList flags(2, true);
    centre.ref()[0] = point(0.25, 0.6, 0.5);
    normal.ref()[0] = vector(0, 0.5, 0);
    centre.ref()[1] = point(0.75, 0.6, 0.5);
    normal.ref()[1] = vector(0, 0.5, 0);

    const label wallPatch = mesh.boundaryMesh().findPatchID("walls");
    const fvPatch& wall = mesh.boundary()[wallPatch];
    label xFace = -1;  // the wall face x = 0
    forAll(wall, j)
    {
        if (wall.Cf()[j].x() < 1e-12)
        {
            xFace = j;
        }
    }
    ASSERT_GE(xFace, 0);

    af->calcAreaFractions(alpha, centre(), normal(), flags);
    EXPECT_NEAR(af->alphaf().boundaryField()[wallPatch][xFace], 0.4, 1e-14);

    centre.ref().boundaryFieldRef()[wallPatch][xFace] = point(0, 0.6, 0.5);
    normal.ref().boundaryFieldRef()[wallPatch][xFace] = vector(0, 0.5, 0);
    af->calcAreaFractions(alpha, centre(), normal(), flags);
    EXPECT_NEAR(af->alphaf().boundaryField()[wallPatch][xFace], 0.4, 1e-14);
    centre.ref().boundaryFieldRef()[wallPatch][xFace] = point(0, 0.3, 0.5);
    af->calcAreaFractions(alpha, centre(), normal(), flags);
    EXPECT_NEAR(af->alphaf().boundaryField()[wallPatch][xFace], 0.7, 1e-14);
}


TEST(areaFractions, contactAngleWallsCorrectTheNormal)
{
    for (const scalar theta : {60.0, 90.0})
    {
        testCase tc("contactAngle");
        tc.box(16, 16, 1, vector(1, 1, 0.1), "empty");
        std::ostringstream os;
        os  << "dimensions [0 0 0 0 0 0 0];\ninternalField uniform 0;\n"
            << "boundaryField\n{\n    walls { type constantAlphaContactAngle;"
            << " theta0 " << theta << "; limit none; value uniform 0; }\n"
            << "    frontAndBack { type empty; }\n}\n";
        tc.write
        (
            "0/alpha.water",
            foamFile("volScalarField", "alpha.water", os.str())
        );
        fvMesh& mesh = tc.mesh();
        reconstructionFields fields(mesh);
        fields.alphaPtr.reset
        (
            new volScalarField
            (
                IOobject
                (
                    "alpha.water",
                    tc.runTime().timeName(),
                    mesh,
                    IOobject::MUST_READ
                ),
                mesh
            )
        );
        const vector n0(vector(0.2, 1, 0)/mag(vector(0.2, 1, 0)));
        fields.setPlane(point(0.5, 0.43, 0.05), n0);

        autoPtr<reconstructionSchemes> surf
        (
            fields.quietSelect("reconstructionScheme plicRDF;")
        );
        surf->reconstruct(true);

        const label patchi = mesh.boundaryMesh().findPatchID("walls");
        const fvPatch& wall = mesh.boundary()[patchi];
        const vectorField nf(wall.nf());
        const volVectorField& N = surf->normal();
        const volVectorField& X = surf->centre();
        label nCorrected = 0;
        forAll(wall, j)
        {
            const label celli = wall.faceCells()[j];
            const vector& Nb = N.boundaryField()[patchi][j];
            if (mag(Nb) == 0)
            {
                continue;
            }
            ++nCorrected;
            EXPECT_NEAR(mag(Nb), mag(N[celli]), 1e-12*mag(N[celli]));
            const scalar angle =
                180/constant::mathematical::pi
               *Foam::acos((Nb/mag(Nb)) & nf[j]);
            EXPECT_NEAR(angle, theta, 1e-8);

            // The boundary centre lies in the corrected plane through the
            // cell's interface centre
            EXPECT_NEAR
            (
                (X.boundaryField()[patchi][j] - X[celli]) & Nb,
                0,
                1e-12
            );
        }
        // The interface meets the two side walls
        EXPECT_EQ(nCorrected, 2) << theta;
    }
}


TEST(isoSurfaceScheme, interfaceOnlyAfterReconstructionAndListed)
{
    testCase tc("isoSurface");
    fvMesh& mesh = unitBoxMesh(tc, meshKind::hex, 8, true);
    reconstructionFields fields(mesh);
    volScalarField& alpha = fields.alpha();
    const volVectorField& C = mesh.C();
    forAll(alpha, celli)
    {
        alpha[celli] = (C[celli].x() > 0.5 && C[celli].y() > 0.5) ? 1 : 0;
    }
    alpha.correctBoundaryConditions();

    autoPtr<reconstructionSchemes> surf
    (
        fields.quietSelect("reconstructionScheme isoSurface; iso 0.6;")
    );
    EXPECT_EQ(surf->type(), "isoSurface");
    EXPECT_EQ(surf->interfaceLabels().size(), 0);
    EXPECT_EQ(gMax(mag(surf->normal().primitiveField())), 0);

    surf->reconstruct(true);

    // The full corner cell of the full quadrant has point values 0.25,
    // 0.5, 0.5 and 1: cut although its own alpha is 1
    const label corner = 4 + 8*4;
    ASSERT_EQ(alpha[corner], 1);
    EXPECT_TRUE(surf->interfaceCell()[corner]);
    EXPECT_GT(mag(surf->normal()[corner]), 0);

    label nFlagged = 0;
    forAll(alpha, celli)
    {
        if (surf->interfaceCell()[celli])
        {
            ++nFlagged;
            EXPECT_NE(surf->interfaceLabels().find(celli), -1);
        }
    }
    EXPECT_EQ(surf->interfaceLabels().size(), nFlagged);
    EXPECT_GT(nFlagged, 0);
}


// ************************************************************************* //
