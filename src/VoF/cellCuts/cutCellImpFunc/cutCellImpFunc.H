/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutCellImpFunc

Description
    Cuts one cell by the zero level of an implicit function (submerged
    where it is positive) and approximates the submerged volume of the
    curved shape:
      - every face is cut by cutFaceImpFunc (crossings by bisection);
      - the sub-faces' edges on the surface are refined in nFacePasses
        passes (default 5), each inserting the edge midpoints projected onto
        the surface within the face's plane;
      - the interface is the fan of triangles from the projected mean of
        its boundary points to every boundary segment (the refined sub-face
        edges along the surface, oriented), refined nSurfaceLevels times
        (default 3) by red-green refinement with every new point projected
        onto the surface (triFreeSurf); being closed by its segments, it
        holds for non-convex sections and several pieces too;
      - the sub-cell's volume and centre follow from these faces.
    More passes bring the fraction closer to the exact one of the curved
    shape.

    The constructor fills the point field with the function's values at the
    mesh points; a field of another size is a fatal error.  faceArea,
    faceCentre and facePoints give the interface polygon through the
    unrefined crossing points, its area vector pointing out of the
    submerged part.

    Tolerances are relative to the cell's size L = V^(1/3): points within
    1e-10 L of the surface count as on it, projections stop within 1e-15 L.
    The function should be a signed distance near its zero level (the
    projection steps by the value along the unit gradient).  A warped face
    is refined as the polygon through its points and crossings, not as the
    fan of triangles the other cutters take for it, so volumes in cells
    with warped faces carry the warp.  The cut sees the surface through the
    point values: a face met by it in several separate pieces (possible on
    non-convex faces) is taken as one polygon joining them, and a cap
    through the middle of a face that crosses none of its edges is missed.

SourceFiles
    cutCellImpFunc.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutCellImpFunc_H
#define velmoraCutCellImpFunc_H

#include "cutCell.H"
#include "cutFaceImpFunc.H"
#include "triSurface.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class cutCellImpFunc Declaration
\*---------------------------------------------------------------------------*/

class cutCellImpFunc
:
    public cutCell
{
    // Private data

        //- Point values of the function
        scalarField& f_;

        //- The implicit function
        const velmora::implicitFunction& func_;

        //- Face cutter on the same field and function
        cutFaceImpFunc cutFace_;

        //- Refinement passes of the cut faces and of the free surface
        const label nFacePasses_;
        const label nSurfaceLevels_;

        //- Sub-face polygon and area vector of every face of the cell
        DynamicList<DynamicList<point>> polygons_;
        DynamicList<vector> polygonAreas_;

        //- Fully submerged faces of the cell
        DynamicList<label> fullFaces_;

        //- Boundary segments of the interface on the refined faces (point
        //  pairs)
        DynamicList<point> interfaceSegments_;

        //- Refined interface triangulation of the last cut
        triSurface freeSurf_;


    // Private Member Functions

        //- Orientation of face facei seen from the current cell
        bool owned(const label facei) const;

        //- Whether p is within 1e-10 L of the surface
        bool onSurface(const point& p) const;

        //- Build and refine the free surface from the interface points
        void makeFreeSurface();


public:

    // Constructors

        //- Construct for a mesh, the point field (filled here) and the
        //  function, with the numbers of refinement passes
        cutCellImpFunc
        (
            const fvMesh& mesh,
            scalarField& f,
            const velmora::implicitFunction& func,
            const label nFacePasses = 5,
            const label nSurfaceLevels = 3
        );


    // Member Functions

        //- Cut cell celli at cutValue; returns the status
        label calcSubCell(const label& celli, const scalar cutValue);

        //- Zero of the function between p0 and p1 by bisection, or
        //  (1e15, 1e15, 1e15) without a sign change
        point bisection(point p0, point p1) const;

        //- p moved onto the zero level along the unit gradient
        point newtonMethod(const point& p) const;

        //- p moved onto the zero level along T & gradient (with
        //  T = I - n n, within the plane normal to n)
        point newtonMethod(const tensor& T, const point& p) const;

        //- Two unit vectors spanning the plane normal to the unit vector n
        static void getBase(const vector& n, vector& e1, vector& e2);

        //- The polygon with a projected midpoint inserted in every edge
        //  whose ends are on the surface; surfacePoints gets its points on
        //  the surface, in order
        DynamicList<point> refineCuttedFace
        (
            const vector& faceNormal,
            const UList<point>& polygon,
            DynamicList<point>& surfacePoints
        ) const;

        //- Indices of the points in counter-clockwise order about normal
        static labelList sortInterfacePoints
        (
            const UList<point>& points,
            vector normal
        );

        //- Red-green refinement of every triangle, new points projected;
        //  refines the argument and returns a copy
        triSurface refineFreeSurfaces(triSurface& surf) const;

        //- The refined interface of the last cut
        const triSurface& triFreeSurf() const
        {
            return freeSurf_;
        }

        //- Restore the cleared values (free surface emptied)
        void clearStorage();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
