/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fieldLambdaModels::constantLambda

Description
    Relaxation time independent of the flow: a uniform field of the value
    of the coefficient "lambda", or the content of the field file of the
    same name when one exists in the start time directory.

    \verbatim
    relaxationModel     constantLambda;

    constantLambdaCoeffs
    {
        lambda      0.1;    // [s]
    }
    \endverbatim

    A magnitude below 1e-15 is replaced by 1e-15 with a warning, at
    construction and on re-reading.  Each
    stabilised access adds 1e-15 to the field.  Built without velocity the
    model reads its coefficient but has no field.

SourceFiles
    constantLambda.C

\*---------------------------------------------------------------------------*/

#ifndef constantLambda_H
#define constantLambda_H

#include "relaxationModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fieldLambdaModels
{

/*---------------------------------------------------------------------------*\
                       Class constantLambda Declaration
\*---------------------------------------------------------------------------*/

class constantLambda
:
    public relaxationModel
{
    // Private data

        //- Copy of the coefficient sub-dictionary
        dictionary coeffDict_;

        //- The relaxation time
        dimensionedScalar lambda_;

        //- The model's own field; empty without velocity
        mutable autoPtr<volScalarField> lambdaFieldPtr_;


    // Private Member Functions

        //- The coefficient "lambda" of coeffDict_ (a time), 1e-15 with a
        //  warning in place of a smaller magnitude: at construction and on
        //  re-reading alike
        dimensionedScalar readLambda() const;


public:

    //- Runtime type information
    TypeName("constantLambda");


    // Constructors

        //- Construct without velocity: coefficient only, no field
        constantLambda(const word& name, const dictionary& dict);

        //- Construct with velocity and flux; field "lambda"
        constantLambda
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with velocity, flux and field name
        constantLambda
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    //- Destructor
    virtual ~constantLambda() = default;


    // Member Functions

        //- The relaxation-time field
        virtual const lambdaType& lambda() const;

        //- The field, first increased by 1e-15 when stabilize is set
        virtual const lambdaType& lambda(const bool& stabilize) const;

        //- Add 1e-15 to every value of the field
        void stabilizeLambda() const;

        //- Overwrite the field with the values of lambda
        virtual void replaceLambda(const volScalarField& lambda);

        //- Re-read the coefficient; a changed value resets the field
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fieldLambdaModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
