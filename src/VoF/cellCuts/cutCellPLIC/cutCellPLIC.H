/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutCellPLIC

Description
    Cuts one cell by a plane: with cut value t and normal n the plane passes
    through C + t n (C the cell centre), and a point x is submerged when
    (x - C - t n) & n > 0.  With a unit normal, t is the signed distance of
    the plane from the cell centre along n.

    The interface area vector (faceArea) points into the submerged part,
    the same sense as n.  Point values within 1e-15 L |n| of the plane
    (L = V^(1/3)) count as on it.  See cutCell for the results.

    \code
        cutCellPLIC cutter(mesh);
        if (cutter.calcSubCell(celli, t, n) == 0)
        {
            const vector& S = cutter.faceArea();
            ...
        }
    \endcode

SourceFiles
    cutCellPLIC.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutCellPLIC_H
#define velmoraCutCellPLIC_H

#include "cutCell.H"
#include "cutFacePLIC.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class cutCellPLIC Declaration
\*---------------------------------------------------------------------------*/

class cutCellPLIC
:
    public cutCell
{
    // Private data

        //- Face cutter, reused for every face
        cutFacePLIC cutFace_;

        //- Normal of the last cut (kept by clearStorage)
        vector normal_;


public:

    // Constructors

        //- Construct for a mesh
        explicit cutCellPLIC(const fvMesh& mesh);


    // Member Functions

        //- Cut cell celli by the plane (cutValue, normal); returns the status
        label calcSubCell
        (
            const label celli,
            const scalar cutValue,
            const vector& normal
        );

        //- Normal of the last cut
        const vector& normal() const
        {
            return normal_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
