/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::zoneDistribute

Description
    Point-neighbour cell stencils of a mesh and the exchange of field values
    over them across processor boundaries, for the cells of a marked zone
    (e.g. the interface cells).  One object per mesh, shared through New;
    it is rebuilt after a change of the mesh topology.

    Stencil of a cell (getStencil()[celli]): global indices of
      - the cell itself, ALWAYS FIRST;
      - then, in ascending global index, every cell that shares a mesh point
        with it (also across processor and cyclic patches) and every
        boundary face among the faces of those points that is neither empty
        nor coupled.
    Global numbering (globalNumbering()): every processor numbers its cells,
    then its boundary faces (local index nCells + face - nInternalFaces),
    processor after processor.  Code that skips the cell itself skips the
    first entry.  The order after the first entry is fixed for a given
    decomposition; it differs between a serial and a decomposed run.

    Stencils of all cells are built once with the object (OpenFOAM's
    CPCCellToCellStencil), so updateStencil only keeps the interface of
    callers that mark the zone whose stencils they need.

    Exchange (collective: every processor calls in the same order):

    \code
        velmora::zoneDistribute& dist = velmora::zoneDistribute::New(mesh);
        dist.setUpCommforZone(zone);
        const Map<scalar> remote(dist.getDatafromOtherProc(zone, phi));
        for (const label gblIdx : dist.getStencil()[celli])
        {
            const scalar v = dist.getValue(phi, remote, gblIdx);
        }
    \endcode

    getValue gives a local cell its cell value, a local boundary face its
    boundary value and an off-processor member the exchanged value (a member
    missing from the exchanged data is OpenFOAM's map look-up error).
    getDatafromOtherProc sets the exchange up again when called with a zone
    other than the last one set up.

    Cyclic (periodic) patches: getValue returns values as stored.  Seen from
    the cell whose stencil it is, a member reached across a cyclic patch is
    an image: getStencilPosition(..., celli, k) moves a position (cell
    centre, interface centre) of member k by the patch transformation (a
    zero vector, the interface fields' mark of "no interface", is left as it
    is), getStencilValue(..., celli, k) rotates vectors and tensors across
    rotational patches.  getFields and getPositions gather whole stencils
    that way.  The image is the one nearest to the cell, which is the
    right one when a periodic direction has at least four cell layers.

SourceFiles
    zoneDistribute.C
    zoneDistributeTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraZoneDistribute_H
#define velmoraZoneDistribute_H

#include "MeshObject.H"
#include "fvMesh.H"
#include "volFields.H"
#include "CPCCellToCellStencil.H"
#include "mapDistribute.H"
#include "vectorTensorTransform.H"
#include "Map.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                       Class zoneDistribute Declaration
\*---------------------------------------------------------------------------*/

class zoneDistribute
:
    public MeshObject<fvMesh, TopologicalMeshObject, zoneDistribute>
{
    // Private data

        //- Stencil of every cell, in the order described above
        CPCCellToCellStencil stencil_;

        //- Transformations of the mesh's cyclic patches and their
        //  combinations (OpenFOAM's globalTransforms permutations)
        List<vectorTensorTransform> transforms_;

        //- Index of the identity in transforms_
        label nullTransform_;

        //- Global numbering of the cells alone (for the cell counts of the
        //  other processors)
        globalIndex cellNumbering_;

        //- Per cell with a member reached across a transforming patch: the
        //  transform index of every member (nullTransform_ for none)
        Map<labelList> memberTransforms_;

        //- Zone of the last set-up of the exchange, one flag per cell
        boolList zone_;

        //- Global indices of the off-processor members of the zone's
        //  stencils, ascending (the order of the exchanged values)
        labelList remoteIndices_;

        //- Local indices of the values this processor sends, in order
        labelList sendIndices_;

        //- Exchange of the values at sendIndices_ into remoteIndices_ order
        autoPtr<mapDistribute> mapPtr_;


    // Private Member Functions

        //- Put every cell first in its stencil and sort the rest
        void sortStencils();

        //- Find the members reached across transforming patches
        void findTransforms();

        //- Set the exchange up again when zone is not the last one
        //  (collective)
        void checkZone(const boolList& zone);

        //- Transformation of member k of the stencil of celli; null for
        //  none
        const vectorTensorTransform* memberTransform
        (
            const label celli,
            const label k
        ) const;

        //- Value at a local index: cell, or nCells + boundary face
        template<class Type>
        Type localValue
        (
            const GeometricField<Type, fvPatchField, volMesh>& phi,
            const label localIdx
        ) const;

        //- Per zone cell the list of get(celli, k) over its stencil
        template<class Type, class GetOp>
        Map<List<Type>> gatherStencils
        (
            const boolList& zone,
            const GetOp& get
        ) const;


public:

    // Declare name of the class (registered name of the object)
    ClassNameNoDebug("zoneDistribute");


    // Constructors

        //- Construct the stencils of the mesh (collective)
        explicit zoneDistribute(const fvMesh& mesh);


    // Selectors

        //- The object of the mesh, created on first use (collective then)
        static zoneDistribute& New(const fvMesh& mesh);


    //- Destructor
    virtual ~zoneDistribute() = default;


    // Member Functions

        //- Stencils of all cells (global indices, cell itself first)
        const labelListList& getStencil() const
        {
            return stencil_;
        }

        //- Global numbering of cells and boundary faces
        const globalIndex& globalNumbering() const
        {
            return stencil_.globalNumbering();
        }

        //- True when the global index stands for a cell (not a face)
        bool isCell(const label gblIdx) const;

        //- True when some stencil of this processor has a member reached
        //  across a cyclic patch
        bool hasTransforms() const
        {
            return !memberTransforms_.empty();
        }

        //- Make the stencils of the zone's cells available (they are built
        //  for all cells with the object; kept for the callers' interface)
        void updateStencil(const boolList& zone);

        //- Set up the exchange of the off-processor members of the stencils
        //  of the zone's cells (collective); updateStencil first when asked
        void setUpCommforZone
        (
            const boolList& zone,
            const bool updateStencil = true
        );

        //- Values of the off-processor members of the zone's stencils,
        //  keyed by global index (collective)
        template<class Type>
        Map<Type> getDatafromOtherProc
        (
            const boolList& zone,
            const GeometricField<Type, fvPatchField, volMesh>& phi
        );

        //- Value of phi at a global index, as stored
        template<class Type>
        Type getValue
        (
            const GeometricField<Type, fvPatchField, volMesh>& phi,
            const Map<Type>& valuesFromOtherProc,
            const label gblIdx
        ) const;

        //- Value of phi at member k of the stencil of celli, seen from
        //  celli (rotated across rotational cyclic patches)
        template<class Type>
        Type getStencilValue
        (
            const GeometricField<Type, fvPatchField, volMesh>& phi,
            const Map<Type>& valuesFromOtherProc,
            const label celli,
            const label k
        ) const;

        //- Position held by a field at member k of the stencil of celli,
        //  seen from celli (moved across cyclic patches)
        point getStencilPosition
        (
            const volVectorField& positions,
            const Map<vector>& valuesFromOtherProc,
            const label celli,
            const label k
        ) const;

        //- Per zone cell (keyed by local cell label) the values of phi over
        //  its stencil, in stencil order, as getStencilValue gives them
        //  (collective)
        template<class Type>
        Map<List<Type>> getFields
        (
            const boolList& zone,
            const GeometricField<Type, fvPatchField, volMesh>& phi
        );

        //- Per zone cell the positions over its stencil, as
        //  getStencilPosition gives them (collective)
        Map<List<point>> getPositions
        (
            const boolList& zone,
            const volVectorField& positions
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "zoneDistributeTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
