/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutCell

Description
    Base of the cell cutters: the results of the last cut of one cell and
    the geometry that every cell cutter shares.

    A cut splits the cell into its submerged sub-cell and the rest.  Status:
    -1 fully submerged, 0 cut, +1 empty.  Results of a cut: the sub-cell
    centre and volume, the volume fraction (sub-cell volume / cell volume)
    and the interface polygon (centre, area vector, ordered vertices on
    request).  They stay valid until the next cut by the same worker;
    clearStorage marks them as not computed (cell index -1, volume and
    fraction -10).

    The interface polygon is closed from the interface segments of the cut
    faces, each oriented as the boundary of the sub-cell; its area vector
    therefore points into the sub-cell.  The sub-cell volume and centre sum
    signed pyramids over the bounding faces, oriented outwards, so they are
    exact for non-convex sub-cells too.

    Thresholds are relative to the cell's size L = V^(1/3): a polygon of
    area below 1e-14 L^2 is degenerate.

SourceFiles
    cutCell.C
    cutCellTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutCell_H
#define velmoraCutCell_H

#include "cutFace.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                           Class cutCell Declaration
\*---------------------------------------------------------------------------*/

class cutCell
{
protected:

    // Protected data

        //- Mesh whose cells are cut
        const fvMesh& mesh_;

        //- Cell of the last cut (-1: none)
        label cellI_;

        //- Cut value of the last cut
        scalar cutValue_;

        //- Centres of the faces that bound the sub-cell
        DynamicList<point> cutFaceCentres_;

        //- Their area vectors, pointing out of the sub-cell
        DynamicList<vector> cutFaceAreas_;

        //- Interface segments (point pairs) of every cut face, oriented as
        //  the boundary of the interface polygon
        DynamicList<DynamicList<point>> cutFaceEdges_;

        //- Ordered vertices of the interface polygon (on request)
        DynamicList<point> facePoints_;

        //- Centre of the interface polygon
        point faceCentre_;

        //- Area vector of the interface polygon
        vector faceArea_;

        //- Centre of the sub-cell
        point subCellCentre_;

        //- Volume of the sub-cell
        scalar subCellVolume_;

        //- Volume fraction of the sub-cell
        scalar VOF_;

        //- -1 fully submerged, 0 cut, +1 empty
        label cellStatus_;

        //- Size of the cell of the last cut, V^(1/3) (before any cut: of
        //  the mean cell)
        scalar lengthScale_;

        //- Scratch lists of facePoints: points and angles
        DynamicList<point> scratchPoints_;
        DynamicList<scalar> scratchAngles_;
        DynamicList<label> scratchOrder_;


    // Protected Member Functions

        //- Clear the storage and record the cell, its size and the cut
        //  value
        void startCut(const label celli, const scalar cutValue);

        //- Append a face that bounds the sub-cell; owned: the area vector
        //  points out of the cell
        void appendBoundingFace
        (
            const point& centre,
            const vector& area,
            const bool owned
        );

        //- Append the interface segments of a cut face as a new inner list
        //  of the cut-face edges (reversed when the cell is the neighbour)
        void appendEdges(const UList<point>& segments, const bool owned);

        //- Result of an uncut cell: fully submerged (status -1) or empty
        label setUncut(const bool fullySubmerged);

        //- Close the sub-cell of a cut cell from the collected faces and
        //  edges (interface in the plane of normal, when given); a
        //  degenerate interface polygon gives an uncut cell, fully
        //  submerged when nFullFaces > 0
        label closeSubCell
        (
            const label nFullFaces,
            const vector* normal = nullptr
        );

        //- Cut every face of the cell with cutOneFace(facei), which returns
        //  the face status and leaves the cut in faceCutter, then classify
        //  the cell and close the sub-cell (interface in the plane of
        //  normal, when given)
        template<class CutOneFace>
        label cutFaces
        (
            const cutFace& faceCutter,
            const CutOneFace& cutOneFace,
            const vector* normal = nullptr
        );


public:

    // Static data

        //- Diagnostics switch of the cell cutters
        static int debug;


    // Constructors

        //- Construct for a mesh (its cell and face geometry is made here)
        explicit cutCell(const fvMesh& mesh);

        //- No copy
        cutCell(const cutCell&) = delete;


    // Static Member Functions

        //- The first non-empty inner list of the edges (nullptr if none)
        static const DynamicList<point>* firstPoints
        (
            const UList<DynamicList<point>>& edges
        );

        //- Centre and volume of a closed polyhedron from the centres and
        //  outward area vectors of its faces: signed pyramids about the
        //  mean face centre
        static void calcCellData
        (
            const UList<point>& faceCentres,
            const UList<vector>& faceAreas,
            point& centre,
            scalar& volume
        );

        //- Area vector and centre of a polygon given by its boundary
        //  segments (pairs of points in each inner list): the fan of
        //  triangles from each segment to the length-weighted mean of the
        //  segments' midpoints.  The centre is the signed-area centroid,
        //  for a non-planar polygon moved along the area vector to keep the
        //  fan's position flux.  Zero area (at that apex) when there are no
        //  segments or the area vanishes.  With a normal, the polygon is
        //  taken as planar (calcPlanarPolygon)
        static void calcGeomDataCutFace
        (
            const UList<DynamicList<point>>& edges,
            vector& area,
            point& centre,
            const vector* normal = nullptr
        );

        //- The same for a polygon in a plane of the given normal: a fan of
        //  signed triangles from its first point
        static void calcPlanarPolygon
        (
            const UList<DynamicList<point>>& edges,
            const vector& normal,
            vector& area,
            point& centre
        );

        //- Append the vertices of the interface polygon (area vector S,
        //  centre c) to facePoints, counter-clockwise about S, duplicates
        //  removed; nothing when S is zero.  Uses the scratch lists.
        static void calcIsoFacePointsFromEdges
        (
            const vector& S,
            const point& c,
            const UList<DynamicList<point>>& edges,
            DynamicList<point>& facePoints,
            DynamicList<point>& scratchPoints,
            DynamicList<scalar>& scratchAngles,
            DynamicList<label>& scratchOrder
        );


    // Member Functions

        //- Cell of the last cut (-1 when cleared)
        label cellIndex() const
        {
            return cellI_;
        }

        //- Centre of the sub-cell
        const point& subCellCentre() const
        {
            return subCellCentre_;
        }

        //- Volume of the sub-cell
        scalar subCellVolume() const
        {
            return subCellVolume_;
        }

        //- Centre of the interface polygon
        const point& faceCentre() const
        {
            return faceCentre_;
        }

        //- Area vector of the interface polygon
        const vector& faceArea() const
        {
            return faceArea_;
        }

        //- Ordered vertices of the interface polygon, computed on the first
        //  request after a cut (empty for an uncut cell)
        const DynamicList<point>& facePoints();

        //- Volume fraction of the last cut
        scalar VolumeOfFluid() const
        {
            return VOF_;
        }

        //- Status of the last cut: -1 fully submerged, 0 cut, +1 empty
        label cellStatus() const
        {
            return cellStatus_;
        }

        //- Cut value of the last cut
        scalar cutValue() const
        {
            return cutValue_;
        }

        //- Restore the cleared values
        void clearStorage();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "cutCellTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
