/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutFace

Description
    Base of the face cutters: splits one face by signed point values into
    its submerged part (values > 0) and the rest, and keeps the result of
    the last cut.

    Face status: -1 fully submerged, 0 cut, +1 empty.  A point value of
    exactly 0 puts the point on the interface; only strict sign changes
    along an edge give an interpolated crossing point.  The sub-face keeps
    the face's point order (so its area vector points the way of the face's
    own), starting at the first submerged point.

    Besides the crossing points (surfacePoints, in walk order) a cut records
    the interface segments of the face (surfaceSegments): pairs of points,
    each an edge of the sub-face that lies on the interface, in the
    sub-face's direction.  The cell cutters close the interface polygon of
    a cell from them, which stays exact for non-convex faces and cells.

    A crossing on an edge is computed from the edge's lower-numbered point,
    so the two faces that share the edge give bit-identical points.

    Every list keeps its storage from cut to cut.

SourceFiles
    cutFace.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutFace_H
#define velmoraCutFace_H

#include "fvMesh.H"
#include "DynamicList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                           Class cutFace Declaration
\*---------------------------------------------------------------------------*/

class cutFace
{
protected:

    // Protected data

        //- Mesh whose faces are cut
        const fvMesh& mesh_;

        //- Centre of the submerged part of the last cut face
        point subFaceCentre_;

        //- Area vector of the submerged part of the last cut face
        vector subFaceArea_;

        //- Points of the submerged polygon
        DynamicList<point> subFacePoints_;

        //- Points where the interface crosses the face, in walk order
        DynamicList<point> surfacePoints_;

        //- Interface segments of the face, as point pairs
        DynamicList<point> surfaceSegments_;

        //- Signed value of each face point (0 within the zero band)
        DynamicList<scalar> pointStatus_;

        //- -1 fully submerged, 0 cut, +1 empty
        label faceStatus_;


    // Protected Member Functions

        //- Walk a closed loop of n vertices once, from the submerged vertex
        //  first: emit(point, false) for a vertex with value s(k) > 0,
        //  emit(point, true) for one with s(k) == 0 next to the submerged
        //  part (not for a run of zeros between negative values), and
        //  after vertex k, on a strict sign change to vertex k + 1,
        //  emit(crossing(k), true)
        template<class Value, class Vertex, class Crossing, class Emit>
        static void walkLoop
        (
            const label n,
            const label first,
            const Value& s,
            const Vertex& vertex,
            const Crossing& crossing,
            const Emit& emit
        );

        //- Centre and area vector of a polygon (right-hand rule on the point
        //  order): triangles about the mean point, the centre weighted by
        //  signed areas (exact for planar non-convex polygons too), along
        //  the given normal of a planar polygon or else along the total
        //  area vector; with no points nothing is written
        static void calcSubFaceCentreAndArea
        (
            const UList<point>& points,
            point& centre,
            vector& area,
            const vector* normal = nullptr
        );

        //- Whether face f (area vector given) is warped: four or more
        //  points, one of them off the plane of their mean by more than
        //  1e-13 sqrt|area|
        static bool warped
        (
            const face& f,
            const UList<point>& points,
            const vector& area
        );

        //- Apex of the fan of triangles that stands for face f (centre and
        //  area vector given): the point-mean moved along the normal to the
        //  plane of the centre, so that the fan's position flux is
        //  centre & area
        static point fanApex
        (
            const face& f,
            const UList<point>& points,
            const point& centre,
            const vector& area
        );

        //- Store the value of every point of f from value(i), i the local
        //  index of the point in f, set to 0
        //  within zeroBand; returns the number of positive values and sets
        //  firstSubmerged to the local index of the first (-1 if none)
        template<class PointValue>
        label setPointStatus
        (
            const face& f,
            const PointValue& value,
            const scalar zeroBand,
            label& firstSubmerged
        );

        //- Whether the values v(i) of the n points of a face rise and fall
        //  more than once around it: more than two sign changes of the
        //  differences of neighbouring values (equal neighbours skipped).
        //  Only then can a cut value meet the face in separate pieces.
        //  The same for v and -v, and for v and v - t.
        template<class Value>
        static bool multiModal(const label n, const Value& v);

        //- Classify the face from the stored point status: all positive
        //  gives -1 with the given centre and area (the face's own), none
        //  gives +1, otherwise the sub-face (calcSubFace).  A face of four
        //  or more points that is warped, or whose point values are
        //  multiModal (the caller's test, on values that do not depend on
        //  the cut value), is then taken as the fan of triangles from the
        //  point-mean moved along the face normal to the plane of the
        //  face's centre (the surface whose position flux is centre &
        //  area), and its triangles are cut one by one (calcFanSubFace):
        //  exact for warped faces, and separate pieces of a curved
        //  interface stay apart.  The choice does not depend on the cut
        //  value, so the sub-face moves continuously with it.  The value at
        //  the fan's apex: from the plane (planeNormal, planeBase) when
        //  given, else the mean of the point values.
        label classify
        (
            const face& f,
            const UList<point>& points,
            const label nSubmerged,
            const label firstSubmerged,
            const point& fullCentre,
            const vector& fullArea,
            const bool multiModal,
            const UList<scalar>* weights = nullptr,
            const vector* planeNormal = nullptr,
            const point* planeBase = nullptr
        );

        //- Cut mesh face facei by the point values value(i) (i the local
        //  index), zero within zeroBand: setPointStatus, then classify with
        //  the mesh face's centre and area (multiModal: see classify)
        template<class PointValue>
        label cutMeshFace
        (
            const label facei,
            const PointValue& value,
            const scalar zeroBand,
            const bool multiModal
        );

        //- Cut mesh face facei by the plane (normal, base), point values
        //  within zeroBand of it on it
        label cutByPlane
        (
            const label facei,
            const vector& normal,
            const point& base,
            const scalar zeroBand
        );

        //- Sub-face walk of an explicit face with the stored point status,
        //  from the local index firstSubmerged (-1: the face is empty).
        //  Appends to the point lists; sets status, centre and area.
        //  weights: crossing positions from each edge's lower-numbered
        //  point, or nullptr to interpolate the point values
        //  normal: the face's area vector, when known
        void calcSubFace
        (
            const face& f,
            const UList<point>& points,
            const label firstSubmerged,
            const UList<scalar>* weights = nullptr,
            const vector* normal = nullptr
        );

        //- Sub-face walk of mesh face facei
        void calcSubFace
        (
            const label facei,
            const label firstSubmerged,
            const UList<scalar>* weights = nullptr
        );

        //- Area, centre and interface segments of the submerged part of the
        //  fan of triangles (point k, point k + 1, apex) with the value
        //  apexValue at the apex; the centre keeps the position flux
        void calcFanSubFace
        (
            const face& f,
            const UList<point>& points,
            const point& apex,
            const scalar apexValue,
            const UList<scalar>* weights
        );


public:

    // Static data

        //- Diagnostics switch of the face cutters, set by their owners
        static int debug;


    // Constructors

        //- Construct for a mesh: lists reserved, storage cleared
        explicit cutFace(const fvMesh& mesh);

        //- No copy
        cutFace(const cutFace&) = delete;


    // Member Functions

        //- Centre of the submerged part of the last cut face
        const point& subFaceCentre() const
        {
            return subFaceCentre_;
        }

        //- Area vector of the submerged part of the last cut face
        const vector& subFaceArea() const
        {
            return subFaceArea_;
        }

        //- Submerged polygon of the last cut face
        const DynamicList<point>& subFacePoints() const
        {
            return subFacePoints_;
        }

        //- Crossing points (and points on the interface) of the last cut
        const DynamicList<point>& surfacePoints() const
        {
            return surfacePoints_;
        }

        //- Interface segments of the last cut face: entries 2k and 2k + 1
        //  are the ends of segment k, in the sub-face's direction
        const DynamicList<point>& surfaceSegments() const
        {
            return surfaceSegments_;
        }

        //- Status of the last cut: -1 fully submerged, 0 cut, +1 empty
        label faceStatus() const
        {
            return faceStatus_;
        }

        //- Empty the lists (storage kept), zero centre and area, status -1
        void clearStorage();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * Template Member Functions * * * * * * * * * * * //

template<class Value, class Vertex, class Crossing, class Emit>
inline void Foam::cutFace::walkLoop
(
    const label n,
    const label first,
    const Value& s,
    const Vertex& vertex,
    const Crossing& crossing,
    const Emit& emit
)
{
    // Sign of the last non-zero vertex: a run of zero vertices between two
    // negative ones only touches the interface from outside
    bool lastPositive = true;

    for (label k = 0; k < n; ++k)
    {
        label i = first + k;
        if (i >= n)
        {
            i -= n;
        }
        const label j = (i + 1 == n) ? 0 : i + 1;
        const scalar si = s(i);
        const scalar sj = s(j);

        if (si > 0)
        {
            emit(vertex(i), false);
            lastPositive = true;
        }
        else if (si < 0)
        {
            lastPositive = false;
        }
        else
        {
            bool bounding = lastPositive;
            for (label l = 1; !bounding && l < n; ++l)
            {
                const scalar sl = s(i + l < n ? i + l : i + l - n);
                if (sl != 0)
                {
                    bounding = (sl > 0);
                    break;
                }
            }
            if (bounding)
            {
                emit(vertex(i), true);
            }
        }

        if ((si < 0 && sj > 0) || (si > 0 && sj < 0))
        {
            emit(crossing(i), true);
        }
    }
}


template<class PointValue>
inline Foam::label Foam::cutFace::setPointStatus
(
    const face& f,
    const PointValue& value,
    const scalar zeroBand,
    label& firstSubmerged
)
{
    label nSubmerged = 0;
    firstSubmerged = -1;
    forAll(f, i)
    {
        scalar s = value(i);
        if (mag(s) < zeroBand)
        {
            s = 0;
        }
        pointStatus_.append(s);
        if (s > 0)
        {
            if (!nSubmerged)
            {
                firstSubmerged = i;
            }
            ++nSubmerged;
        }
    }
    return nSubmerged;
}


template<class Value>
inline bool Foam::cutFace::multiModal(const label n, const Value& v)
{
    // Signs of the non-zero differences around the face; a face whose
    // values rise and fall once has at most two changes between them
    label nChanges = 0;
    scalar firstSign = 0;
    scalar lastSign = 0;
    for (label i = 0; i < n; ++i)
    {
        const scalar d = v(i + 1 == n ? 0 : i + 1) - v(i);
        if (d == 0)
        {
            continue;
        }
        const scalar sign = (d > 0) ? 1 : -1;
        if (lastSign == 0)
        {
            firstSign = sign;
        }
        else if (sign != lastSign)
        {
            ++nChanges;
        }
        lastSign = sign;
    }
    if (lastSign != firstSign)
    {
        ++nChanges;
    }
    return nChanges > 2;
}


template<class PointValue>
inline Foam::label Foam::cutFace::cutMeshFace
(
    const label facei,
    const PointValue& value,
    const scalar zeroBand,
    const bool multiModal
)
{
    const face& f = mesh_.faces()[facei];
    label first = -1;
    const label nSubmerged = setPointStatus(f, value, zeroBand, first);
    return classify
    (
        f,
        mesh_.points(),
        nSubmerged,
        first,
        mesh_.faceCentres()[facei],
        mesh_.faceAreas()[facei],
        multiModal
    );
}


#endif

// ************************************************************************* //
