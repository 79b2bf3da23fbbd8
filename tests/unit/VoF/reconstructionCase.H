/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Helpers of the reconstruction tests: meshes of the unit box (hexahedra,
    perturbed hexahedra, tetrahedra, polyhedra of a dual mesh; 2-D with one
    empty direction), a phase fraction with the exact fractions of a plane
    or a sphere, zero velocity and flux, and errors of a reconstructed
    interface against the exact plane or sphere.

\*---------------------------------------------------------------------------*/

#ifndef velmoraReconstructionCase_H
#define velmoraReconstructionCase_H

#include "gtest/gtest.h"
#include "testCase.H"
#include "vofTestMeshes.H"
#include "reconstructionSchemes.H"
#include "cutCellPLIC.H"
#include "cutCellImpFunc.H"
#include "sphereImplicitFunction.H"
#include "zeroGradientFvPatchFields.H"
#include "cellModel.H"
#include "polyMesh.H"
#include <sstream>
#include <string>

namespace Foam
{
namespace unitTest
{

//- Kinds of mesh of the unit box
enum class meshKind { hex, perturbed, tet, poly };

inline std::string kindName(const meshKind k)
{
    switch (k)
    {
        case meshKind::hex: return "hex";
        case meshKind::perturbed: return "perturbed hex";
        case meshKind::tet: return "tet";
        case meshKind::poly: return "polyhedral";
    }
    return "";
}


//- Tetrahedral mesh of n^3 cubes over the unit box, six tetrahedra per
//  cube around its main diagonal (conforming), all boundary faces in the
//  wall patch "walls"; written to the case
inline void tetBox(testCase& tc, const label n)
{
    tc.reset();
    Time& runTime = tc.runTime();

    pointField points((n + 1)*(n + 1)*(n + 1));
    auto pointIndex = [n](label i, label j, label k)
    {
        return i + (n + 1)*(j + (n + 1)*k);
    };
    for (label k = 0; k <= n; ++k)
    for (label j = 0; j <= n; ++j)
    for (label i = 0; i <= n; ++i)
    {
        points[pointIndex(i, j, k)] = vector(i, j, k)/scalar(n);
    }

    // Paths from corner 0 to corner 6 of the hexahedron (blockMesh order)
    const label tets[6][4] =
        {{0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6},
         {0, 7, 4, 6}, {0, 4, 5, 6}, {0, 5, 1, 6}};

    const cellModel& tet = cellModel::ref(cellModel::TET);
    cellShapeList shapes(6*n*n*n);
    label nShapes = 0;
    for (label k = 0; k < n; ++k)
    for (label j = 0; j < n; ++j)
    for (label i = 0; i < n; ++i)
    {
        const label hex[8] =
        {
            pointIndex(i, j, k), pointIndex(i + 1, j, k),
            pointIndex(i + 1, j + 1, k), pointIndex(i, j + 1, k),
            pointIndex(i, j, k + 1), pointIndex(i + 1, j, k + 1),
            pointIndex(i + 1, j + 1, k + 1), pointIndex(i, j + 1, k + 1)
        };
        for (const auto& t : tets)
        {
            labelList v({hex[t[0]], hex[t[1]], hex[t[2]], hex[t[3]]});
            const scalar vol =
                (points[v[1]] - points[v[0]])
              & ((points[v[2]] - points[v[0]]) ^ (points[v[3]] - points[v[0]]));
            if (vol < 0)
            {
                Swap(v[1], v[2]);
            }
            shapes[nShapes++] = cellShape(tet, v);
        }
    }

    polyMesh mesh
    (
        IOobject(polyMesh::defaultRegion, runTime.constant(), runTime),
        std::move(points),
        shapes,
        faceListList(),
        wordList(),
        wordList(),
        "walls",
        "wall",
        wordList()
    );
    mesh.removeFiles();
    mesh.write();
    tc.reset();
}


//- Move every point that lies on no boundary face other than the empty
//  ones of a 2-D mesh in x and y by up to amplitude times the cell size;
//  the displacement depends on x and y only, so the two points of an edge
//  across the empty direction move alike
inline void perturbInterior2D(fvMesh& mesh, const scalar amplitude)
{
    boolList onBoundary(mesh.nPoints(), false);
    for (const polyPatch& pp : mesh.boundaryMesh())
    {
        if (pp.type() == "empty")
        {
            continue;
        }
        for (const face& f : pp)
        {
            for (const label pointi : f)
            {
                onBoundary[pointi] = true;
            }
        }
    }

    const scalar h =
        Foam::sqrt(gMin(mesh.V())/mesh.bounds().span().z());
    pointField newPoints(mesh.points());
    forAll(newPoints, pointi)
    {
        if (!onBoundary[pointi])
        {
            const point& x = newPoints[pointi];
            const scalar a = Foam::sin(12.9898*x.x() + 78.233*x.y())*43758.5;
            const scalar b = Foam::sin(39.3468*x.x() + 11.135*x.y())*24634.6;
            newPoints[pointi] += amplitude*h*vector
            (
                2*(a - std::floor(a)) - 1,
                2*(b - std::floor(b)) - 1,
                0
            );
        }
    }
    mesh.movePoints(newPoints);
}


//- The mesh of a kind: n cells per side of the unit box; 2-D (n by n by
//  1, z empty, thickness 0.1) for hex and perturbed hex when twoD
inline fvMesh& unitBoxMesh
(
    testCase& tc,
    const meshKind kind,
    const label n,
    const bool twoD = false
)
{
    const label nz = twoD ? 1 : n;
    const vector L(1, 1, twoD ? 0.1 : 1);
    const word zType(twoD ? "empty" : "patch");

    switch (kind)
    {
        case meshKind::hex:
        {
            tc.box(n, n, nz, L, zType);
            return tc.mesh();
        }
        case meshKind::perturbed:
        {
            tc.box(n, n, nz, L, zType);
            if (twoD)
            {
                perturbInterior2D(tc.mesh(), 0.25);
            }
            else
            {
                perturbInterior(tc.mesh(), 0.25);
            }
            return tc.mesh();
        }
        case meshKind::tet:
        {
            tetBox(tc, n);
            return tc.mesh();
        }
        case meshKind::poly:
        {
            tc.box(n, n, nz, L, zType);
            if (runIn(tc.dir(), "polyDualMesh 80 -overwrite", "log.dual"))
            {
                FatalErrorInFunction
                    << "polyDualMesh failed in " << tc.dir()
                    << abort(FatalError);
            }
            tc.reset();
            return tc.mesh();
        }
    }
    return tc.mesh();
}


//- Circular cylinder along z of centre c and radius R: R - distance to
//  the axis, positive inside
class cylinderFunction
:
    public velmora::implicitFunction
{
    const point c_;
    const scalar R_;

public:

    cylinderFunction(const point& c, const scalar R)
    :
        c_(c),
        R_(R)
    {}

    vector radial(const point& p) const
    {
        return vector(p.x() - c_.x(), p.y() - c_.y(), 0);
    }

    virtual scalar value(const point& p) const
    {
        return R_ - mag(radial(p));
    }

    virtual vector grad(const point& p) const
    {
        const vector d(radial(p));
        return mag(d) > 0 ? vector(-d/mag(d)) : vector(Zero);
    }
};


//- Phase fraction, velocity and flux of a reconstruction test
struct reconstructionFields
{
    autoPtr<volScalarField> alphaPtr;
    autoPtr<volVectorField> UPtr;
    autoPtr<surfaceScalarField> phiPtr;

    //- Zero fields on the mesh; alpha with zero-gradient patches (the
    //  constraint types on constraint patches)
    explicit reconstructionFields
    (
        const fvMesh& mesh,
        const word& alphaName = "alpha.water"
    )
    {
        const polyBoundaryMesh& pbm = mesh.boundaryMesh();
        wordList types(pbm.size(), zeroGradientFvPatchScalarField::typeName);
        forAll(pbm, patchi)
        {
            if (polyPatch::constraintType(pbm[patchi].type()))
            {
                types[patchi] = pbm[patchi].type();
            }
        }
        alphaPtr.reset
        (
            new volScalarField
            (
                IOobject(alphaName, mesh.time().timeName(), mesh),
                mesh,
                dimensionedScalar(dimless, Zero),
                types
            )
        );
        UPtr.reset
        (
            new volVectorField
            (
                IOobject("U", mesh.time().timeName(), mesh),
                mesh,
                dimensionedVector(dimVelocity, Zero)
            )
        );
        phiPtr.reset
        (
            new surfaceScalarField
            (
                IOobject("phi", mesh.time().timeName(), mesh),
                mesh,
                dimensionedScalar(dimVolume/dimTime, Zero)
            )
        );
    }

    //- Exact fractions of the half space (x - p).n > 0
    void setPlane(const point& p, const vector& n)
    {
        const fvMesh& mesh = alpha().mesh();
        const vector nHat(n/mag(n));
        cutCellPLIC cutter(mesh);
        volScalarField& a = alpha();
        forAll(a, celli)
        {
            cutter.calcSubCell(celli, (p - mesh.C()[celli]) & nHat, nHat);
            a[celli] = cutter.VolumeOfFluid();
        }
        a.correctBoundaryConditions();
    }

    //- Fractions of the region where an implicit function is positive
    //  (refined cut of the curved surface)
    void setShape(const velmora::implicitFunction& shape)
    {
        const fvMesh& mesh = alpha().mesh();
        scalarField f(mesh.nPoints());
        cutCellImpFunc cutter(mesh, f, shape);
        volScalarField& a = alpha();
        forAll(a, celli)
        {
            scalar fMin = GREAT, fMax = -GREAT;
            for (const label pointi : mesh.cellPoints()[celli])
            {
                fMin = min(fMin, f[pointi]);
                fMax = max(fMax, f[pointi]);
            }
            if (fMin >= 0)
            {
                a[celli] = 1;
            }
            else if (fMax <= 0)
            {
                a[celli] = 0;
            }
            else
            {
                cutter.calcSubCell(celli, 0);
                a[celli] = cutter.VolumeOfFluid();
            }
        }
        a.correctBoundaryConditions();
    }

    volScalarField& alpha()
    {
        return *alphaPtr;
    }

    const volVectorField& U() const
    {
        return *UPtr;
    }

    const surfaceScalarField& phi() const
    {
        return *phiPtr;
    }

    //- A scheme selected from a solver entry
    autoPtr<reconstructionSchemes> select(const dictionary& dict)
    {
        return reconstructionSchemes::New(alpha(), phi(), U(), dict);
    }

    //- A scheme selected from a solver entry's text, its log swallowed
    autoPtr<reconstructionSchemes> quietSelect(const std::string& entries);
};


//- The solver entry of a phase fraction: the given entries
inline dictionary solverEntry(const std::string& entries)
{
    IStringStream is(entries);
    dictionary dict(is);
    dict.name() = "solvers::alpha.water";
    return dict;
}


inline autoPtr<reconstructionSchemes> reconstructionFields::quietSelect
(
    const std::string& entries
)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    autoPtr<reconstructionSchemes> surf(select(solverEntry(entries)));
    ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    return surf;
}


//- Largest and mean errors of an interface against an exact one
struct interfaceErrors
{
    scalar maxAngle = 0;
    scalar meanAngle = 0;
    scalar maxPosition = 0;
    scalar meanPosition = 0;
    scalar areaAngle = 0;
    label nCells = 0;
};


//- Errors of the normals (angle, radians) and centres (distance to the
//  exact surface, over the cell size) of every cell with a normal, given
//  the exact unit normal and signed distance at a point
template<class NormalFn, class DistanceFn>
interfaceErrors errorsOf
(
    const reconstructionSchemes& surf,
    const NormalFn& exactNormal,
    const DistanceFn& exactDistance,
    const scalar h
)
{
    interfaceErrors e;
    const volVectorField& N = surf.normal();
    const volVectorField& X = surf.centre();
    forAll(N, celli)
    {
        const scalar magN = mag(N[celli]);
        if (magN == 0)
        {
            continue;
        }
        const scalar c = (N[celli]/magN) & exactNormal(X[celli]);
        const scalar angle = Foam::acos(Foam::min(Foam::max(c, -1.0), 1.0));
        const scalar d = mag(exactDistance(X[celli]))/h;
        e.maxAngle = Foam::max(e.maxAngle, angle);
        e.maxPosition = Foam::max(e.maxPosition, d);
        e.meanAngle += angle;
        e.areaAngle += angle*magN;
        e.meanPosition += d;
        ++e.nCells;
    }
    scalar area = 0;
    forAll(N, celli)
    {
        area += mag(N[celli]);
    }
    if (area > 0)
    {
        e.areaAngle /= area;
    }
    if (e.nCells)
    {
        e.meanAngle /= e.nCells;
        e.meanPosition /= e.nCells;
    }
    return e;
}

} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
