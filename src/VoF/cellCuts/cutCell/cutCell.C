/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutCell.H"
#include "surfaceMoments.H"
#include "volFields.H"
#include "surfaceFields.H"

#include <algorithm>
#include <cmath>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

int Foam::cutCell::debug = 0;


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutCell::cutCell(const fvMesh& mesh)
:
    mesh_(mesh),
    cellI_(-1),
    cutValue_(0),
    cutFaceCentres_(16),
    cutFaceAreas_(16),
    cutFaceEdges_(16),
    facePoints_(16),
    faceCentre_(Zero),
    faceArea_(Zero),
    subCellCentre_(Zero),
    subCellVolume_(-10),
    VOF_(-10),
    cellStatus_(-1),
    lengthScale_
    (
        mesh.nCells() ? std::cbrt(average(mesh.cellVolumes())) : scalar(1)
    ),
    scratchPoints_(16),
    scratchAngles_(16),
    scratchOrder_(16)
{
    // Make the geometry now rather than inside the first cut
    mesh_.C();
    mesh_.V();
    mesh_.Cf();
    mesh_.magSf();
    clearStorage();
}


// * * * * * * * * * * * * * * Static Functions * * * * * * * * * * * * * * //

const Foam::DynamicList<Foam::point>* Foam::cutCell::firstPoints
(
    const UList<DynamicList<point>>& edges
)
{
    for (const DynamicList<point>& e : edges)
    {
        if (e.size())
        {
            return &e;
        }
    }
    return nullptr;
}


void Foam::cutCell::calcCellData
(
    const UList<point>& faceCentres,
    const UList<vector>& faceAreas,
    point& centre,
    scalar& volume
)
{
    centre = Zero;
    volume = 0;
    if (faceCentres.empty())
    {
        return;
    }

    point a = Zero;
    for (const point& c : faceCentres)
    {
        a += c;
    }
    a /= faceCentres.size();

    // Three times the signed volume of each pyramid (face, apex a) and its
    // centroid 3/4 f + 1/4 a
    scalar sumV = 0;
    vector sumVc = Zero;
    forAll(faceCentres, i)
    {
        const scalar v = (faceCentres[i] - a) & faceAreas[i];
        sumV += v;
        sumVc += v*(0.75*faceCentres[i] + 0.25*a);
    }

    centre = (mag(sumV) > 1e-300) ? sumVc/sumV : a;
    volume = sumV/3;
}


void Foam::cutCell::calcGeomDataCutFace
(
    const UList<DynamicList<point>>& edges,
    vector& area,
    point& centre,
    const vector* normal
)
{
    if (normal)
    {
        calcPlanarPolygon(edges, *normal, area, centre);
        return;
    }

    // Apex of the fan: the segments' midpoints weighted by their lengths,
    // which moves continuously as segments appear, vanish or split
    point apex = Zero;
    point mean = Zero;
    scalar length = 0;
    label nPoints = 0;
    for (const DynamicList<point>& e : edges)
    {
        for (label k = 0; k + 1 < e.size(); k += 2)
        {
            const scalar l = mag(e[k + 1] - e[k]);
            apex += (0.5*l)*(e[k] + e[k + 1]);
            mean += e[k] + e[k + 1];
            length += l;
            nPoints += 2;
        }
    }
    if (length > 0)
    {
        apex /= length;
    }
    else if (nPoints)
    {
        apex = mean/nPoints;
    }

    surfaceMoments moments(apex);
    for (const DynamicList<point>& e : edges)
    {
        for (label k = 0; k + 1 < e.size(); k += 2)
        {
            moments.add(e[k], e[k + 1], apex);
        }
    }

    area = moments.area();
    centre = moments.centre(true);
    if (magSqr(area) < 1e-300)
    {
        area = Zero;
    }
}


void Foam::cutCell::calcPlanarPolygon
(
    const UList<DynamicList<point>>& edges,
    const vector& normal,
    vector& area,
    point& centre
)
{
    // Fan from the first point; in the plane any apex will do, and the
    // signed areas along the normal weight the centroids
    const DynamicList<point>* first = firstPoints(edges);
    if (!first)
    {
        area = Zero;
        centre = Zero;
        return;
    }
    const point a = first->first();

    vector sumN = Zero;
    scalar sumW = 0;
    vector sumWc = Zero;
    for (const DynamicList<point>& e : edges)
    {
        for (label k = 0; k + 1 < e.size(); k += 2)
        {
            const vector u = e[k] - a;
            const vector v = e[k + 1] - a;
            const vector N = u^v;
            const scalar w = N & normal;
            sumN += N;
            sumW += w;
            sumWc += w*(u + v);
        }
    }

    if (magSqr(sumN) < 1e-300 || sumW == 0)
    {
        area = Zero;
        centre = a;
        return;
    }
    area = 0.5*sumN;
    centre = a + sumWc/(3*sumW);
}


void Foam::cutCell::calcIsoFacePointsFromEdges
(
    const vector& S,
    const point& c,
    const UList<DynamicList<point>>& edges,
    DynamicList<point>& facePoints,
    DynamicList<point>& scratchPoints,
    DynamicList<scalar>& scratchAngles,
    DynamicList<label>& scratchOrder
)
{
    const scalar magS = mag(S);
    if (magS == 0)
    {
        facePoints.clear();
        return;
    }

    // In-plane frame: x from the first point, y = z ^ x
    const vector z = (magS < 1e-150) ? vector(Zero) : S/magS;
    const DynamicList<point>* first = firstPoints(edges);
    if (!first)
    {
        facePoints.clear();
        return;
    }
    vector x = first->first() - c;
    x -= (x & z)*z;
    const scalar magX = mag(x);
    if (magX < 1e-150)
    {
        facePoints.clear();
        return;
    }
    x /= magX;
    vector y = z ^ x;
    const scalar magY = mag(y);
    if (magY < 1e-150)
    {
        facePoints.clear();
        return;
    }
    y /= magY;

    scratchPoints.clear();
    scratchAngles.clear();
    for (const DynamicList<point>& e : edges)
    {
        for (const point& p : e)
        {
            const vector d = p - c;
            scratchPoints.append(p);
            scratchAngles.append(std::atan2(d & y, d & x));
        }
    }

    scratchOrder.setSize(scratchPoints.size());
    forAll(scratchOrder, i)
    {
        scratchOrder[i] = i;
    }
    std::stable_sort
    (
        scratchOrder.begin(),
        scratchOrder.end(),
        [&](const label i, const label j)
        {
            return scratchAngles[i] < scratchAngles[j];
        }
    );

    // Drop points at the angle of their predecessor in sorted order
    facePoints.append(scratchPoints[scratchOrder[0]]);
    for (label k = 1; k < scratchOrder.size(); ++k)
    {
        if
        (
            mag(scratchAngles[scratchOrder[k]] - scratchAngles[scratchOrder[k-1]])
          > 1e-8
        )
        {
            facePoints.append(scratchPoints[scratchOrder[k]]);
        }
    }
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

void Foam::cutCell::startCut(const label celli, const scalar cutValue)
{
    clearStorage();
    cellI_ = celli;
    cutValue_ = cutValue;
    lengthScale_ = std::cbrt(mesh_.cellVolumes()[celli]);
}


void Foam::cutCell::appendBoundingFace
(
    const point& centre,
    const vector& area,
    const bool owned
)
{
    cutFaceCentres_.append(centre);
    cutFaceAreas_.append(owned ? area : -area);
}


void Foam::cutCell::appendEdges
(
    const UList<point>& segments,
    const bool owned
)
{
    // Reuse the storage of an inner list left from an earlier cut
    const label n = cutFaceEdges_.size();
    cutFaceEdges_.setSize(n + 1);
    DynamicList<point>& e = cutFaceEdges_[n];
    e.clear();
    if (owned)
    {
        e.append(segments);
    }
    else
    {
        for (label k = 0; k + 1 < segments.size(); k += 2)
        {
            e.append(segments[k + 1]);
            e.append(segments[k]);
        }
    }
}


Foam::label Foam::cutCell::setUncut(const bool fullySubmerged)
{
    faceCentre_ = Zero;
    faceArea_ = Zero;
    if (fullySubmerged)
    {
        cellStatus_ = -1;
        subCellCentre_ = mesh_.cellCentres()[cellI_];
        subCellVolume_ = mesh_.cellVolumes()[cellI_];
        VOF_ = 1;
    }
    else
    {
        cellStatus_ = 1;
        subCellCentre_ = Zero;
        subCellVolume_ = 0;
        VOF_ = 0;
    }
    return cellStatus_;
}


Foam::label Foam::cutCell::closeSubCell
(
    const label nFullFaces,
    const vector* normal
)
{
    calcGeomDataCutFace(cutFaceEdges_, faceArea_, faceCentre_, normal);

    if (magSqr(faceArea_) < sqr(1e-14*sqr(lengthScale_)))
    {
        return setUncut(nFullFaces > 0);
    }

    cutFaceCentres_.append(faceCentre_);
    cutFaceAreas_.append(-faceArea_);
    calcCellData
    (
        cutFaceCentres_,
        cutFaceAreas_,
        subCellCentre_,
        subCellVolume_
    );
    VOF_ = subCellVolume_/mesh_.cellVolumes()[cellI_];
    cellStatus_ = 0;
    return cellStatus_;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::DynamicList<Foam::point>& Foam::cutCell::facePoints()
{
    if (facePoints_.empty())
    {
        calcIsoFacePointsFromEdges
        (
            faceArea_,
            faceCentre_,
            cutFaceEdges_,
            facePoints_,
            scratchPoints_,
            scratchAngles_,
            scratchOrder_
        );
    }
    return facePoints_;
}


void Foam::cutCell::clearStorage()
{
    cellI_ = -1;
    cutValue_ = 0;
    cutFaceCentres_.clear();
    cutFaceAreas_.clear();
    cutFaceEdges_.clear();
    facePoints_.clear();
    faceCentre_ = Zero;
    faceArea_ = Zero;
    subCellCentre_ = Zero;
    subCellVolume_ = -10;
    VOF_ = -10;
    cellStatus_ = -1;
}


// ************************************************************************* //
