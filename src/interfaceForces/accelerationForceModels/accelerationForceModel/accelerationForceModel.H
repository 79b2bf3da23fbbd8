/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::accelerationForceModel

Description
    Run-time selectable body acceleration of the two-phase momentum and
    pressure equations in reduced-pressure form, selected by the word
    "accelerationForceModel" (or the older "accelerationModel") of the
    surfaceForces dictionary.

    It holds the potential of the acceleration relative to a reference
    height at cell and face centres, gh and ghf (m^2/s^2), registered as
    "gh" and "ghf" (names of our own when those are taken, e.g. by a
    solver that made its own), never read nor written; and gives the face
    force per unit volume of the acceleration.

SourceFiles
    accelerationForceModel.C
    accelerationForceModelNew.C

\*---------------------------------------------------------------------------*/

#ifndef accelerationForceModel_H
#define accelerationForceModel_H

#include "volFields.H"
#include "surfaceFields.H"
#include "dictionary.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                   Class accelerationForceModel Declaration
\*---------------------------------------------------------------------------*/

class accelerationForceModel
{
protected:

    // Protected data

        //- Acceleration potential at face centres
        surfaceScalarField ghf_;

        //- Acceleration potential at cell centres
        volScalarField gh_;


public:

    //- Runtime type information
    TypeName("accelerationForceModel");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            accelerationForceModel,
            components,
            (
                const dictionary& dict,
                const fvMesh& mesh
            ),
            (dict, mesh)
        );


    // Constructors

        //- Construct from the type name (not used), the model dictionary
        //  (not used) and the mesh; both fields start at zero
        accelerationForceModel
        (
            const word& type,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- No copy construct
        accelerationForceModel(const accelerationForceModel&) = delete;

        //- No copy assignment
        void operator=(const accelerationForceModel&) = delete;


    // Selectors

        //- Select the model named by "accelerationForceModel" (or
        //  "accelerationModel") of dict; logs the selection
        static autoPtr<accelerationForceModel> New
        (
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~accelerationForceModel() = default;


    // Member Functions

        //- Recompute gh and ghf
        virtual void calculateAcc();

        //- Face force per unit volume (kg/m^2/s^2)
        virtual tmp<surfaceScalarField> accelerationForce() const = 0;

        //- Acceleration potential at cell centres
        const volScalarField& gh() const
        {
            return gh_;
        }

        //- Acceleration potential at face centres
        const surfaceScalarField& ghf() const
        {
            return ghf_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
