/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::advection::geometricAdvection

Description
    Common machinery of the geometric advection schemes ("isoAdvection",
    "geoAdvection"): the face flux of phase 1 through every face downwind
    of an interface cell is integrated over the step by cutting the face
    against the reconstructed plane while the plane moves with the local
    normal velocity (cutFaceAdvect); every other face keeps the upwind
    estimate.  Over- and undershoots of the updated phase fraction are
    pushed on through the cell's downwind faces (conservative bounding),
    then the field is optionally snapped and clipped.

    The face field F handed to the operations holds either volumes per
    step (isoAdvection's dVf_) or rates (geoAdvection's alphaPhi_, with one
    time step per cell under local time stepping); rateForm_ tells which.

    Face values computed on one side of a coupled face (processor or
    cyclic) are copied, negated, to the other side, so both halves carry
    the same volume: periodic and decomposed runs conserve phase volume.

    Keys of the model dictionary: nAlphaBounds (3, at least 0), snapTol (0,
    in [0, 0.5)), clip (true); isoFaceTol and surfCellTol (in (0, 0.5), used
    by the reconstruction) and writeIsoFaces are accepted without effect.

SourceFiles
    geometricAdvection.C
    geometricAdvectionTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraGeometricAdvection_H
#define velmoraGeometricAdvection_H

#include "advectionSchemes.H"
#include "cutFaceAdvect.H"
#include "bitSet.H"
#include "zeroField.H"
#include "DynamicList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace advection
{

//- Value of a uniform or per-cell quantity (time step, source) in a cell
inline scalar cellValue(const scalar s, const label)
{
    return s;
}

inline scalar cellValue(const UList<scalar>& f, const label celli)
{
    return f[celli];
}

inline scalar cellValue(const zeroField&, const label)
{
    return 0;
}


/*---------------------------------------------------------------------------*\
                     Class geometricAdvection Declaration
\*---------------------------------------------------------------------------*/

class geometricAdvection
:
    public advectionSchemes
{
protected:

    // Protected data

        const fvMesh& mesh_;

        //- Cell values of alpha1
        volScalarField::Internal& alpha1Internal_;

        //- CPU time spent advecting
        scalar cpuTimeUsed_;

        //- Largest number of conservative bounding passes
        label nAlphaBounds_;

        //- Accepted for compatibility, no effect
        scalar isoFaceTol_;
        scalar surfCellTol_;
        bool writeIsoFaces_;

        //- Surface cells of the current step, in the order found
        DynamicList<label> surfaceCells_;

        //- Face cutter with time integration
        cutFaceAdvect faceCutter_;

        //- Boundary faces of surface cells and their interface data
        DynamicList<label> boundarySurfaceFaces_;
        DynamicList<vector> boundaryX0_;
        DynamicList<vector> boundaryN0_;
        DynamicList<scalar> boundaryUn0_;

        //- Processor patches with faces
        DynamicList<label> processorPatches_;

        //- Cyclic patches with faces (both halves)
        DynamicList<label> cyclicPatches_;

        //- Per patch: patch-local faces to send to the other side
        List<DynamicList<label>> procPatchFaces_;

        //- Face values are rates (true) or volumes per step (false)
        const bool rateForm_;

        //- Largest number of redistribution rounds per cell and pass
        const label maxBoundIter_;

        //- Log the cells that reach maxBoundIter_
        const bool reportBoundCap_;


    // Protected Member Functions

        //- Debug level of the concrete scheme
        virtual int debugLevel() const = 0;

        //- Compute the mesh data the face loops use, on every rank
        void computeMeshData() const;

        //- Cell values of alpha1 at the start of the step: stored once
        //  per time index, so that later changes in the step (or a
        //  repeated call) keep them
        const scalarField& oldAlpha();

        //- Bounding set: surface cells plus their face neighbours
        bitSet surfaceCellBand() const;


        // Face access and coupled-patch exchange

            //- Value of face field f at global face facei
            template<class Type>
            Type faceValue
            (
                const GeometricField<Type, fvsPatchField, surfaceMesh>& f,
                const label facei
            ) const;

            //- Set face field f at global face facei (no-op on empty
            //  patches and patches without faces)
            template<class Type>
            void setFaceValue
            (
                GeometricField<Type, fvsPatchField, surfaceMesh>& f,
                const label facei,
                const Type& value
            ) const;

            //- Patch of boundary face facei (fatal when out of range)
            label facePatch(const label facei) const;

            //- List the processor and cyclic patches with faces
            void setProcessorPatches();

            //- Record face facei for the next exchange if it lies on a
            //  processor or cyclic patch with faces
            void checkIfOnProcPatch(const label facei);

            //- Copy the recorded face values, negated, to the other side
            //  of each coupled face; returns the faces set on this rank
            //  when asked
            DynamicList<label> syncProcPatches
            (
                surfaceScalarField& f,
                const bool returnSyncedFaces = false
            );


        // Fluxes

            //- Sum of face field f over the faces of celli, outward
            scalar netFlux(const surfaceScalarField& f, const label celli)
            const;

            //- Faces through which the flux leaves celli
            void setDownwindFaces
            (
                const label celli,
                DynamicList<label>& downwindFaces
            ) const;

            //- Upwind estimate of F on every face: phi*alpha_upwind,
            //  times the time step unless rateForm_
            void upwindFlux(surfaceScalarField& F) const;

            //- Geometric face fluxes on the faces downwind of surface
            //  cells: volumes, or rates when rateForm_
            template<class RdeltaTType>
            void timeIntegratedFlux
            (
                surfaceScalarField& F,
                const RdeltaTType& rDeltaT
            );

            //- Explicit update of alpha1 from F and the sources
            template<class RdeltaTType, class SpType, class SuType>
            void updateAlpha
            (
                const surfaceScalarField& F,
                const RdeltaTType& rDeltaT,
                const SpType& Sp,
                const SuType& Su
            );


        // Bounding

            //- Add the face neighbours of every marked cell
            void extendMarkedCells(bitSet& markedCell) const;

            //- Conservative bounding passes on the cells of boundingSet
            template<class RdeltaTType, class SpType, class SuType>
            void limitFluxes
            (
                surfaceScalarField& F,
                const bitSet& boundingSet,
                const RdeltaTType& rDeltaT,
                const SpType& Sp,
                const SuType& Su
            );

            //- One bounding pass: corrections of F into corr
            template<class RdeltaTType, class SpType, class SuType>
            void boundFlux
            (
                const surfaceScalarField& F,
                const bitSet& boundingSet,
                surfaceScalarField& corr,
                DynamicList<label>& correctedFaces,
                const RdeltaTType& rDeltaT,
                const SpType& Sp,
                const SuType& Su
            );

            //- Entry "snapTol" of the model dictionary (default 0), in
            //  [0, 0.5)
            scalar snapTol() const;

            //- Optional snapping (snapTol) and clipping (clip) of alpha1
            void applyBruteForceBounding();

            //- Log the bounded extremes
            void writeBoundsLine() const;

            //- Add the CPU time since startTime, report it when debugging
            void addCpuTime(const scalar startTime);


public:

    // Constructors

        //- Construct for a concrete scheme
        geometricAdvection
        (
            const word& type,
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const bool rateForm,
            const label maxBoundIter,
            const bool reportBoundCap
        );


    //- Destructor
    virtual ~geometricAdvection() = default;


    // Member Functions

        //- Every step starts with a forced reconstruction
        virtual bool reconstructsFirst() const
        {
            return true;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace advection
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "geometricAdvectionTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
