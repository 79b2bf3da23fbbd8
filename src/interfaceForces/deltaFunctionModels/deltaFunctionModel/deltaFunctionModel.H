/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::deltaFunctionModel

Description
    Run-time selectable interface delta function of the continuum surface
    force: a face field (1/m) that concentrates the surface tension on the
    faces crossed by the interface.  A surface-tension force model owns
    one, selected by the word "deltaFunctionModel" of its dictionary
    (default "alphaCSF"), and recomputes it at the start of each of its
    corrections.

    The field is registered as "deltaFunction_" (another name of our own
    when that one is taken), zero until the first calculateDeltaFunction(),
    never written.

SourceFiles
    deltaFunctionModel.C
    deltaFunctionModelNew.C

\*---------------------------------------------------------------------------*/

#ifndef deltaFunctionModel_H
#define deltaFunctionModel_H

#include "volFields.H"
#include "surfaceFields.H"
#include "dictionary.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                     Class deltaFunctionModel Declaration
\*---------------------------------------------------------------------------*/

class deltaFunctionModel
{
protected:

    // Protected data

        //- Phase fraction of phase 1
        const volScalarField& alpha1_;

        //- Delta function per face
        surfaceScalarField deltaFunction_;


public:

    //- Runtime type information
    TypeName("deltaFunctionModel");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            deltaFunctionModel,
            components,
            (
                const dictionary& dict,
                const volScalarField& alpha1
            ),
            (dict, alpha1)
        );


    // Constructors

        //- Construct from the type name (not used), the model dictionary
        //  (not used) and the phase fraction
        deltaFunctionModel
        (
            const word& type,
            const dictionary& dict,
            const volScalarField& alpha1
        );

        //- No copy construct
        deltaFunctionModel(const deltaFunctionModel&) = delete;

        //- No copy assignment
        void operator=(const deltaFunctionModel&) = delete;


    // Selectors

        //- Select the model modelType; logs the selection
        static autoPtr<deltaFunctionModel> New
        (
            const word& modelType,
            const dictionary& dict,
            const volScalarField& alpha1
        );


    //- Destructor
    virtual ~deltaFunctionModel() = default;


    // Member Functions

        //- Recompute the delta function from the current phase fraction
        virtual void calculateDeltaFunction();

        //- The delta function per face (1/m)
        const surfaceScalarField& deltaFunction() const
        {
            return deltaFunction_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
