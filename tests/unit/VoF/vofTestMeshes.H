/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Small meshes for the VoF unit tests: a box periodic in x and y (cyclic
    patches, walls at z = 0 and z = L), and a random displacement of the
    points that lie on no boundary face (the mesh is moved in memory).

\*---------------------------------------------------------------------------*/

#ifndef velmoraVofTestMeshes_H
#define velmoraVofTestMeshes_H

#include "testCase.H"
#include "foamPrinters.H"
#include "Random.H"
#include "volFields.H"
#include "boolList.H"

#include <sstream>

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

} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
