/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::markInterfaceRegion

Description
    Marks the cells within a number of point-neighbour rings of the
    interface cells, into lists and fields of the caller.

    Ring levels: 0 for an interface cell, L for a cell that shares a mesh
    point with a cell of level L-1 and has no lower level, up to the limit
    neiRingLevel; -1 for every other cell.  The band flags are true exactly
    for the cells with a level.  Points on coupled patches (processor,
    cyclic) are synchronised at every level, so the rings continue across
    processor boundaries and periodic patches as in a serial run.  A
    negative limit only clears the band flags.  Interface flags shorter
    than the cell count leave the missing cells out of the interface.

    The markings are collective in a parallel run.  The reconstructed
    distance function marks its own band with this class.

SourceFiles
    markInterfaceRegion.C
    markInterfaceRegionTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef markInterfaceRegion_H
#define markInterfaceRegion_H

#include "fvMesh.H"
#include "volFields.H"
#include "indirectPrimitivePatch.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                     Class markInterfaceRegion Declaration
\*---------------------------------------------------------------------------*/

class markInterfaceRegion
{
    // Private data

        //- The mesh
        const fvMesh& mesh_;

        //- Mesh points of the faces of all coupled patches
        labelList coupledBoundaryPoints_;


    // Private Member Functions

        //- Patch of the faces of all coupled patches, patch by patch
        autoPtr<indirectPrimitivePatch> coupledFacesPatch() const;

        //- Give level L and the band flag to every unmarked cell of a
        //  point, and mark the point
        template<class LevelList>
        void expandPoint
        (
            const label pointi,
            const label level,
            boolList& pointMarked,
            boolList& nextToInterface,
            LevelList& cellLevel
        ) const;

        //- The marking, with the levels in a list of one entry per cell
        template<class LevelList>
        void markRings
        (
            const boolList& interfaceCell,
            const label neiRingLevel,
            boolList& nextToInterface,
            LevelList& cellLevel
        );


public:

    // Constructors

        //- Construct for the mesh
        explicit markInterfaceRegion(const fvMesh& mesh);


    // Member Functions

        //- Mark the rings: band flags (resized to the cell count) and the
        //  levels in the cell values of cellDistLevel
        void markCellsNearSurf
        (
            const boolList& interfaceCell,
            const label neiRingLevel,
            boolList& nextToInterface,
            volScalarField& cellDistLevel
        );

        //- Mark the rings: band flags only
        void markCellsNearSurf
        (
            const boolList& interfaceCell,
            const label neiRingLevel,
            boolList& nextToInterface
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "markInterfaceRegionTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
