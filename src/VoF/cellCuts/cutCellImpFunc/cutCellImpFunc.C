/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutCellImpFunc.H"
#include "cutFaceIso.H"
#include "triSurfaceTools.H"
#include "mergePoints.H"
#include "bitSet.H"
#include "SortableList.H"
#include "mathematicalConstants.H"

#include <cmath>

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

bool Foam::cutCellImpFunc::owned(const label facei) const
{
    return mesh_.faceOwner()[facei] == cellI_;
}


bool Foam::cutCellImpFunc::onSurface(const point& p) const
{
    return mag(func_.value(p)) <= 1e-10*lengthScale_;
}


void Foam::cutCellImpFunc::makeFreeSurface()
{
    if (interfaceSegments_.empty())
    {
        freeSurf_ = triSurface();
        return;
    }

    // Triangles from the projected mean of the interface points to every
    // boundary segment, out of the submerged part.  The segments' ends are
    // shared bit for bit, so merging equal points joins the triangles.
    pointField points(interfaceSegments_.size() + 1);
    points[0] = newtonMethod(average(interfaceSegments_));
    forAll(interfaceSegments_, i)
    {
        points[i + 1] = interfaceSegments_[i];
    }
    labelList pointMap;
    pointField merged;
    mergePoints(points, 0, false, pointMap, merged);

    DynamicList<labelledTri> triangles(interfaceSegments_.size()/2);
    for (label i = 1; i < points.size(); i += 2)
    {
        const label p = pointMap[i];
        const label q = pointMap[i + 1];
        if (p != q && p != pointMap[0] && q != pointMap[0])
        {
            triangles.append(labelledTri(pointMap[0], q, p, 0));
        }
    }

    freeSurf_ = triSurface(triangles, merged);
    for (label level = 0; level < nSurfaceLevels_; ++level)
    {
        refineFreeSurfaces(freeSurf_);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutCellImpFunc::cutCellImpFunc
(
    const fvMesh& mesh,
    scalarField& f,
    const velmora::implicitFunction& func,
    const label nFacePasses,
    const label nSurfaceLevels
)
:
    cutCell(mesh),
    f_(f),
    func_(func),
    cutFace_(mesh, f, func),
    nFacePasses_(nFacePasses),
    nSurfaceLevels_(nSurfaceLevels),
    polygons_(16),
    polygonAreas_(16),
    fullFaces_(16),
    interfaceSegments_(1000),
    freeSurf_()
{
    cutFaceIso::checkSize(mesh, f);
    const pointField& points = mesh.points();
    forAll(f_, pointi)
    {
        f_[pointi] = func_.value(points[pointi]);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::cutCellImpFunc::calcSubCell
(
    const label& celli,
    const scalar cutValue
)
{
    clearStorage();
    startCut(celli, cutValue);

    const labelList& cellFaces = mesh_.cells()[celli];
    const vectorField& Cf = mesh_.faceCentres();
    const vectorField& Sf = mesh_.faceAreas();

    // Per face of the cell: the sub-face polygon (empty unless cut) and its
    // area vector
    polygons_.setSize(cellFaces.size());
    polygonAreas_.setSize(cellFaces.size());

    bool fullySubmerged = !cellFaces.empty();
    bool empty = true;
    scalar areaRatio = 0;
    forAll(cellFaces, k)
    {
        const label facei = cellFaces[k];
        polygons_[k].clear();
        polygonAreas_[k] = Zero;

        const label status = cutFace_.calcSubFace(facei, cutValue);
        if (status == 0)
        {
            appendBoundingFace
            (
                cutFace_.subFaceCentre(),
                cutFace_.subFaceArea(),
                owned(facei)
            );
            appendEdges(cutFace_.surfaceSegments(), owned(facei));
            areaRatio += mag(cutFace_.subFaceArea())/mag(Sf[facei]);
            polygons_[k].append(cutFace_.subFacePoints());
            polygonAreas_[k] = cutFace_.subFaceArea();
            fullySubmerged = false;
            empty = false;
        }
        else if (status == -1)
        {
            appendBoundingFace(Cf[facei], Sf[facei], owned(facei));
            areaRatio += 1;
            fullFaces_.append(facei);
            empty = false;
        }
        else
        {
            fullySubmerged = false;
        }
    }

    if (fullySubmerged || empty)
    {
        return setUncut(fullySubmerged);
    }

    // Interface polygon through the crossing points, out of the sub-cell
    calcGeomDataCutFace(cutFaceEdges_, faceArea_, faceCentre_);
    if (faceArea_ == vector::zero)
    {
        return setUncut(areaRatio/cellFaces.size() > 0.5);
    }
    faceArea_ = -faceArea_;

    // Refine the cut faces' curved edges pass by pass
    DynamicList<point> surfacePoints;
    for (label pass = 0; pass < nFacePasses_; ++pass)
    {
        forAll(cellFaces, k)
        {
            DynamicList<point>& polygon = polygons_[k];
            if (polygon.size())
            {
                const scalar magArea = mag(polygonAreas_[k]);
                const vector n =
                    (magArea > 0) ? polygonAreas_[k]/magArea : polygonAreas_[k];
                polygon = refineCuttedFace(n, polygon, surfacePoints);
            }
        }
    }

    // Bounding faces: the fully submerged faces and the refined polygons,
    // and the interface's boundary segments
    cutFaceCentres_.clear();
    cutFaceAreas_.clear();
    interfaceSegments_.clear();
    for (const label facei : fullFaces_)
    {
        appendBoundingFace(Cf[facei], Sf[facei], owned(facei));
    }
    forAll(cellFaces, k)
    {
        const DynamicList<point>& polygon = polygons_[k];
        if (polygon.empty())
        {
            continue;
        }

        // Edges of the polygon along the surface bound the interface;
        // oriented with the face, they run round it into the sub-cell
        const bool own = owned(cellFaces[k]);
        forAll(polygon, m)
        {
            const point& p = polygon[m];
            const point& q = polygon[polygon.fcIndex(m)];
            if (onSurface(p) && onSurface(q))
            {
                interfaceSegments_.append(own ? p : q);
                interfaceSegments_.append(own ? q : p);
            }
        }

        // The polygon lies in the face's plane: a fan about its mean
        const point c = average(polygon);
        forAll(polygon, m)
        {
            const point& p = polygon[m];
            const point& q = polygon[polygon.fcIndex(m)];
            appendBoundingFace((p + q + c)/3, 0.5*((q - p)^(c - p)), own);
        }
    }

    makeFreeSurface();

    const pointField& surfPoints = freeSurf_.points();
    for (const labelledTri& tri : freeSurf_)
    {
        cutFaceCentres_.append(tri.centre(surfPoints));
        cutFaceAreas_.append(tri.areaNormal(surfPoints));
    }

    calcCellData(cutFaceCentres_, cutFaceAreas_, subCellCentre_, subCellVolume_);
    VOF_ = subCellVolume_/mesh_.cellVolumes()[celli];
    cellStatus_ = 0;
    return cellStatus_;
}


Foam::point Foam::cutCellImpFunc::bisection(point p0, point p1) const
{
    scalar f0 = func_.value(p0);
    const scalar f1 = func_.value(p1);
    if (f0*f1 > 0)
    {
        return point::uniform(1e15);
    }
    if (f0 == 0)
    {
        return p0;
    }
    if (f1 == 0)
    {
        return p1;
    }

    const scalar tol = 1e-15*max(mag(p1 - p0), lengthScale_);
    point m = p0;
    while (mag(p1 - p0) >= tol)
    {
        m = 0.5*(p0 + p1);
        const scalar fm = func_.value(m);
        if (fm == 0)
        {
            return m;
        }
        if (f0*fm < 0)
        {
            p1 = m;
        }
        else
        {
            p0 = m;
            f0 = fm;
        }
    }
    return m;
}


Foam::point Foam::cutCellImpFunc::newtonMethod(const point& p) const
{
    return newtonMethod(tensor::I, p);
}


Foam::point Foam::cutCellImpFunc::newtonMethod
(
    const tensor& T,
    const point& p
) const
{
    const scalar tol = 1e-15*lengthScale_;
    point x = p;
    if (mag(func_.value(x)) < tol)
    {
        return x;
    }
    for (label iter = 0; iter < 100; ++iter)
    {
        const vector d = T & func_.grad(x);
        const scalar magD = mag(d);
        if (magD == 0)
        {
            break;
        }
        const scalar v = func_.value(x);
        x -= v*d/magD;
        if (mag(v) < tol)
        {
            break;
        }
    }
    return x;
}


void Foam::cutCellImpFunc::getBase(const vector& n, vector& e1, vector& e2)
{
    vector axis(1, 0, 0);
    if (mag(n & axis) > 0.8)
    {
        axis = vector(0, 1, 0);
        if (mag(n & axis) > 0.8)
        {
            axis = vector(0, 0, 1);
        }
    }
    e1 = axis - (n & axis)*n;
    const scalar magE1 = mag(e1);
    e1 = (magE1 < 1e-150) ? vector(Zero) : e1/magE1;
    e2 = n ^ e1;
}


Foam::DynamicList<Foam::point> Foam::cutCellImpFunc::refineCuttedFace
(
    const vector& faceNormal,
    const UList<point>& polygon,
    DynamicList<point>& surfacePoints
) const
{
    const label n = polygon.size();
    const tensor T = tensor::I - sqr(faceNormal);

    DynamicList<point> refined(max(16, n + 3));
    surfacePoints.clear();
    forAll(polygon, i)
    {
        const point& p = polygon[i];
        const point& q = polygon[polygon.fcIndex(i)];
        refined.append(p);
        if (onSurface(p) && onSurface(q))
        {
            refined.append(newtonMethod(T, 0.5*(p + q)));
        }
    }
    for (const point& p : refined)
    {
        if (onSurface(p))
        {
            surfacePoints.append(p);
        }
    }
    return refined;
}


Foam::labelList Foam::cutCellImpFunc::sortInterfacePoints
(
    const UList<point>& points,
    vector normal
)
{
    normal /= mag(normal);
    vector e1;
    vector e2;
    getBase(normal, e1, e2);
    const tensor T = tensor::I - sqr(normal);
    const point c = average(points);

    SortableList<scalar> keys(points.size());
    forAll(points, i)
    {
        const vector d = points[i] - c;
        const scalar magD = mag(d);
        const vector r = (magD < 1e-150) ? vector(Zero) : d/magD;
        const vector u = T & r;
        const scalar a = e1 & u;
        keys[i] =
            ((e2 & u) < -1e-15)
          ? (a + 3)*constant::mathematical::pi/2
          : (1 - a)*constant::mathematical::pi/2;
    }
    keys.sort();
    return keys.indices();
}


Foam::triSurface Foam::cutCellImpFunc::refineFreeSurfaces
(
    triSurface& surf
) const
{
    const label nOld = surf.nPoints();
    surf = triSurfaceTools::redGreenRefine(surf, identity(surf.size()));

    // New points on the boundary stay on the straight edges of the cut
    // faces they came from, so that the sub-cell stays closed
    bitSet onBoundary(surf.points().size());
    for (const label pointi : surf.boundaryPoints())
    {
        onBoundary.set(surf.meshPoints()[pointi]);
    }

    pointField points(surf.points());
    for (label pointi = nOld; pointi < points.size(); ++pointi)
    {
        if (!onBoundary.test(pointi))
        {
            points[pointi] = newtonMethod(points[pointi]);
        }
    }
    surf.movePoints(points);
    return surf;
}


void Foam::cutCellImpFunc::clearStorage()
{
    cutCell::clearStorage();
    fullFaces_.clear();
    interfaceSegments_.clear();
    freeSurf_ = triSurface();
}


// ************************************************************************* //
