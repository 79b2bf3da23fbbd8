/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutCellIso

Description
    Cuts one cell at an iso value t of a point field f (one value per mesh
    point, held by reference): a point is submerged where f - t > 0, and
    the crossings on the edges interpolate f linearly.  A larger cut value
    gives a smaller sub-cell.

    A planar face whose point values rise and fall once around it meets
    every iso value in one piece and is cut by the walk along its edges.
    A face whose values rise and fall more than once (where some iso value
    meets it in separate pieces), or a warped face, is cut as the fan of
    triangles from its centre, with the mean of its point values there: f
    is taken as linear on each triangle, so separate pieces of a curved
    iso-surface on one face stay apart.  The choice depends on the face
    and its point values, not on t: the fraction moves continuously with
    t, and the cut of -f at -t is the exact complement.  For a field
    linear in space this is the plane cut.  Only point values are seen: an
    extremum of f inside the cell is not.

    The interface area vector (faceArea) points into the submerged part,
    towards larger values of f.  Values of f - t within 1e-14 max(|t|, |f|)
    over the cell's points count as on the iso-surface.  See cutCell for
    the results.

SourceFiles
    cutCellIso.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutCellIso_H
#define velmoraCutCellIso_H

#include "cutCell.H"
#include "cutFaceIso.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class cutCellIso Declaration
\*---------------------------------------------------------------------------*/

class cutCellIso
:
    public cutCell
{
    // Private data

        //- Point values
        const scalarField& f_;

        //- Face cutter on the same field, reused for every face
        cutFaceIso cutFace_;


public:

    // Constructors

        //- Construct for a mesh and a point field
        cutCellIso(const fvMesh& mesh, const scalarField& f);


    // Member Functions

        //- Cut cell celli at the iso value cutValue; returns the status
        label calcSubCell(const label celli, const scalar cutValue);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
