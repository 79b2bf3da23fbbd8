/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::HFStencil

Description
    The 3x3x3 (3x3 on a two-dimensional mesh) blocks of neighbouring cells
    of the cuboid cells of a zone, as global labels of the mesh's
    velmora::zoneDistribute numbering sorted into IJK positions:

        three-dimensional:  position i + 3j + 9k, (i, j, k) the indices
                            along x, y, z: 0 negative side, 1 same level,
                            2 positive side; the cell itself at 13
        two-dimensional:    position I + 3J, I and J along the first and
                            second solved direction; the cell itself at 4

    A cell is cuboid when it has six faces, each face's direction from the
    cell centre is parallel or perpendicular (within angleTol degrees) to
    the direction of the face with the largest x component, and no face of
    a physical boundary patch (other than empty and wedge) touches it.
    updateStencil also drops cells whose block is incomplete.

    Stencil positions follow the direction from the cell centre to the
    neighbour's centre: a component beyond sin(angleTol) of the unit
    direction counts as a step along that axis.

SourceFiles
    HFStencil.C

\*---------------------------------------------------------------------------*/

#ifndef HFStencil_H
#define HFStencil_H

#include "fvMesh.H"
#include "volFields.H"
#include "labelVector.H"
#include "Map.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class HFStencil Declaration
\*---------------------------------------------------------------------------*/

class HFStencil
{
public:

    //- End of a column: 0 towards the positive side of its direction,
    //  1 towards the negative side
    enum orientation
    {
        positive = 0,
        negative = 1
    };


    // Public data (read by the height-function model)

        //- Mesh
        const fvMesh& mesh_;

        //- Per cell the 27 (9) global labels in position order, sorted
        //  when the cell first enters the zone and kept while the mesh
        //  stays (the order depends on the mesh only); use it for cells
        //  of the zone only
        List<labelList> cellStencils_;

        //- Cuboid cells
        boolList isCuboid_;

        //- Cells of the last zone with a complete stencil
        boolList inZone_;

        //- Two solved directions
        bool twoDim_;

        //- Angle tolerance (degrees)
        scalar angleTol_;


    // Constructors

        //- Construct for the mesh with the angle tolerance in degrees;
        //  finds the cuboid cells
        HFStencil(const fvMesh& mesh, const scalar angleTol);


    // Member Functions

        //- Number of stencil positions: 27, or 9 on a two-dimensional mesh
        label stencilSize() const
        {
            return twoDim_ ? 9 : 27;
        }

        //- Set the cuboid flags of all cells
        void findCuboids();

        //- Position of otherCentre in the stencil of the cell at cellCentre
        label calcPosInStencil
        (
            const vector& cellCentre,
            const vector& otherCentre
        ) const;

        //- Fill the stencil of celli from global labels and their centres
        //  (the cell's own centre is taken from the mesh; the last
        //  argument is not used)
        void sortStencilToIJKFormat
        (
            const label celli,
            const labelList& globalLabels,
            const UList<vector>& centres,
            const vector& cellCentre
        );

        //- Global label at stencil indices ijk of celli; -1 for a cell
        //  that is not cuboid or has no stencil, and for k != 0 on a
        //  two-dimensional mesh
        label getCellLabel(const label celli, const labelVector& ijk) const;

        //- Mark the zone's cuboid cells, sorting the stencils of those not
        //  sorted since the last change of the mesh (collective)
        void updateStencil(const boolList& nextToInterface);

        //- Values of field at the stencil members of the zone that lie on
        //  other processors (collective; after updateStencil)
        Map<scalar> getDatafromOtherProc
        (
            const boolList& nextToInterface,
            const volScalarField& field
        ) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
