/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceForces

Description
    The interface forces of a two-phase run: from the sub-dictionary
    "surfaceForces" of the dictionary given (the two-phase programs pass
    transportProperties) it selects and owns one surface-tension force
    model (curvature, delta function, surface-tension coefficient) and one
    acceleration model, hands out their face forces per unit volume, and
    gives the capillary time-step limit

        dt_sigma = min over cells of sqrt((rho1 + rho2)*dx^3/(2 pi (sigma + 1e-15)))

    where dx is the mean face distance of the cell in interface cells
    (0.001 <= alpha1 <= 0.999) and 1e15 m elsewhere (boundary faces too,
    with their own distance, for the overload with phase densities).  The
    mean face distances are kept with the mesh (meanFaceDistance).

    \verbatim
    surfaceForces
    {
        surfaceTensionForceModel gradAlpha;  // or curvatureModel
        sigma                    0.07;
        deltaFunctionModel       alphaCSF;   // default
        accelerationForceModel   gravity;    // or accelerationModel
    }
    \endverbatim

    The models are built from a copy of the sub-dictionary: later edits of
    the case file do not reach them.  The owner never corrects the models:
    the programs call surfaceTensionModel().correct() and then
    accelerationModel().calculateAcc().

SourceFiles
    surfaceForces.C

\*---------------------------------------------------------------------------*/

#ifndef surfaceForces_H
#define surfaceForces_H

#include "surfaceTensionForceModel.H"
#include "accelerationForceModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class surfaceForces Declaration
\*---------------------------------------------------------------------------*/

class surfaceForces
{
    // Private data

        //- Copy of the sub-dictionary surfaceForces
        const dictionary dict_;

        //- Phase fraction of phase 1
        const volScalarField& alpha1_;

        //- Mesh of alpha1
        const fvMesh& mesh_;

        //- Surface-tension force model
        autoPtr<surfaceTensionForceModel> surfaceTensionModel_;

        //- Acceleration model
        autoPtr<accelerationForceModel> accelerationModel_;


public:

    // Constructors

        //- Construct from phase fraction, face flux, velocity and the
        //  dictionary holding the sub-dictionary surfaceForces
        surfaceForces
        (
            const volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict
        );

        //- No copy construct
        surfaceForces(const surfaceForces&) = delete;

        //- No copy assignment
        void operator=(const surfaceForces&) = delete;


    //- Destructor
    virtual ~surfaceForces() = default;


    // Member Functions

        //- Capillary time-step limit (s) from cell-wise densities
        virtual scalar capillaryDt
        (
            const volScalarField& rho1,
            const volScalarField& rho2
        ) const;

        //- Capillary time-step limit (s) from the phase densities
        virtual scalar capillaryDt
        (
            dimensionedScalar rho1,
            dimensionedScalar rho2
        ) const;

        //- Surface-tension face force per unit volume
        tmp<surfaceScalarField> surfaceTensionForce() const
        {
            return surfaceTensionModel_->surfaceTensionForce();
        }

        //- Acceleration face force per unit volume
        tmp<surfaceScalarField> accelerationForce() const
        {
            return accelerationModel_->accelerationForce();
        }

        //- The surface-tension force model
        surfaceTensionForceModel& surfaceTensionModel()
        {
            return *surfaceTensionModel_;
        }

        //- The acceleration model
        accelerationForceModel& accelerationModel()
        {
            return *accelerationModel_;
        }

        //- The surfaceForces dictionary the models were built from
        const dictionary& dict() const
        {
            return dict_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
