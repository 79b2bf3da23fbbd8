/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::reconstructedDistanceFunction

Description
    Signed distance to a reconstructed interface in a narrow band of cells
    around it; 0 outside the band.  The interface is one plane per interface
    cell, a centre c and a normal n (any length, pointing into the phase of
    fraction 1); the distance of a point x to it is (x - c).n/|n|.

    One object per mesh: New(mesh) finds it in the mesh's registry under
    "reconstructedDistanceFunction" or creates and stores it there.  It is a
    volScalarField (dimension length, calculated patches, written at write
    times) and the PLIC scheme with distance-function normals and the
    distance-function curvature model share it.

    Usage: mark the band with markCellsNearSurf(interfaceCells, rings), then
    pass nextToInterface() as the band to constructRDF or
    constructRDFOctree.

    - constructRDF, band form: an interface cell (non-zero normal) gets the
      distance to its own plane; another band cell the mean over the planes
      in its point-neighbour stencil (velmora::zoneDistribute) weighted by
      the squared cosine between the plane normal and the direction to the
      plane centre; a band cell with no plane in its stencil keeps its
      value; cells outside the band get 0.  Boundary faces of calculated
      patches next to a cell of the band (and of the last marking) get the
      same weighted mean at the face centre (0 without planes), all others
      0.  A band of interface cells and one ring gives every band cell a
      plane in its stencil.
    - constructRDF, ring form (1 or 2 rings): marks one ring itself; with
      two rings, a cell of the second ring gets the distance to the nearest
      (smallest |distance|) of the planes seen from its first-ring
      neighbours, on any processor; without such a plane it keeps its
      value.  Boundary values are not set.
    - constructRDFOctree: distance to the plane of the nearest of the given
      centres (an octree search; the caller gathers the centres of other
      processors); entries with a zero normal are no plane and are left
      out.  Boundary conditions are left to the caller.

    Planes of neighbours across cyclic patches are taken at their periodic
    image.

SourceFiles
    reconstructedDistanceFunction.C

\*---------------------------------------------------------------------------*/

#ifndef reconstructedDistanceFunction_H
#define reconstructedDistanceFunction_H

#include "volFields.H"
#include "surfaceFields.H"
#include "markInterfaceRegion.H"
#include "zoneDistribute.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                 Class reconstructedDistanceFunction Declaration
\*---------------------------------------------------------------------------*/

class reconstructedDistanceFunction
:
    public volScalarField
{
    // Private data

        //- The mesh
        const fvMesh& mesh_;

        //- Ring marking of the band
        markInterfaceRegion markRegion_;

        //- Ring level of every cell from the last marking (-1 outside)
        volScalarField cellDistLevel_;

        //- Band flags from the last marking
        boolList nextToInterface_;


    // Private Member Functions

        //- Weighted mean distance of x to the planes in the stencil of
        //  celli; false when no member has a plane
        bool stencilDistance
        (
            const point& x,
            const label celli,
            const velmora::zoneDistribute& distribute,
            const volVectorField& centre,
            const volVectorField& normal,
            const Map<vector>& remoteCentres,
            const Map<vector>& remoteNormals,
            scalar& distance
        ) const;

        //- Distances of the zone's cells: own plane, else the weighted
        //  mean over the stencil; unchanged without planes
        void zoneDistances
        (
            const boolList& zone,
            const volVectorField& centre,
            const volVectorField& normal,
            const velmora::zoneDistribute& distribute,
            const Map<vector>& remoteCentres,
            const Map<vector>& remoteNormals
        );

        //- Set every face of the calculated patches to
        //  faceDistance(face centre, owner cell)
        template<class FaceDistance>
        void setCalculatedFaces(const FaceDistance& faceDistance);

        //- Distances of the second ring from the planes seen by its
        //  first-ring neighbours (ring form)
        void secondRingDistances
        (
            const boolList& zone,
            const volVectorField& centre,
            const volVectorField& normal,
            velmora::zoneDistribute& distribute
        );


public:

    // Declare name of the class and its debug switch
    ClassName("reconstructedDistanceFunction");


    // Constructors

        //- Construct for the mesh: zero distance, empty band
        explicit reconstructedDistanceFunction(const fvMesh& mesh);


    // Selectors

        //- The mesh's object, created and stored on first use
        static reconstructedDistanceFunction& New(const fvMesh& mesh);


    //- Destructor
    virtual ~reconstructedDistanceFunction() = default;


    // Member Functions

        //- Band flags of the last marking
        const boolList& nextToInterface() const
        {
            return nextToInterface_;
        }

        //- Ring levels of the last marking
        const volScalarField& cellDistLevel() const
        {
            return cellDistLevel_;
        }

        //- Mark the interface cells and neiRingLevel rings around them
        //  (collective)
        void markCellsNearSurf
        (
            const boolList& interfaceCells,
            const label neiRingLevel
        );

        //- Distance in the band (band form, collective); updateStencil is
        //  handed to the stencil exchange
        const volScalarField& constructRDF
        (
            const boolList& nextToInterface,
            const volVectorField& centre,
            const volVectorField& normal,
            velmora::zoneDistribute& distribute,
            bool updateStencil = true
        );

        //- Distance within one or two rings of the interface cells (ring
        //  form, collective)
        const volScalarField& constructRDF
        (
            const boolList& interfaceCells,
            const volVectorField& centre,
            const volVectorField& normal,
            const label neiRingLevel,
            velmora::zoneDistribute& distribute
        );

        //- Distance to the plane of the nearest centre, in the band
        const volScalarField& constructRDFOctree
        (
            const boolList& nextToInterface,
            const pointField& centre,
            const vectorField& normal
        );

        //- Boundary values on contact-angle walls: the adjacent cell's
        //  distance plus (wall normal . cell-to-face vector) cos(theta)
        void updateContactAngle
        (
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceVectorField::Boundary& nHat
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
