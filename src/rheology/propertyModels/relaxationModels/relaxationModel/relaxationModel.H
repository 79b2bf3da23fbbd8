/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::relaxationModel

Description
    Run-time selectable relaxation-time model of one polymer mode, selected
    by the word "relaxationModel" of its dictionary, e.g.

    \verbatim
    polymerProperties
    {
        relaxationModel     WhiteMetznerCross;

        WhiteMetznerCrossCoeffs
        {
            lambda0     0.1;    // [s]
            k           0.5;    // [s]
            n           0.6;
        }
    }
    \endverbatim

    The base holds the model dictionary, the velocity and flux, the name of
    the field, and the operations the laws share: dimension check, field
    creation, stabilisation (floor at 1e-15) and the strain rate
    sqrt(2)*|symm(grad(U))|.

    A model built from a dictionary alone has no velocity: it cannot create
    its field or compute a strain rate, and says so with a fatal error.

SourceFiles
    relaxationModel.C
    relaxationModelNew.C

\*---------------------------------------------------------------------------*/

#ifndef relaxationModel_H
#define relaxationModel_H

#include "fieldLambdaType.H"
#include "dictionary.H"
#include "surfaceFields.H"
#include "dimensionedScalar.H"
#include "runTimeSelectionTables.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class relaxationModel Declaration
\*---------------------------------------------------------------------------*/

class relaxationModel
:
    public fieldLambdaType
{
public:

    //- Type of the relaxation-time field
    typedef volScalarField lambdaType;


protected:

    // Protected data

        //- Name given at construction (the selected type word)
        word name_;

        //- Copy of the model dictionary
        dictionary dict_;

        //- Velocity, or the null object
        const volVectorField& U_;

        //- Face flux, or the null object; stored only
        const surfaceScalarField& phi_;

        //- Name under which the field is registered and written
        word fieldName_;

        //- Dimensions of a relaxation time
        static const dimensionSet lambdaDimensions_;


    // Protected Member Functions

        //- Warn and return false when coeff is not a time
        bool checkDimensions(const dimensionedScalar& coeff) const;

        //- Create the registered field unless it exists: read from its
        //  file when present, else zero
        void makeLambdaPtr() const;

        //- Raise field values below 1e-15 to 1e-15
        void stabilizeLambdaPtr() const;

        //- Strain rate sqrt(2)*|symm(grad(U))|
        tmp<volScalarField> strainRate() const;

        //- The field of lambdaPtr_, floored first when stabilize is set;
        //  fatal error (abort) from origin with message while it is empty
        const lambdaType& computedLambda
        (
            const bool stabilize,
            const char* origin,
            const char* message
        ) const;


public:

    //- Runtime type information
    TypeName("relaxationModel");


    // Declare run-time constructor selection tables

        declareRunTimeSelectionTable
        (
            autoPtr,
            relaxationModel,
            dictionary,
            (
                const word& name,
                const dictionary& dict
            ),
            (name, dict)
        );

        declareRunTimeSelectionTable
        (
            autoPtr,
            relaxationModel,
            dictionaryUPhi,
            (
                const word& name,
                const dictionary& dict,
                const volVectorField& U,
                const surfaceScalarField& phi
            ),
            (name, dict, U, phi)
        );

        declareRunTimeSelectionTable
        (
            autoPtr,
            relaxationModel,
            dictionaryUPhiN,
            (
                const word& name,
                const dictionary& dict,
                const volVectorField& U,
                const surfaceScalarField& phi,
                const word& fieldName
            ),
            (name, dict, U, phi, fieldName)
        );


    // Constructors

        //- Construct without velocity; field name "lambda"
        relaxationModel(const word& name, const dictionary& dict);

        //- Construct with velocity and flux; field name "lambda"
        relaxationModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with velocity, flux and field name
        relaxationModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    // Selectors

        //- Select the model named by the word "relaxationModel" of dict
        static autoPtr<relaxationModel> New
        (
            const word& name,
            const dictionary& dict
        );

        //- Select with velocity and flux
        static autoPtr<relaxationModel> New
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Select with velocity, flux and field name
        static autoPtr<relaxationModel> New
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    //- Destructor
    virtual ~relaxationModel() = default;


    // Member Functions

        //- Name given at construction
        const word& name() const
        {
            return name_;
        }

        //- The relaxation-time field
        virtual const lambdaType& lambda() const = 0;

        //- The relaxation-time field, first stabilised when stabilize is set
        virtual const lambdaType& lambda(const bool& stabilize) const = 0;

        //- Re-evaluate the field from the current flow
        virtual void correct()
        {}

        //- Overwrite the field with the values of lambda
        virtual void replaceLambda(const volScalarField& lambda);

        //- Adopt a re-read model dictionary
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
