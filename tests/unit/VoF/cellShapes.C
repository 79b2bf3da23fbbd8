/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cellShapes.H"
#include "wallPolyPatch.H"
#include "mathematicalConstants.H"

// * * * * * * * * * * * * * * * Free Functions  * * * * * * * * * * * * * * //

Foam::unitTest::polyhedron
Foam::unitTest::polyhedron::scaled(const scalar s) const
{
    polyhedron copy(*this);
    copy.points *= s;
    return copy;
}


Foam::unitTest::polyhedron Foam::unitTest::hexahedron
(
    const word& name,
    const UList<point>& p,
    bool planar
)
{
    polyhedron h;
    h.name = name;
    h.points = pointField(p);
    h.faces =
    {
        face({0, 3, 2, 1}), face({4, 5, 6, 7}), face({0, 4, 7, 3}),
        face({1, 2, 6, 5}), face({0, 1, 5, 4}), face({3, 7, 6, 2})
    };
    h.planarFaces = planar;
    return h;
}


Foam::unitTest::polyhedron Foam::unitTest::prism
(
    const word& name,
    const UList<point>& base,
    const vector& h
)
{
    const label n = base.size();
    polyhedron p;
    p.name = name;
    p.points.setSize(2*n);
    p.faces.setSize(n + 2);
    face bottom(n);
    face top(n);
    for (label i = 0; i < n; ++i)
    {
        const label j = (i + 1) % n;
        p.points[i] = base[i];
        p.points[n + i] = base[i] + h;
        bottom[i] = n - 1 - i;
        top[i] = n + i;
        p.faces[i] = face({i, j, n + j, n + i});
    }
    p.faces[n] = bottom;
    p.faces[n + 1] = top;
    p.planarFaces = true;
    return p;
}


Foam::unitTest::polyhedron Foam::unitTest::dualCell()
{
    const scalar deg = constant::mathematical::pi/180;
    const scalar angles[6] = {0, 55, 100, 165, 235, 295};
    const scalar radii[6] = {1.2, 0.4, 1.1, 0.35, 1.25, 0.45};

    List<point> fan(6);
    forAll(fan, k)
    {
        fan[k] = radii[k]*point(cos(angles[k]*deg), sin(angles[k]*deg), 0);
    }

    // Edge midpoint, triangle centroid, next edge midpoint, ...
    List<point> polygon(12);
    forAll(fan, k)
    {
        polygon[2*k] = 0.5*fan[k];
        polygon[2*k + 1] = (fan[k] + fan[(k + 1) % 6])/3;
    }
    return prism("dualCell", polygon, vector(0.1, -0.05, 0.6));
}


Foam::List<Foam::unitTest::polyhedron> Foam::unitTest::cellShapes()
{
    List<polyhedron> shapes;

    // Unit cube and stretched box
    const List<point> unit =
    {
        {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}
    };
    shapes.append(hexahedron("cube", unit, true));
    List<point> box(unit);
    for (point& p : box)
    {
        p = cmptMultiply(p, vector(2, 0.5, 0.1)) + vector(-0.3, 0.2, 0.1);
    }
    shapes.append(hexahedron("stretchedBox", box, true));

    // Tetrahedron
    {
        polyhedron t;
        t.name = "tetrahedron";
        t.points =
            pointField({{0, 0, 0}, {1, 0, 0}, {0.2, 0.9, 0}, {0.3, 0.2, 0.8}});
        t.faces =
        {
            face({0, 2, 1}), face({0, 1, 3}), face({1, 2, 3}), face({0, 3, 2})
        };
        t.planarFaces = true;
        shapes.append(t);
    }

    // Oblique triangular prism
    shapes.append
    (
        prism
        (
            "prism",
            List<point>({{0, 0, 0}, {1, 0, 0}, {0.3, 0.8, 0}}),
            vector(0.1, 0.1, 1)
        )
    );

    // Pyramid with an off-centre apex
    {
        polyhedron p;
        p.name = "pyramid";
        p.points = pointField
        (
            {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.4, 0.6, 0.9}}
        );
        p.faces =
        {
            face({0, 3, 2, 1}), face({0, 1, 4}), face({1, 2, 4}),
            face({2, 3, 4}), face({3, 0, 4})
        };
        p.planarFaces = true;
        shapes.append(p);
    }

    // Hexahedron with planar faces: a pyramid cut by a tilted plane
    {
        const point apex(0.4, 0.3, 2.5);
        List<point> p(8);
        for (label i = 0; i < 4; ++i)
        {
            p[i] = unit[i];
            // Point of the line from p[i] to the apex on z = 1 + 0.2x - 0.1y
            const vector d = apex - p[i];
            const scalar s =
                (1 + 0.2*p[i].x() - 0.1*p[i].y() - p[i].z())
               /(d.z() - 0.2*d.x() + 0.1*d.y());
            p[i + 4] = p[i] + s*d;
        }
        shapes.append(hexahedron("planarHexahedron", p, true));
    }

    // Hexahedron with warped faces
    {
        List<point> p(unit);
        const vector shifts[8] =
        {
            {0.1, -0.05, 0.08}, {-0.12, 0.07, -0.04}, {0.05, 0.1, 0.12},
            {-0.08, -0.1, 0.03}, {0.07, 0.04, -0.11}, {-0.03, -0.09, 0.06},
            {0.11, -0.06, -0.07}, {-0.1, 0.12, 0.09}
        };
        forAll(p, i)
        {
            p[i] += shifts[i];
        }
        shapes.append(hexahedron("warpedHexahedron", p, false));
    }

    shapes.append(dualCell());
    return shapes;
}


void Foam::unitTest::exactVolumeAndCentre
(
    const polyhedron& shape,
    scalar& V,
    point& C
)
{
    const point apex = shape.points[0];
    V = 0;
    vector moment = Zero;
    for (const face& f : shape.faces)
    {
        const point& p0 = shape.points[f[0]];
        for (label i = 1; i + 1 < f.size(); ++i)
        {
            const point& p1 = shape.points[f[i]];
            const point& p2 = shape.points[f[i + 1]];
            const scalar v = ((p0 - apex) & ((p1 - apex) ^ (p2 - apex)))/6;
            V += v;
            moment += v*(apex + p0 + p1 + p2)/4;
        }
    }
    C = moment/V;
}


Foam::vector Foam::unitTest::randomUnitVector(std::mt19937_64& gen)
{
    std::normal_distribution<double> normal(0, 1);
    vector n;
    do
    {
        n = vector(normal(gen), normal(gen), normal(gen));
    } while (mag(n) < 1e-3);
    return n/mag(n);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::unitTest::singleCellCase::singleCellCase(const polyhedron& shape)
:
    case_(shape.name)
{
    const label nFaces = shape.faces.size();
    mesh_.reset
    (
        new fvMesh
        (
            IOobject
            (
                fvMesh::defaultRegion,
                case_.runTime().timeName(),
                case_.runTime(),
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            pointField(shape.points),
            faceList(shape.faces),
            labelList(nFaces, 0),
            labelList()
        )
    );

    List<polyPatch*> patches(1);
    patches[0] = new wallPolyPatch
    (
        "walls",
        nFaces,
        0,
        0,
        mesh_->boundaryMesh(),
        wallPolyPatch::typeName
    );
    mesh_->addFvPatches(patches);
}


// ************************************************************************* //
