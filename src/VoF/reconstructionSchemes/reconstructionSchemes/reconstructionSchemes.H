/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::reconstructionSchemes

Description
    Sharp interface reconstructed from one phase-fraction field: per cell
    the interface area vector (normal(), pointing into the phase of
    fraction 1, zero where the cell holds no interface) and the centre of
    the interface polygon (centre()), the interface-cell flags
    (interfaceCell()) and the labels of the interface cells
    (interfaceLabels(), ascending).  The concrete schemes fill them in
    reconstruct(forceUpdate).

    Selected with New by the word "reconstructionScheme" of the phase
    fraction's solver entry in fvSolution (default "isoAlpha", with a
    warning).  The object registers itself in the mesh under
    "reconstructionScheme" and its fields as "interfaceNormal" and
    "interfaceCentre" (grouped with the phase, e.g. interfaceNormal.water).
    Look-ups by those names find the first object built on the mesh (the
    advection scheme's).  A later object (e.g. a solver's own area-fraction
    reconstruction) takes names of its own, the taken name followed by
    "_" and its type name (and a number if needed), and its interface
    fields are not written.

    Update rule (alreadyReconstructed): a forced call always computes; an
    unforced call computes when the time index changed since the last
    call, while the run time is sub-cycled, and when it is the first
    unforced call since the last forced call or change of time index; later
    unforced calls in the same time step are skipped.

SourceFiles
    reconstructionSchemes.C
    reconstructionSchemesNew.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraReconstructionSchemes_H
#define velmoraReconstructionSchemes_H

#include "IOdictionary.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "DynamicField.H"
#include "runTimeSelectionTables.H"
#include "cutCell.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                    Class reconstructionSchemes Declaration
\*---------------------------------------------------------------------------*/

class reconstructionSchemes
:
    public IOdictionary
{
    // Private data

        //- Copy of the dictionary the scheme was built with
        dictionary reconstructionSchemesCoeffs_;

        //- Time index of the last update decision
        mutable label timeIndex_;

        //- Unforced calls since the last forced call or time change
        mutable label unforcedCalls_;


protected:

    // Protected data

        //- Phase fraction
        volScalarField& alpha1_;

        //- Face flux
        const surfaceScalarField& phi_;

        //- Velocity
        const volVectorField& U_;

        //- Interface area vector per cell
        volVectorField normal_;

        //- Interface centre per cell
        volVectorField centre_;

        //- Interface-cell flags
        boolList interfaceCell_;

        //- Labels of the interface cells, ascending
        DynamicField<label> interfaceLabels_;


    // Protected Member Functions

        //- Name for an object of a scheme of the given type: the name in
        //  the group when the registry has no such object, else the name
        //  followed by "_", the type (and a number) in the group
        static word freeName
        (
            const objectRegistry& db,
            const word& name,
            const word& group,
            const word& type
        );

        //- Registry entry of the scheme (name "reconstructionScheme" when
        //  free)
        static IOobject registryEntry
        (
            const word& type,
            const volScalarField& alpha1
        );

        //- True when this object holds the name "reconstructionScheme"
        bool isPrimary() const;

        //- Entry of a field of a scheme of the given type: name grouped
        //  with the phase of alpha1 (and made free), current time,
        //  registered, not read
        static IOobject fieldEntry
        (
            const volScalarField& alpha1,
            const word& name,
            const word& type,
            const IOobject::writeOption wOpt
        );

        //- Start of a reconstruction: true when the update rule skips it;
        //  otherwise, after a topology change, the interface-cell flags
        //  are resized to the cell count (new entries false)
        bool skipReconstruction(const bool forceUpdate);

        //- Storage reserved for lists of interface cells: a fifth of the
        //  cells, at least 64 (none for fewer than five cells)
        static label interfaceReserve(const label nCells);

        //- Zero the normal and centre, cells and boundaries
        void resetInterface();

        //- Least-squares gradient (degree one, empty directions left out)
        //  of phi over the point-neighbour stencil of each of the cells,
        //  which are interface cells; neighbours across processor and
        //  cyclic patches included (collective)
        void stencilGradients
        (
            const volScalarField& phi,
            const labelUList& cells,
            UList<vector>& gradients
        ) const;

        //- Interface of celli from the last cut of a plane cutter: its
        //  polygon when cut with a non-zero area, else zero normal and
        //  centre
        void storePlaneCut(const label celli, const cutCell& cutter);

        //- Cut every cell with a non-zero normal by the plane through its
        //  centre and set alpha1 to the submerged fraction; then the
        //  boundary values and the old time
        void mapAlphaFromPlanes() const;


public:

    //- Runtime type information
    TypeName("reconstructionSchemes");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            reconstructionSchemes,
            components,
            (
                volScalarField& alpha1,
                const surfaceScalarField& phi,
                const volVectorField& U,
                const dictionary& dict
            ),
            (alpha1, phi, U, dict)
        );


    // Constructors

        //- Construct from the type name (names of a second object on the
        //  mesh), phase fraction, face flux, velocity and the phase
        //  fraction's solver dictionary; does not reconstruct
        reconstructionSchemes
        (
            const word& type,
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict
        );

        //- No copy
        reconstructionSchemes(const reconstructionSchemes&) = delete;


    // Selectors

        //- The scheme named by "reconstructionScheme" of dict
        static autoPtr<reconstructionSchemes> New
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict
        );


    //- Destructor
    virtual ~reconstructionSchemes() = default;


    // Static Member Functions

        //- Entry "surfCellTol" of dict (default 1e-8), in (0, 0.5): cells
        //  with surfCellTol < alpha < 1 - surfCellTol are interface cells
        static scalar surfCellTol(const dictionary& dict);

        //- Entry "isoFaceTol" of dict (default 1e-8), in (0, 0.5): the
        //  tolerance on the volume fraction of the plane and iso-value
        //  searches
        static scalar isoFaceTol(const dictionary& dict);


    // Member Functions

        //- Reconstruct the interface from the current phase fraction;
        //  unforced calls follow the update rule above
        virtual void reconstruct(bool forceUpdate = true) = 0;

        //- Set the phase fraction from the reconstructed interface where
        //  the scheme supports it (nothing here)
        virtual void mapAlphaField() const
        {}

        //- True when an unforced reconstruction may be skipped; keeps the
        //  bookkeeping of the update rule
        bool alreadyReconstructed(bool forceUpdate = true) const;


        // Access

            //- The dictionary the scheme was built with
            const dictionary& modelDict() const
            {
                return reconstructionSchemesCoeffs_;
            }

            //- The phase fraction
            const volScalarField& alpha() const
            {
                return alpha1_;
            }

            //- The mesh
            const fvMesh& mesh() const
            {
                return alpha1_.mesh();
            }

            //- Interface area vector per cell
            const volVectorField& normal() const
            {
                return normal_;
            }

            //- Interface area vector per cell (e.g. to set its old time)
            volVectorField& normal()
            {
                return normal_;
            }

            //- Interface centre per cell
            const volVectorField& centre() const
            {
                return centre_;
            }

            //- Interface centre per cell (e.g. to set its old time)
            volVectorField& centre()
            {
                return centre_;
            }

            //- Interface-cell flags, one per cell
            const boolList& interfaceCell() const
            {
                return interfaceCell_;
            }

            //- Labels of the interface cells of the last reconstruction
            const DynamicField<label>& interfaceLabels() const
            {
                return interfaceLabels_;
            }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
