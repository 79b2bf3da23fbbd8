/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::polymerModel

Description
    Polymer part of a viscoelastic fluid: owns the polymer viscosity model
    (field "etaP" + name) and the relaxation-time model (field "lambda" +
    name), both selected from the sub-dictionary polymerProperties, and
    keeps the derived fields 1/lambda, etaP/lambda and lambda/etaP that the
    constitutive laws use.

    The derived fields persist and are updated in place by correct() and
    updatePData(), so references handed out stay valid.  1/lambda uses the
    stabilised relaxation time; a relaxation time that is still not
    positive there is a fatal input error.  lambda/etaP divides by the
    polymer viscosity floored at 1e-15 Pa s.

    \verbatim
    polymerProperties
    {
        viscosityModel  constantEta;
        constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 1; }
        relaxationModel constantLambda;
        constantLambdaCoeffs { lambda lambda [0 0 1 0 0 0 0] 0.5; }
    }
    \endverbatim

SourceFiles
    polymerModel.C

\*---------------------------------------------------------------------------*/

#ifndef polymerModel_H
#define polymerModel_H

#include "ViscosityModel.H"
#include "relaxationModel.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class polymerModel Declaration
\*---------------------------------------------------------------------------*/

class polymerModel
{
public:

    //- Type of the derived fields
    typedef volScalarField mType;


private:

    // Private data

        //- Copy of polymerProperties
        dictionary dict_;

        //- Name appended to the field names
        word name_;

        //- Velocity (null object for the inert part)
        const volVectorField& U_;

        //- Face flux (null object for the inert part)
        const surfaceScalarField& phi_;

        //- Polymer stress (null object unless given)
        const volSymmTensorField& tau_;

        //- Polymer viscosity model
        autoPtr<ViscosityModel> etaPModel_;

        //- Relaxation-time model
        autoPtr<relaxationModel> lambdaModel_;

        //- 1/lambda
        mutable autoPtr<mType> rLambdaPtr_;

        //- etaP/lambda
        mutable autoPtr<mType> etaPByLambdaPtr_;

        //- lambda/etaP
        mutable autoPtr<mType> lambdaByEtaPPtr_;

        //- Smallest relaxation time of the relaxation-time model as
        //  selected or re-read, before any stabilisation; VGREAT until the
        //  first derived data after a selection or a re-read
        mutable scalar selectedLambdaMin_;


    // Private Member Functions

        //- Assign a fresh value to a derived field, creating it if needed
        static void store(autoPtr<mType>& ptr, const tmp<mType>& tfld);

        //- Select both models anew from dict_ and recompute derived data
        void readUpdate();

        //- Recompute the derived data with the relaxation time as now
        //  selected (what requirePositiveLambda checks): after a selection
        //  and after a re-read alike
        void calcSelectedData();

        //- Delete both models
        void clearModels();

        //- Delete the derived fields
        void clearData();

        //- Delete models and derived fields
        void clearAll();

        //- Fatal input error on the relaxation time value, naming the
        //  field, the model and its dictionary; why says what is required
        void refuseLambda(const scalar value, const char* why) const;

        //- No copy construct
        polymerModel(const polymerModel&) = delete;

        //- No copy assignment
        void operator=(const polymerModel&) = delete;


public:

    //- Runtime type information
    TypeName("polymerModel");


    // Constructors

        //- Construct inert from a dictionary alone (no models)
        explicit polymerModel(const dictionary& dict);

        //- Construct and select both models at once
        polymerModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with the polymer stress; the models are selected
        //  through the first correction
        polymerModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau
        );


    //- Destructor
    virtual ~polymerModel();


    // Member Functions

        // Access

            //- Stabilised polymer viscosity
            const volScalarField& etaP() const;

            //- Polymer viscosity, stabilised when asked
            const volScalarField& etaP(const bool& stabilize) const;

            //- Stabilised relaxation time
            const volScalarField& lambda() const;

            //- Relaxation time, stabilised when asked
            const volScalarField& lambda(const bool& stabilize) const;

            //- 1/lambda
            const mType& rLambda() const;

            //- etaP/lambda
            const mType& etaPByLambda() const;

            //- lambda/etaP
            const mType& lambdaByEtaP() const;


        // Update

            //- Correct both models, then the derived fields
            void correct();

            //- Recompute the derived fields from the current models
            void updatePData();

            //- Correct the viscosity model (selecting it first if needed)
            void correctViscosity();

            //- Correct the relaxation-time model (selecting it if needed)
            void correctRelaxation();

            //- Recompute 1/lambda; fatal for a non-positive relaxation time
            void calcRLambda() const;

            //- Fatal input error unless the relaxation time as selected is
            //  positive: greater than 1e-15, the value a relaxation-time
            //  model puts in place of zero.  For the representations that
            //  relax the conformation tensor at the rate 1/lambda.
            void requirePositiveLambda() const;

            //- Recompute etaP/lambda
            void calcEtaPByLambda() const;

            //- Recompute lambda/etaP
            void calcLambdaByEtaP() const;

            //- Re-read polymerProperties from dict; a changed model type
            //  rebuilds both models.  Either way the derived data are
            //  recomputed and checked at once, as after the first selection
            bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
