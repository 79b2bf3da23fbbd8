/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutFace.H"
#include "surfaceMoments.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

int Foam::cutFace::debug = 0;


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

using namespace Foam;

//- Crossing on the edge (i, j) of f: from the lower-numbered point, at the
//  given weight or where the interpolated value vanishes
inline point edgeCrossing
(
    const face& f,
    const UList<point>& points,
    const UList<scalar>& s,
    const label i,
    const label j,
    const UList<scalar>* weights
)
{
    const label a = (f[i] < f[j]) ? i : j;
    const label b = (a == i) ? j : i;
    const point& pa = points[f[a]];
    const scalar w = weights ? (*weights)[i] : s[a]/(s[a] - s[b]);
    return pa + w*(points[f[b]] - pa);
}


//- Relative deviation from planarity beyond which a face is cut as a fan
const scalar warpTol = 1e-13;

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutFace::cutFace(const fvMesh& mesh)
:
    mesh_(mesh),
    subFaceCentre_(Zero),
    subFaceArea_(Zero),
    subFacePoints_(16),
    surfacePoints_(16),
    surfaceSegments_(16),
    pointStatus_(16),
    faceStatus_(-1)
{
    clearStorage();
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

void Foam::cutFace::calcSubFaceCentreAndArea
(
    const UList<point>& points,
    point& centre,
    vector& area,
    const vector* normal
)
{
    const label n = points.size();

    if (n == 3)
    {
        centre = (1.0/3.0)*(points[0] + points[1] + points[2]);
        area = 0.5*((points[1] - points[0])^(points[2] - points[0]));
        return;
    }
    if (n == 0)
    {
        return;
    }

    point c = Zero;
    for (const point& p : points)
    {
        c += p;
    }
    c /= n;

    if (!normal)
    {
        surfaceMoments moments(c);
        for (label i = 0; i < n; ++i)
        {
            moments.add(points[i], points[i + 1 == n ? 0 : i + 1], c);
        }
        if (moments.sumMagN() < 1e-150)
        {
            centre = c;
            area = Zero;
            return;
        }
        centre = moments.centre(false);
        area = moments.area();
        return;
    }

    // Planar polygon of known normal: weights N & normal are the signed
    // areas (times a constant), in one pass
    vector sumN = Zero;
    scalar sumW = 0;
    vector sumWc = Zero;
    for (label i = 0; i < n; ++i)
    {
        const point& p = points[i];
        const point& q = points[i + 1 == n ? 0 : i + 1];
        const vector N = (q - p)^(c - p);
        const scalar w = N & *normal;
        sumN += N;
        sumW += w;
        sumWc += w*(p + q - 2*c);
    }
    if (magSqr(sumN) < 1e-300 || sumW == 0)
    {
        centre = c;
        area = Zero;
        return;
    }
    centre = c + sumWc/(3*sumW);
    area = 0.5*sumN;
}


bool Foam::cutFace::warped
(
    const face& f,
    const UList<point>& points,
    const vector& area
)
{
    const label n = f.size();
    if (n < 4)
    {
        return false;
    }

    // Distances s/|area| of the points from the plane of the point-mean:
    // warped when one exceeds warpTol sqrt|area|
    point mean = Zero;
    for (const label pointi : f)
    {
        mean += points[pointi];
    }
    mean /= n;

    const scalar magSqrArea = magSqr(area);
    const scalar limit = pow4(warpTol)*pow3(magSqrArea);
    for (const label pointi : f)
    {
        const scalar s = (points[pointi] - mean) & area;
        if (pow4(s) > limit)
        {
            return true;
        }
    }
    return false;
}


Foam::point Foam::cutFace::fanApex
(
    const face& f,
    const UList<point>& points,
    const point& centre,
    const vector& area
)
{
    point apex = Zero;
    for (const label pointi : f)
    {
        apex += points[pointi];
    }
    apex /= f.size();

    const scalar magSqrArea = magSqr(area);
    if (magSqrArea > 0)
    {
        apex += (((centre - apex) & area)/magSqrArea)*area;
    }
    return apex;
}


Foam::label Foam::cutFace::classify
(
    const face& f,
    const UList<point>& points,
    const label nSubmerged,
    const label firstSubmerged,
    const point& fullCentre,
    const vector& fullArea,
    const bool multiModal,
    const UList<scalar>* weights,
    const vector* planeNormal,
    const point* planeBase
)
{
    const label n = f.size();
    if (nSubmerged == n)
    {
        faceStatus_ = -1;
        subFaceCentre_ = fullCentre;
        subFaceArea_ = fullArea;
        return faceStatus_;
    }
    if (nSubmerged == 0)
    {
        faceStatus_ = 1;
        subFaceCentre_ = Zero;
        subFaceArea_ = Zero;
        return faceStatus_;
    }

    calcSubFace(f, points, firstSubmerged, weights, &fullArea);

    if (faceStatus_ != 0 || n < 4)
    {
        return faceStatus_;
    }

    // A planar face whose values rise and fall once meets every cut value
    // in one piece: the walk is its sub-face (exact for values linear in
    // space).  A warped face, or one whose values can make separate
    // pieces, takes the fan, whatever the cut value: a face that switched
    // between walk and fan with the cut value would make the sub-face jump.
    if (!multiModal && !warped(f, points, fullArea))
    {
        return faceStatus_;
    }
    const point apex = fanApex(f, points, fullCentre, fullArea);

    scalar apexValue = 0;
    if (planeNormal)
    {
        apexValue = (apex - *planeBase) & *planeNormal;
    }
    else
    {
        for (label i = 0; i < n; ++i)
        {
            apexValue += pointStatus_[i];
        }
        apexValue /= n;
    }
    calcFanSubFace(f, points, apex, apexValue, weights);

    return faceStatus_;
}


void Foam::cutFace::calcSubFace
(
    const face& f,
    const UList<point>& points,
    const label firstSubmerged,
    const UList<scalar>* weights,
    const vector* normal
)
{
    if (firstSubmerged == -1)
    {
        faceStatus_ = 1;
        subFaceCentre_ = Zero;
        subFaceArea_ = Zero;
        return;
    }

    // Two points on the interface in a row make an interface segment; the
    // walk starts at a submerged point, so the closing pair is never one
    bool lastOnSurface = false;
    walkLoop
    (
        f.size(),
        firstSubmerged,
        [&](const label i) { return pointStatus_[i]; },
        [&](const label i) { return points[f[i]]; },
        [&](const label i)
        {
            return edgeCrossing
            (
                f, points, pointStatus_, i, f.fcIndex(i), weights
            );
        },
        [&](const point& p, const bool onSurface)
        {
            if (onSurface)
            {
                if (lastOnSurface)
                {
                    surfaceSegments_.append(subFacePoints_.last());
                    surfaceSegments_.append(p);
                }
                surfacePoints_.append(p);
            }
            subFacePoints_.append(p);
            lastOnSurface = onSurface;
        }
    );

    if (subFacePoints_.size() > 2)
    {
        faceStatus_ = 0;
        calcSubFaceCentreAndArea
        (
            subFacePoints_,
            subFaceCentre_,
            subFaceArea_,
            normal
        );
    }
    else
    {
        faceStatus_ = -1;
    }
}


void Foam::cutFace::calcSubFace
(
    const label facei,
    const label firstSubmerged,
    const UList<scalar>* weights
)
{
    calcSubFace
    (
        mesh_.faces()[facei],
        mesh_.points(),
        firstSubmerged,
        weights,
        &mesh_.faceAreas()[facei]
    );
}


void Foam::cutFace::calcFanSubFace
(
    const face& f,
    const UList<point>& points,
    const point& apex,
    const scalar apexValue,
    const UList<scalar>* weights
)
{
    const UList<scalar>& s = pointStatus_;
    const label n = f.size();

    // Crossing on the spoke from point i to the apex, from the point's end
    // so that both triangles of the spoke get the same bits
    auto spokeCrossing = [&](const label i)
    {
        const point& p = points[f[i]];
        return p + (s[i]/(s[i] - apexValue))*(apex - p);
    };

    surfaceSegments_.clear();
    surfaceMoments moments(apex);

    for (label i = 0; i < n; ++i)
    {
        const label j = (i + 1 == n) ? 0 : i + 1;

        // Triangle (point i, point j, apex), its vertices 0, 1, 2
        const scalar sv[3] = {s[i], s[j], apexValue};
        label first = -1;
        for (label v = 0; v < 3 && first < 0; ++v)
        {
            if (sv[v] > 0)
            {
                first = v;
            }
        }
        if (first < 0)
        {
            continue;
        }

        point piece[4];
        label nPiece = 0;
        bool lastOnSurface = false;
        walkLoop
        (
            3,
            first,
            [&](const label v) { return sv[v]; },
            [&](const label v)
            {
                return v == 0 ? points[f[i]] : v == 1 ? points[f[j]] : apex;
            },
            [&](const label v)
            {
                return
                    v == 0 ? edgeCrossing(f, points, s, i, j, weights)
                  : v == 1 ? spokeCrossing(j)
                  : spokeCrossing(i);
            },
            [&](const point& p, const bool onSurface)
            {
                if (onSurface && lastOnSurface)
                {
                    surfaceSegments_.append(piece[nPiece - 1]);
                    surfaceSegments_.append(p);
                }
                piece[nPiece++] = p;
                lastOnSurface = onSurface;
            }
        );
        moments.addPolygon(piece, nPiece);
    }

    subFaceArea_ = moments.area();
    subFaceCentre_ = moments.centre(true);
}


Foam::label Foam::cutFace::cutByPlane
(
    const label facei,
    const vector& normal,
    const point& base,
    const scalar zeroBand
)
{
    const face& f = mesh_.faces()[facei];
    const pointField& points = mesh_.points();

    label first = -1;
    const label nSubmerged = setPointStatus
    (
        f,
        [&](const label i) { return (points[f[i]] - base) & normal; },
        zeroBand,
        first
    );
    return classify
    (
        f,
        points,
        nSubmerged,
        first,
        mesh_.faceCentres()[facei],
        mesh_.faceAreas()[facei],
        false,
        nullptr,
        &normal,
        &base
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::cutFace::clearStorage()
{
    subFaceCentre_ = Zero;
    subFaceArea_ = Zero;
    subFacePoints_.clear();
    surfacePoints_.clear();
    surfaceSegments_.clear();
    pointStatus_.clear();
    faceStatus_ = -1;
}


// ************************************************************************* //
