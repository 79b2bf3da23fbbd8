/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutFaceAdvect

Description
    Volume of phase 1 that crosses one mesh face in one time step while the
    interface moves as a plane with constant normal speed: the geometric
    face flux of the advection schemes.

    Every face point gets the time at which the moving plane reaches it,
    t_i = ((x_i - x0) & n0)/Un0.  Between consecutive vertex times the
    line where the plane crosses the face sweeps a quadrilateral whose area
    grows quadratically in time, so the submerged area is integrated
    exactly piece by piece:

        dVf = phi/|Sf| \int_0^dt A_submerged(t) dt

    Vertex times close to each other (see below) form a cluster, which
    the time integral crosses by the trapezoidal rule on the areas at its
    ends (so that no crossing line ever jumps an edge).

    A face whose vertex times rise and fall more than once around it, or
    whose points are not in one plane, is integrated triangle by triangle
    over the fan about its centre (the same fan as the cell cutters use):
    the face's flux per projected area, phi/|Sf|, times each triangle's
    submerged area projected on the face normal (its sign and cosine).

    Thresholds are relative to the face's size L = sqrt(|Sf|): a vertex
    within 1e-14 L of the plane at the start lies on it, vertex times closer
    than max(1e-6 dt, 1e-14 L/|Un0|) form a cluster, and a plane that
    moves less than 1e-12 L in the step does not move: the face then takes
    its submerged fraction at the start times phi dt.

    Plain worker, one per mesh; its diagnostics follow cutFace::debug.

SourceFiles
    cutFaceAdvect.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutFaceAdvect_H
#define velmoraCutFaceAdvect_H

#include "cutFace.H"
#include "volFieldsFwd.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class cutFaceAdvect Declaration
\*---------------------------------------------------------------------------*/

class cutFaceAdvect
:
    public cutFace
{
    // Private data

        //- Phase fraction (kept for the owner)
        const volScalarField& alpha1_;

        //- Edge weights (cleared with the rest, not used)
        DynamicList<scalar> weights_;

        //- Time at which the interface reaches each point of the face
        DynamicList<scalar> pTimes_;

        //- Vertex times within this of zero (or of a cut time) are equal
        scalar timeTol_;

        //- Scratch: crossing lines, sorted order, the face's own times
        //  during the triangle path, negated times, one triangle and a
        //  local face
        DynamicList<point> line0_;
        DynamicList<point> line1_;
        DynamicList<label> order_;
        DynamicList<scalar> faceTimes_;
        DynamicList<scalar> negTimes_;
        pointField triPoints_;
        scalarField triTimes_;
        face localFace_;


    // Private Member Functions

        //- Number of sign changes of the differences of consecutive vertex
        //  times around the face (a difference of 0 counts as positive)
        static label nShifts(const UList<scalar>& times);

        //- Set the time tolerance for a face of area magSf and speed Un0
        void setTimeTol(const scalar magSf, const scalar Un0);

        //- Time integral of the submerged area from the vertex times;
        //  areaAt(t) is the submerged area at time t and cutAt(t, line)
        //  appends the crossing points at time t
        template<class AreaAt, class CutAt>
        scalar integrateArea
        (
            const UList<scalar>& times,
            const scalar dt,
            const scalar magSf,
            const scalar Un0,
            const AreaAt& areaAt,
            const CutAt& cutAt
        );

        //- Append the points where the values f of an n-gon (points from
        //  pointAt(i)) cross f0: vertices within the time tolerance of f0
        //  and strict crossings, in order; warns about more than two
        template<class PointAt>
        void appendCrossings
        (
            const label n,
            const PointAt& pointAt,
            const UList<scalar>& f,
            const scalar f0,
            DynamicList<point>& cutPoints
        ) const;

        //- Face flux summed over the fan of triangles (apex, point j,
        //  point j + 1) of mesh face facei with the given vertex times
        scalar fanFaceFlux
        (
            const label facei,
            const point& apex,
            const scalar apexTime,
            const UList<scalar>& times,
            const scalar Un0,
            const scalar dt,
            const scalar phi,
            const scalar magSf
        );


public:

    // Constructors

        //- Construct for a mesh and its phase fraction
        cutFaceAdvect(const fvMesh& mesh, const volScalarField& alpha1);


    // Member Functions

        //- Cut mesh face facei by the plane (normal, base); clears the
        //  storage first.  Returns the face status.
        label calcSubFace
        (
            const label facei,
            const vector& normal,
            const point& base
        );

        //- Cut mesh face facei where sign*t_i - cutValue > 0, t_i the
        //  stored vertex times (kept)
        label calcSubFace
        (
            const label facei,
            const label sign,
            const scalar cutValue
        );

        //- Cut an explicit polygon where values[f[i]] - cutValue > 0;
        //  clears the storage, vertex times included
        label calcSubFace
        (
            const face& f,
            const UList<point>& points,
            const UList<scalar>& values,
            const scalar cutValue
        );

        //- Append the points where the stored vertex times of mesh face
        //  facei cross cutValue
        void cutPoints
        (
            const label facei,
            const scalar cutValue,
            DynamicList<point>& cutPoints
        );

        //- Append the points where the values of a polygon cross f0
        void cutPoints
        (
            const UList<point>& pts,
            const UList<scalar>& f,
            const scalar f0,
            DynamicList<point>& cutPoints
        );

        //- Coefficients of the area alpha tau^2 + beta tau swept from the
        //  crossing line pf0 to the later line pf1 (tau in [0, 1])
        void quadAreaCoeffs
        (
            const DynamicList<point>& pf0,
            const DynamicList<point>& pf1,
            scalar& alpha,
            scalar& beta
        ) const;

        //- Time integral over [0, dt] of the submerged area of mesh face
        //  facei from its stored vertex times
        scalar timeIntegratedArea
        (
            const label facei,
            const scalar dt,
            const scalar magSf,
            const scalar Un0
        );

        //- The same for an explicit polygon and its vertex times
        scalar timeIntegratedArea
        (
            const pointField& fPts,
            const scalarField& pTimes,
            const scalar dt,
            const scalar magSf,
            const scalar Un0
        );

        //- Phase-1 volume through mesh face facei in a step dt: interface
        //  plane through x0 with unit normal n0 (pointing out of phase 1)
        //  moving with normal speed Un0; phi the face's volumetric flux
        scalar timeIntegratedFaceFlux
        (
            const label facei,
            const vector& x0,
            const vector& n0,
            const scalar Un0,
            const scalar dt,
            const scalar phi,
            const scalar magSf
        );

        //- The same from given vertex times
        scalar timeIntegratedFaceFlux
        (
            const label facei,
            const scalarField& times,
            const scalar Un0,
            const scalar dt,
            const scalar phi,
            const scalar magSf
        );

        //- Stored vertex times of the last face
        const DynamicList<scalar>& pointTimes() const
        {
            return pTimes_;
        }

        //- Write polygons as the legacy VTK file fileDir/fileName.vtk
        //  (written to a temporary file first, then renamed)
        void isoFacesToFile
        (
            const DynamicList<List<point>>& faces,
            const word& fileName,
            const word& fileDir
        ) const;

        //- Empty every list (storage kept), zero centre and area, status -1
        void clearStorage();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
