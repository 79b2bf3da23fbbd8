/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceTensionForceModel

Description
    Run-time selectable curvature model of the continuum-surface-force
    method, selected by the word "surfaceTensionForceModel" (or the older
    "curvatureModel") of the surfaceForces dictionary.  It owns the
    surface-tension coefficient model (OpenFOAM's surfaceTensionModel, read
    from the entry "sigma" of the same dictionary) and the delta-function
    model ("deltaFunctionModel", default "alphaCSF"), and forms the face
    force per unit volume

        F_f = interpolate(sigma)*Kf*delta_f

    from three fields that each model recomputes in correct():

        nHatf_  face flux of the unit interface normal (m^2), not written
        K_      cell curvature (1/m), zero-gradient patches, written
        Kf_     face curvature (1/m), not written

    registered under these names (names of our own when taken).  All three
    are zero until the first correct().

    Models that need the interface reconstruction of the VoF library find
    it through reconstructedInterface(), by its registered name, when they
    are corrected: the surface forces are built before the advection scheme
    creates the reconstruction.

SourceFiles
    surfaceTensionForceModel.C
    surfaceTensionForceModelNew.C

\*---------------------------------------------------------------------------*/

#ifndef surfaceTensionForceModel_H
#define surfaceTensionForceModel_H

#include "deltaFunctionModel.H"
#include "surfaceTensionModel.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class alphaContactAngleTwoPhaseFvPatchScalarField;

/*---------------------------------------------------------------------------*\
                  Class surfaceTensionForceModel Declaration
\*---------------------------------------------------------------------------*/

class surfaceTensionForceModel
{
protected:

    // Protected data

        //- Phase fraction of phase 1
        const volScalarField& alpha1_;

        //- Volumetric face flux
        const surfaceScalarField& phi_;

        //- Velocity (its boundary values feed the contact angle)
        const volVectorField& U_;

        //- Surface-tension coefficient model
        autoPtr<surfaceTensionModel> sigmaPtr_;

        //- Interface delta function
        autoPtr<deltaFunctionModel> deltaFunctionModel_;

        //- Face flux of the unit interface normal
        surfaceScalarField nHatf_;

        //- Cell curvature
        volScalarField K_;

        //- Face curvature
        surfaceScalarField Kf_;


    // Protected Member Functions

        //- 1e-8/(average cell volume over all processors)^(1/3): keeps a
        //  normalised gradient finite where the gradient vanishes
        static dimensionedScalar deltaN(const fvMesh& mesh);

        //- The contact-angle condition of alpha1 on patch patchi, or
        //  nullptr; modifiable, for its wall gradient and values follow
        //  the corrections of the interface at the wall
        alphaContactAngleTwoPhaseFvPatchScalarField* contactAngleWall
        (
            const label patchi
        ) const;

        //- Turn the face unit normals nHatb on the contact-angle walls of
        //  alpha1 so that they meet the wall at the prescribed angle, and
        //  set the wall gradient of alpha1 to (nf & nHat)*|gradAlphaf|
        void applyContactAngle
        (
            surfaceVectorField::Boundary& nHatb,
            const surfaceVectorField::Boundary& gradAlphaf,
            const dimensionedScalar& deltaN
        );

        //- The interface reconstruction registered as "reconstructionScheme",
        //  brought up to date (reconstruct(false): rebuilt only when the
        //  reconstruction itself finds it out of date).  Looked up at each
        //  call, never at construction.
        template<class Reconstruction>
        Reconstruction& reconstructedInterface() const;


public:

    //- Runtime type information
    TypeName("surfaceTensionForceModel");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            surfaceTensionForceModel,
            components,
            (
                const dictionary& dict,
                const volScalarField& alpha1,
                const surfaceScalarField& phi,
                const volVectorField& U
            ),
            (dict, alpha1, phi, U)
        );


    // Constructors

        //- Construct from the type name (not used), the model dictionary,
        //  phase fraction, face flux and velocity
        surfaceTensionForceModel
        (
            const word& type,
            const dictionary& dict,
            const volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );

        //- No copy construct
        surfaceTensionForceModel(const surfaceTensionForceModel&) = delete;

        //- No copy assignment
        void operator=(const surfaceTensionForceModel&) = delete;


    // Selectors

        //- Select the model named by "surfaceTensionForceModel" (or
        //  "curvatureModel") of dict; logs the selection
        static autoPtr<surfaceTensionForceModel> New
        (
            const dictionary& dict,
            const volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~surfaceTensionForceModel() = default;


    // Member Functions

        //- Recompute the delta function, nHatf, K and Kf for the current
        //  phase fraction
        virtual void correct() = 0;

        //- Face force per unit volume interpolate(sigma)*Kf*delta
        //  (kg/m^2/s^2)
        virtual tmp<surfaceScalarField> surfaceTensionForce() const;

        //- Reset the face unit normals nHatb on contact-angle walls (and
        //  the wall gradient of alpha1 from the magnitude of gradAlphaf)
        virtual void correctContactAngle
        (
            surfaceVectorField::Boundary& nHatb,
            surfaceVectorField::Boundary& gradAlphaf
        ) = 0;


    // Access

        //- Phase fraction of phase 1
        const volScalarField& alpha1() const
        {
            return alpha1_;
        }

        //- Surface-tension coefficient model
        const surfaceTensionModel& sigmaModel() const
        {
            return *sigmaPtr_;
        }

        //- Interface delta function per face
        const surfaceScalarField& deltaFunction() const
        {
            return deltaFunctionModel_->deltaFunction();
        }

        //- Face flux of the unit interface normal
        const surfaceScalarField& nHatf() const
        {
            return nHatf_;
        }

        //- Cell curvature
        const volScalarField& K() const
        {
            return K_;
        }

        //- Face curvature
        const surfaceScalarField& Kf() const
        {
            return Kf_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "surfaceTensionForceModelTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
