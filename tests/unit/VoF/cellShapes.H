/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Single cells for the cutting tests: a table of polyhedra (cube,
    stretched box, tetrahedron, prism, pyramid, a hexahedron with planar
    faces that is no parallelepiped, a hexahedron with warped faces and a
    non-convex median-dual cell), their exact volume and centroid, random
    planes, and a one-cell mesh of a polyhedron in a temporary case.

\*---------------------------------------------------------------------------*/

#ifndef velmoraCellShapes_H
#define velmoraCellShapes_H

#include "testCase.H"
#include "fatalCheck.H"
#include "foamPrinters.H"
#include "faceList.H"

#include <random>

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace unitTest
{

//- A polyhedron whose face area vectors point outwards
struct polyhedron
{
    word name;
    pointField points;
    faceList faces;

    //- Whether the faces are planar (exact volume and centroid then)
    bool planarFaces;

    //- Copy with the points scaled by s about the origin
    polyhedron scaled(const scalar s) const;
};

//- Hexahedron from 8 points in blockMesh order
polyhedron hexahedron(const word& name, const UList<point>& p, bool planar);

//- Prism: a counter-clockwise polygon in the x-y plane extruded by h
polyhedron prism(const word& name, const UList<point>& base, const vector& h);

//- The shapes of the cutting tests
List<polyhedron> cellShapes();

//- The non-convex median-dual cell: the control volume about one vertex of
//  an irregular triangle fan (triangle centroids and edge midpoints),
//  extruded as a polyDualMesh cell of a one-layer mesh is
polyhedron dualCell();

//- Exact volume and centroid of a polyhedron with planar faces: signed
//  tetrahedra of each face's fan with a common apex
void exactVolumeAndCentre(const polyhedron& shape, scalar& V, point& C);

//- Random unit vector from a generator
vector randomUnitVector(std::mt19937_64& gen);


/*---------------------------------------------------------------------------*\
                       Class singleCellCase Declaration
\*---------------------------------------------------------------------------*/

//- One-cell mesh of a polyhedron (all faces in the wall patch "walls") in a
//  temporary case of its own
class singleCellCase
{
    // Private data

        testCase case_;

        autoPtr<fvMesh> mesh_;


public:

    explicit singleCellCase(const polyhedron& shape);

    const fvMesh& mesh() const
    {
        return *mesh_;
    }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace unitTest
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
