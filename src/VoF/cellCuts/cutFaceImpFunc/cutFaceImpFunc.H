/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutFaceImpFunc

Description
    Cuts one mesh face by the zero level of an implicit function: the
    points are classified by a point field f (value - cutValue > 0 is
    submerged, within 1e-14 max(|cutValue|, |f|) of zero on the surface),
    and the crossing on each edge with a sign change is found by bisection
    on the function itself.

    The bisection halves the edge until the bracket is below 1e-12 of the
    edge length, or stops when the value is within 1e-12 of the values'
    change along the edge; it runs from the edge's lower-numbered point so
    that both faces of an edge get the same crossing.

SourceFiles
    cutFaceImpFunc.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutFaceImpFunc_H
#define velmoraCutFaceImpFunc_H

#include "cutFace.H"
#include "implicitFunction.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class cutFaceImpFunc Declaration
\*---------------------------------------------------------------------------*/

class cutFaceImpFunc
:
    public cutFace
{
    // Private data

        //- Point values of the function
        const scalarField& f_;

        //- The implicit function
        const velmora::implicitFunction& func_;

        //- Crossing position on the edge from each point to the next,
        //  measured from the edge's lower-numbered point, 1e15 for none
        DynamicList<scalar> weights_;


public:

    // Constructors

        //- Construct for a mesh, the point values and the function
        cutFaceImpFunc
        (
            const fvMesh& mesh,
            const scalarField& f,
            const velmora::implicitFunction& func
        );


    // Member Functions

        //- Cut face faceI at cutValue; returns the status
        label calcSubFace(const label& faceI, const scalar& cutValue);

        //- Position of the function's zero between p0 and p1 as a fraction
        //  of the way from p0, or 1e15 without a sign change
        scalar bisection(point p0, point p1) const;

        //- Empty the lists (storage kept), zero centre and area, status -1
        void clearStorage();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
