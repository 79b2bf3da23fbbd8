/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutFacePLIC

Description
    Cuts one mesh face by a plane with base point b and normal n: a point x
    is submerged when (x - b) & n > 0, so n points into the fluid.

    Point values within a zero band of the plane count as on it: by default
    1e-15 |n| sqrt(|Sf|), i.e. 1e-15 for a unit face and a unit normal.
    The cell cutter passes the band of its cell, so that all faces of a cell
    classify a shared point alike.

    Results (sub-face centre, area and points, surface points, status) stay
    valid until the next cut; see cutFace.

SourceFiles
    cutFacePLIC.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutFacePLIC_H
#define velmoraCutFacePLIC_H

#include "cutFace.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class cutFacePLIC Declaration
\*---------------------------------------------------------------------------*/

class cutFacePLIC
:
    public cutFace
{
public:

    // Constructors

        //- Construct for a mesh
        explicit cutFacePLIC(const fvMesh& mesh);


    // Member Functions

        //- Cut face facei by the plane (normal, base); returns the status
        label calcSubFace
        (
            const label facei,
            const vector& normal,
            const point& base
        );

        //- Cut with a given zero band of the point values
        label calcSubFace
        (
            const label facei,
            const vector& normal,
            const point& base,
            const scalar zeroBand
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
