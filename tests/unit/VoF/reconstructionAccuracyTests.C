/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Accuracy of the reconstruction schemes: planes reproduced from their
    exact fractions on hexahedral, perturbed hexahedral, tetrahedral and
    polyhedral meshes (3-D and 2-D), the fractions mapped back from the
    planes; circles and spheres at three resolutions with the observed
    orders of the normal and position errors.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "reconstructionCase.H"
#include <map>

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- A mesh of the plane table
struct planeMesh
{
    meshKind kind;
    bool twoD;
    label n;
};

std::string caseName(const planeMesh& m)
{
    return kindName(m.kind) + (m.twoD ? " 2-D" : " 3-D");
}

const std::vector<planeMesh> planeMeshes
{
    {meshKind::hex, false, 8},
    {meshKind::perturbed, false, 8},
    {meshKind::tet, false, 6},
    {meshKind::poly, false, 6},
    {meshKind::hex, true, 16},
    {meshKind::perturbed, true, 16}
};

//- Mean cell size
scalar cellSize(const fvMesh& mesh)
{
    const scalar V = gAverage(mesh.V());
    return mesh.nSolutionD() == 3
        ? Foam::cbrt(V)
        : Foam::sqrt(V/(mesh.bounds().span().z()));
}


} // End anonymous namespace


TEST(reconstructionAccuracy, planesReproducedAndMappedBack)
{
    const point p(0.47, 0.52, 0.43);

    for (const planeMesh& m : planeMeshes)
    {
        testCase tc("reconPlane");
        fvMesh& mesh = unitBoxMesh(tc, m.kind, m.n, m.twoD);
        const scalar h = cellSize(mesh);
        reconstructionFields fields(mesh);

        const vector n0(m.twoD ? vector(0.3, 1, 0) : vector(0.3, 1, -0.45));
        const vector nHat(n0/mag(n0));
        fields.setPlane(p, nHat);
        const scalarField alpha0(fields.alpha().primitiveField());
        const scalar V0 = gSum(mesh.V()*alpha0);

        for (const word scheme : {"plicRDF", "gradAlpha", "isoAlpha"})
        {
            autoPtr<reconstructionSchemes> surf
            (
                fields.quietSelect
                (
                    "reconstructionScheme " + scheme + ";"
                    " iterations 30; tol 1e-14; relTol 1e-14;"
                )
            );
            surf->reconstruct(true);

            const interfaceErrors e = errorsOf
            (
                surf(),
                [&](const point&) { return nHat; },
                [&](const point& x) { return (x - p) & nHat; },
                h
            );
            Info<< caseName(m) << ' ' << scheme << ": " << e.nCells
                << " cells, angle max " << e.maxAngle << " mean "
                << e.meanAngle << ", position/h max " << e.maxPosition
                << " mean " << e.meanPosition << endl;

            EXPECT_GT(e.nCells, m.n) << caseName(m) << ' ' << scheme;
            if (scheme == "plicRDF")
            {
                EXPECT_LT(e.maxAngle, 1e-5) << caseName(m);
                EXPECT_LT(e.maxPosition, 1e-5) << caseName(m);
            }

            // Fractions back from the planes: unchanged, volume kept
            if (scheme != "isoAlpha")
            {
                surf->mapAlphaField();
                const scalarField& alpha = fields.alpha().primitiveField();
                EXPECT_LT(gMax(mag(alpha - alpha0)), 1e-8)
                    << caseName(m) << ' ' << scheme;
                // ... to the search tolerance in every interface cell
                scalar Vsurf = 0;
                for (const label celli : surf->interfaceLabels())
                {
                    Vsurf += mesh.V()[celli];
                }
                EXPECT_NEAR
                (
                    gSum(mesh.V()*alpha),
                    V0,
                    1e-8*returnReduce(Vsurf, sumOp<scalar>())
                );
                EXPECT_EQ
                (
                    gMax(mag(fields.alpha().oldTime().primitiveField() - alpha)),
                    0
                );
                fields.alpha().primitiveFieldRef() = alpha0;
            }
        }
    }
}


TEST(reconstructionAccuracy, gradientNormalsExactForMeshAlignedPlanes)
{
    for (const bool twoD : {false, true})
    {
        testCase tc("reconAligned");
        fvMesh& mesh = unitBoxMesh(tc, meshKind::hex, 8, twoD);
        reconstructionFields fields(mesh);
        for (const vector& n : {vector(0, 1, 0), vector(-1, 0, 0)})
        {
            const point p(0.41, 0.38, 0.5);
            fields.setPlane(p, n);
            autoPtr<reconstructionSchemes> surf
            (
                fields.quietSelect("reconstructionScheme gradAlpha;")
            );
            const interfaceErrors e = errorsOf
            (
                surf(),
                [&](const point&) { return n; },
                [&](const point& x) { return (x - p) & n; },
                0.125
            );
            EXPECT_EQ(e.nCells, twoD ? 8 : 64);
            EXPECT_LT(e.maxAngle, 1e-12);
            EXPECT_LT(e.maxPosition, 1e-8);
        }
    }
}


TEST(reconstructionAccuracy, circleAndSphereConvergence)
{
    // Mean normal angle and mean distance of the interface centres from the
    // exact surface, at three resolutions; observed orders between them
    struct shapeCase
    {
        std::string name;
        bool twoD;
        std::vector<label> n;
    };
    const point c(0.5, 0.5, 0.5);
    const scalar R = 0.3;

    const std::vector<word> schemes{"plicRDF", "gradAlpha", "isoAlpha"};

    for
    (
        const shapeCase& sc :
        {
            shapeCase{"circle", true, {16, 32, 64}},
            shapeCase{"sphere", false, {8, 16, 32}}
        }
    )
    {
        std::map<word, std::vector<interfaceErrors>> errors;
        for (const label n : sc.n)
        {
            testCase tc("reconSphere");
            fvMesh& mesh = unitBoxMesh(tc, meshKind::hex, n, sc.twoD);
            reconstructionFields fields(mesh);
            const point cz(c.x(), c.y(), sc.twoD ? 0.05 : c.z());
            if (sc.twoD)
            {
                fields.setShape(cylinderFunction(cz, R));
            }
            else
            {
                fields.setShape(velmora::sphereImplicitFunction(cz, R));
            }
            const auto axisOffset = [&](const point& x)
            {
                vector d(x - cz);
                if (sc.twoD)
                {
                    d.z() = 0;
                }
                return d;
            };

            for (const word& scheme : schemes)
            {
                autoPtr<reconstructionSchemes> surf
                (
                    fields.quietSelect
                    (
                        "reconstructionScheme " + scheme + ";"
                    )
                );
                surf->reconstruct(true);
                errors[scheme].push_back
                (
                    errorsOf
                    (
                        surf(),
                        [&](const point& x)
                        {
                            return vector(-axisOffset(x)/mag(axisOffset(x)));
                        },
                        [&](const point& x) { return mag(axisOffset(x)) - R; },
                        1
                    )
                );
            }
        }

        // Orders of the area-weighted mean angle and the mean position
        for (const word& scheme : schemes)
        {
            const std::vector<interfaceErrors>& e = errors[scheme];
            for (size_t i = 0; i < e.size(); ++i)
            {
                Info<< sc.name << ' ' << scheme << " n " << sc.n[i]
                    << ": angle mean " << e[i].meanAngle << " area-weighted "
                    << e[i].areaAngle << " max " << e[i].maxAngle
                    << ", position mean " << e[i].meanPosition << " max "
                    << e[i].maxPosition;
                if (i > 0)
                {
                    const scalar r = Foam::log(scalar(sc.n[i])/sc.n[i - 1]);
                    const scalar angleOrder =
                        Foam::log(e[i - 1].areaAngle/e[i].areaAngle)/r;
                    const scalar positionOrder =
                        Foam::log(e[i - 1].meanPosition/e[i].meanPosition)/r;
                    Info<< ", orders " << angleOrder << ' ' << positionOrder;

                    // The interface centres converge at second order
                    EXPECT_GT(positionOrder, 1.4) << sc.name << ' ' << scheme;
                }
                Info<< endl;
            }
        }

        // Distance-function normals converge and beat the gradient normals,
        // which do not converge (least squares of a sharp fraction field)
        const std::vector<interfaceErrors>& rdf = errors["plicRDF"];
        const std::vector<interfaceErrors>& grad = errors["gradAlpha"];
        EXPECT_LT(rdf.back().areaAngle, 0.6*rdf.front().areaAngle) << sc.name;
        for (size_t i = 0; i < rdf.size(); ++i)
        {
            EXPECT_LT(rdf[i].areaAngle, grad[i].areaAngle) << sc.name;
            EXPECT_LT(grad[i].areaAngle, 0.1) << sc.name;
        }
        EXPECT_LT(rdf.back().areaAngle, 0.25*grad.back().areaAngle) << sc.name;
    }
}


// ************************************************************************* //
