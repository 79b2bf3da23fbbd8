/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Small meshes for the VoF unit tests: a box periodic in x and y (cyclic
    patches, walls at z = 0 and z = L), a random displacement of the
    points that lie on no boundary face (the mesh is moved in memory), and
    the perturbed 3-D and the 2-D box that table tests run on.

\*---------------------------------------------------------------------------*/

#ifndef velmoraVofTestMeshes_H
#define velmoraVofTestMeshes_H

#include "testCase.H"
#include "foamPrinters.H"
#include "Random.H"
#include "volFields.H"
#include "boolList.H"

#include <sstream>
#include <string>
#include <vector>

namespace Foam
{
namespace unitTest
{

//- blockMesh of n cells over [0, L], cyclic in x ("left"/"right") and y
//  ("front"/"back"), walls "bottom" and "top"
inline void periodicBox
(
    testCase& tc,
    const label nx,
    const label ny,
    const label nz,
    const vector& L
)
{
    std::ostringstream os;
    os.precision(17);
    os  << "scale 1;\nvertices ((0 0 0) (" << L.x() << " 0 0) ("
        << L.x() << ' ' << L.y() << " 0) (0 " << L.y() << " 0)\n"
        << " (0 0 " << L.z() << ") (" << L.x() << " 0 " << L.z() << ") ("
        << L.x() << ' ' << L.y() << ' ' << L.z() << ") (0 " << L.y() << ' '
        << L.z() << "));\n"
        << "blocks (hex (0 1 2 3 4 5 6 7) (" << nx << ' ' << ny << ' ' << nz
        << ") simpleGrading (1 1 1));\nedges ();\nboundary\n(\n"
        << " left { type cyclic; neighbourPatch right; faces ((0 4 7 3)); }\n"
        << " right { type cyclic; neighbourPatch left; faces ((1 2 6 5)); }\n"
        << " front { type cyclic; neighbourPatch back; faces ((0 1 5 4)); }\n"
        << " back { type cyclic; neighbourPatch front; faces ((3 7 6 2)); }\n"
        << " bottom { type wall; faces ((0 3 2 1)); }\n"
        << " top { type wall; faces ((4 5 6 7)); }\n);\n";
    tc.blockMesh(os.str());
}


//- Move every point on no boundary face by up to amplitude times the
//  smallest cell size in each direction (seeded, reproducible)
inline void perturbInterior
(
    fvMesh& mesh,
    const scalar amplitude,
    const label seed = 31
)
{
    boolList onBoundary(mesh.nPoints(), false);
    for
    (
        label facei = mesh.nInternalFaces();
        facei < mesh.nFaces();
        ++facei
    )
    {
        for (const label pointi : mesh.faces()[facei])
        {
            onBoundary[pointi] = true;
        }
    }

    const scalar h = Foam::cbrt(gMin(mesh.V()));
    Random rnd(seed);
    pointField newPoints(mesh.points());
    forAll(newPoints, pointi)
    {
        if (!onBoundary[pointi])
        {
            newPoints[pointi] +=
                amplitude*h*(2*rnd.sample01<vector>() - vector::one);
        }
    }
    mesh.movePoints(newPoints);
}

//- A mesh of the table cases of several tests
struct boxCase
{
    std::string name;
    label nz;
    word zType;
};


//- A perturbed 3-D box of nz layers and a 2-D box (z empty)
inline std::vector<boxCase> boxCases(const label nz)
{
    return {{"perturbed 3-D", nz, "patch"}, {"2-D", 1, "empty"}};
}


//- The mesh of a box case over the unit square, nx by ny cells (layers
//  0.15 thick in 3-D, interior points moved by up to a quarter cell)
inline fvMesh& boxMesh
(
    testCase& tc,
    const boxCase& c,
    const label nx,
    const label ny
)
{
    tc.box(nx, ny, c.nz, vector(1, 1, c.nz == 1 ? 0.1 : 0.15*c.nz), c.zType);
    fvMesh& mesh = tc.mesh();
    perturbInterior(mesh, 0.25);
    return mesh;
}

} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
