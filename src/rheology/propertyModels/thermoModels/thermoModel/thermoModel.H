/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::thermoModel

Description
    Run-time selectable thermal model of a viscoelastic fluid.  Every
    constitutive law owns one through its data layer, selected by the word
    "thermoModel" of the sub-dictionary thermoProperties.  This is where a
    temperature field would live; the isothermal model has none.

SourceFiles
    thermoModel.C
    thermoModelNew.C

\*---------------------------------------------------------------------------*/

#ifndef thermoModel_H
#define thermoModel_H

#include "dictionary.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "dimensionedScalar.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class viscoelasticDataModel;

/*---------------------------------------------------------------------------*\
                         Class thermoModel Declaration
\*---------------------------------------------------------------------------*/

class thermoModel
{
protected:

    // Protected data

        //- Name given at construction (the selected type word)
        word name_;

        //- Copy of the model dictionary (thermoProperties)
        dictionary dict_;

        //- The owning data layer
        const viscoelasticDataModel& dataModel_;

        //- Velocity
        const volVectorField& U_;

        //- Face flux
        const surfaceScalarField& phi_;

        //- Temperature field; empty for models without one
        autoPtr<volScalarField> TPtr_;

        //- Dimensions of a temperature
        static const dimensionSet temperatureDimensions_;


    // Protected Member Functions

        //- Warn and return false when coeff is not a temperature
        bool checkDimensions(const dimensionedScalar& coeff) const;


private:

        //- No copy construct
        thermoModel(const thermoModel&) = delete;

        //- No copy assignment
        void operator=(const thermoModel&) = delete;


public:

    //- Runtime type information
    TypeName("thermoModel");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            thermoModel,
            dictionaryUPhi,
            (
                const word& name,
                const dictionary& dict,
                const viscoelasticDataModel& model,
                const volVectorField& U,
                const surfaceScalarField& phi
            ),
            (name, dict, model, U, phi)
        );


    // Constructors

        //- Construct from components
        thermoModel
        (
            const word& name,
            const dictionary& dict,
            const viscoelasticDataModel& model,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    // Selectors

        //- Select the model named by the word "thermoModel" of dict
        static autoPtr<thermoModel> New
        (
            const word& name,
            const dictionary& dict,
            const viscoelasticDataModel& model,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~thermoModel() = default;


    // Member Functions

        //- Name given at construction
        const word& name() const
        {
            return name_;
        }

        //- The model dictionary
        const dictionary& dict() const
        {
            return dict_;
        }

        //- Temperature field; fatal when the model has none
        virtual const volScalarField& T();

        //- Update the temperature
        virtual void correct()
        {}

        //- Adopt a re-read model dictionary
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
