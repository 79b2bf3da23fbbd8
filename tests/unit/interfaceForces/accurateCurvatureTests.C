/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Pieces of the accurate curvature models: height-function columns
    (layers, finite-difference curvature, stream round trip, errors), IJK
    stencils on uniform hexahedra, the paraboloid curvature formula, the
    combine operation and the serial exchange of RDF, and zero curvature
    of a flat interface given exactly to RDF, fitParaboloid and
    heightFunction.  (Curved drops, parallel runs, input errors: the case
    tests curvatureModels, curvatureParallel, curvatureInputs.)

\*---------------------------------------------------------------------------*/

#include "forcesCase.H"
#include "fatalCheck.H"
#include "twoDimFDStencil.H"
#include "HFStencil.H"
#include "RDFCurvature.H"
#include "fitParaboloidCurvature.H"
#include "heightFunctionCurvature.H"
#include "zoneDistribute.H"
#include "StringStream.H"
#include "PstreamBuffers.H"

using namespace Foam;
using unitTest::forcesCase;

namespace
{

// Stencil values with 1 where index component d equals 1, else 0
scalarList layerOfOnes(const direction d)
{
    scalarList values(27, Zero);
    for (label k = 0; k < 3; ++k)
    {
        for (label j = 0; j < 3; ++j)
        {
            for (label i = 0; i < 3; ++i)
            {
                const label ijk[3] = {i, j, k};
                values[i + 3*j + 9*k] = (ijk[d] == 1) ? 1 : 0;
            }
        }
    }
    return values;
}

scalarField values(std::initializer_list<scalar> list)
{
    scalarField f(label(list.size()));
    label i = 0;
    for (const scalar v : list)
    {
        f[i++] = v;
    }
    return f;
}

} // End anonymous namespace


TEST(heightFunctionColumn, curvatureOfHeights)
{
    struct row
    {
        bool twoDim;
        scalarField heights;
        scalar delta;
        scalar K;
    };
    const row table[] =
    {
        {true, values({2, 2.5, 2}), 1, 1},
        {true, values({2.5, 2, 2.5}), 1, -1},
        {true, values({3, 3, 3}), 0.1, 0},
        {false, scalarField(9, 2.0), 0.5, 0},
        // Symmetric bump in x and y: -(Hxx + Hyy) with Hxx = Hyy = -1/delta
        {false, values({1, 1.5, 1, 1.5, 2, 1.5, 1, 1.5, 1}), 0.5, 4},
    };
    for (const row& r : table)
    {
        const twoDimFDStencil column(r.twoDim, r.heights, 0, 7);
        EXPECT_NEAR(column.calcCurvature(r.delta), r.K, 1e-14)
            << "heights of size " << r.heights.size() << ", K " << r.K;
    }
}


TEST(heightFunctionColumn, layersAndNextCells)
{
    twoDimFDStencil alongX(false, 0, 0);
    EXPECT_DOUBLE_EQ(alongX.addColumnHeight(layerOfOnes(0)), 1);
    EXPECT_TRUE(alongX.heights() == scalarField(9, 1.0));

    twoDimFDStencil alongZ(false, 2, 0);
    EXPECT_DOUBLE_EQ(alongZ.addColumnHeight(layerOfOnes(0)), 1.0/3);
    scalarField expected(9, Zero);
    expected[1] = expected[4] = expected[7] = 1;
    EXPECT_TRUE(alongZ.heights() == expected);

    EXPECT_EQ(alongZ.nextCell(HFStencil::positive), labelVector(1, 1, 2));
    EXPECT_EQ(alongZ.nextCell(HFStencil::negative), labelVector(1, 1, 0));

    // Two-dimensional: the layer along J through the centre, as I runs
    twoDimFDStencil alongJ(true, 1, 0);
    scalarList values(9, Zero);
    values[3] = 0.25;
    values[4] = 0.5;
    values[5] = 1;
    EXPECT_DOUBLE_EQ(alongJ.addColumnHeight(values), 1.75/3);
    EXPECT_EQ(alongJ.heights()[2], 1);
    EXPECT_EQ(alongJ.nextCell(HFStencil::positive), labelVector(1, 2, 0));
}


TEST(heightFunctionColumn, binaryRoundTrip)
{
    twoDimFDStencil column(false, 2, 12345);
    column.addColumnHeight(layerOfOnes(2));
    column.heights()[3] = 0.123456789012345;
    column.end(HFStencil::positive) = {0.999, 4, 678};
    column.end(HFStencil::negative) = {1e-7, 2, -1};

    const List<twoDimFDStencil> columns(2, column);
    List<List<twoDimFDStencil>> back(2);

    // Binary, as between processors (here to this one itself)
    PstreamBuffers pBufs
    (
        Pstream::commsTypes::nonBlocking,
        UPstream::msgType(),
        UPstream::worldComm,
        IOstream::BINARY
    );
    {
        UOPstream os(Pstream::myProcNo(), pBufs);
        os  << columns;
    }
    pBufs.finishedSends();
    {
        UIPstream is(Pstream::myProcNo(), pBufs);
        is  >> back[0];
    }

    // ASCII, items separated by spaces
    OStringStream os;
    os.precision(17);
    os  << columns;
    IStringStream is(os.str());
    is  >> back[1];

    for (const List<twoDimFDStencil>& read : back)
    {
        ASSERT_EQ(read.size(), 2);
        for (const twoDimFDStencil& b : read)
        {
            EXPECT_TRUE(b == column);
            EXPECT_EQ(b.cellLabel(), 12345);
            for (const auto o : {HFStencil::positive, HFStencil::negative})
            {
                EXPECT_EQ(b.end(o).endAlpha, column.end(o).endAlpha);
                EXPECT_EQ(b.end(o).layerCount, column.end(o).layerCount);
                EXPECT_EQ(b.end(o).nextLabel, column.end(o).nextLabel);
            }
        }
    }
}


TEST(heightFunctionColumn, errors)
{
    EXPECT_FATAL
    (
        twoDimFDStencil(true, 2, 0),
        "the problem is two dimensional,direction has to be between 0 or 1"
    );
    twoDimFDStencil column(false, 0, 0);
    EXPECT_FATAL
    (
        column.addColumnHeight(scalarList(5, Zero)),
        "stencil size should be 9 for the 2D case or 27 for the 3D case",
        "5"
    );
    const twoDimFDStencil odd(false, scalarField(4, Zero), 0, 0);
    EXPECT_FATAL
    (
        odd.calcCurvature(1),
        "size should be 3 for the 2D case or 9 for the 3D case"
    );
}


TEST(heightFunctionStencil, uniformHexahedra)
{
    // 3-D: 5^3 cells, x fastest
    {
        forcesCase fc("hfStencil3D", 5, 5, 5, vector(1, 1, 1), "patch");
        HFStencil stencil(fc.mesh(), 0.001);
        stencil.updateStencil(boolList(fc.mesh().nCells(), true));

        const label centre = 2 + 5*2 + 25*2;
        ASSERT_TRUE(stencil.isCuboid_[centre]);
        const labelList& s = stencil.cellStencils_[centre];
        ASSERT_EQ(s.size(), 27);
        EXPECT_EQ(s[13], centre);
        EXPECT_EQ(s[14], centre + 1);
        EXPECT_EQ(s[4], centre - 25);
        EXPECT_EQ
        (
            stencil.getCellLabel(centre, labelVector(1, 2, 1)),
            centre + 5
        );

        label nCuboid = 0;
        forAll(stencil.isCuboid_, celli)
        {
            nCuboid += stencil.isCuboid_[celli];
        }
        EXPECT_EQ(nCuboid, 27) << "only cells off the boundary";
        EXPECT_FALSE(stencil.isCuboid_[0]);
        EXPECT_EQ(stencil.getCellLabel(0, labelVector(1, 1, 1)), -1);
    }
    // 2-D in x-y (z empty): I along x, J along y
    {
        forcesCase fc("hfStencil2D", 5, 5, 1, vector(1, 1, 0.2));
        HFStencil stencil(fc.mesh(), 0.001);
        EXPECT_TRUE(stencil.twoDim_);
        stencil.updateStencil(boolList(fc.mesh().nCells(), true));

        const label centre = 2 + 5*2;
        const labelList& s = stencil.cellStencils_[centre];
        ASSERT_EQ(s.size(), 9);
        EXPECT_EQ(s[4], centre);
        EXPECT_EQ(s[7], centre + 5);
        EXPECT_EQ(s[5], centre + 1);
        EXPECT_EQ(stencil.getCellLabel(centre, labelVector(1, 1, 1)), -1);
    }
}


TEST(curvatureFormulas, paraboloidAndAppend)
{
    using surfaceTensionForceModels::fitParaboloid;
    EXPECT_DOUBLE_EQ
    (
        fitParaboloid::calcCurvature(values({0, 0, 1, 1, 0})),
        4
    );
    EXPECT_DOUBLE_EQ(fitParaboloid::calcCurvature(values({1, 0})), 0);
    EXPECT_DOUBLE_EQ(fitParaboloid::calcCurvature(values({0, 1})), 2);

    const surfaceTensionForceModels::RDF::appendOp<label> append;
    labelList x({1, 2});
    append(x, labelList());
    EXPECT_TRUE(x == labelList({1, 2}));
    labelList empty;
    append(empty, labelList({3}));
    EXPECT_TRUE(empty == labelList({3}));
    append(x, labelList({2, 5}));
    EXPECT_TRUE(x == labelList({1, 2, 2, 5}));
}


// A flat interface z = 0.45 given exactly (area vectors into the liquid
// below, centres on the plane): zero curvature everywhere for the three
// models; RDF's serial exchange leaves its lists as they are
TEST(accurateCurvature, flatInterfaceGivesZero)
{
    for (const word model : {"RDF", "fitParaboloid", "heightFunction"})
    {
        forcesCase fc
        (
            "flat" + model, 8, 8, 8, vector(1, 1, 1), "patch"
        );
        const scalar z0 = 0.45;
        const scalar dx = 0.125;
        surfaceForces& forces = fc.build
        (
            unitTest::forcesDict(model),
            [&](const vector& x)
            {
                return min(max((z0 - (x.z() - 0.5*dx))/dx, 0.0), 1.0);
            }
        );
        const fvMesh& mesh = fc.mesh();

        unitTest::interfaceFields given(mesh);
        volVectorField& normal = given.normal;
        volVectorField& centre = given.centre;
        boolList interfaceCell(mesh.nCells(), false);
        label nInterface = 0;
        forAll(normal, celli)
        {
            const point& C = mesh.C()[celli];
            if (mag(C.z() - z0) < 0.5*dx)
            {
                normal[celli] = vector(0, 0, -dx*dx);
                centre[celli] = point(C.x(), C.y(), z0);
                interfaceCell[celli] = true;
                ++nInterface;
            }
        }
        ASSERT_EQ(nInterface, 64);

        surfaceTensionForceModel& stm = forces.surfaceTensionModel();
        if (model == "RDF")
        {
            auto& rdf = refCast<surfaceTensionForceModels::RDF>(stm);
            EXPECT_EQ(rdf.closestDistToSurface(point::zero), -1);
            rdf.correctFrom(interfaceCell, normal, centre);
            EXPECT_EQ(rdf.interfaceCentres().size(), 64);
            EXPECT_TRUE
            (
                rdf.getNeibourProcs
                (
                    reconstructedDistanceFunction::New(mesh).nextToInterface()
                ).empty()
            );
            const point p(0.31, 0.52, 0.7);
            EXPECT_NEAR(rdf.distanceToSurfacePlane(p), -(p.z() - z0), 1e-14);
            EXPECT_EQ(rdf.closestDistToSurface(point(0.07, 0.07, 0.4)), 0);
        }
        else if (model == "fitParaboloid")
        {
            refCast<surfaceTensionForceModels::fitParaboloid>(stm)
                .correctFrom(interfaceCell, normal, centre);
        }
        else
        {
            refCast<surfaceTensionForceModels::heightFunction>(stm)
                .correctFrom(interfaceCell, normal, centre);
        }

        EXPECT_LT(gMax(mag(stm.K().primitiveField())()), 1e-9) << model;
        EXPECT_LT(gMax(mag(stm.Kf().primitiveField())()), 1e-9) << model;
    }
}


// ************************************************************************* //
