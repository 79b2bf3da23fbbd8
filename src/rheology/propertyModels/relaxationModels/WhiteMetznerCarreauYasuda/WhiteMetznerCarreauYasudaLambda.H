/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fieldLambdaModels::WhiteMetznerCarreauYasuda

Description
    Relaxation time following the local strain rate by a Carreau-Yasuda law:

        lambda = lambda0*(1 + (k*max(gammaDot, 1e-15))^a)^((n - 1)/a)

    \verbatim
    relaxationModel     WhiteMetznerCarreauYasuda;

    WhiteMetznerCarreauYasudaCoeffs
    {
        lambda0     0.1;    // [s]
        k           0.5;    // [s]
        n           0.6;
        a           2;
    }
    \endverbatim

    A magnitude of lambda0 below 1e-15 is replaced by 1e-15 with a
    warning, a zero "a" is a fatal input error, at construction and on
    re-reading.  The field is created by the first correct() and
    recomputed by each.
    (The viscosity model of the same name is a separate class; the file
    names carry "Lambda" to keep the two headers apart.)

SourceFiles
    WhiteMetznerCarreauYasudaLambda.C

\*---------------------------------------------------------------------------*/

#ifndef WhiteMetznerCarreauYasudaLambda_H
#define WhiteMetznerCarreauYasudaLambda_H

#include "relaxationModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fieldLambdaModels
{

/*---------------------------------------------------------------------------*\
                  Class WhiteMetznerCarreauYasuda Declaration
\*---------------------------------------------------------------------------*/

class WhiteMetznerCarreauYasuda
:
    public relaxationModel
{
    // Private data

        //- Copy of the coefficient sub-dictionary
        dictionary coeffDict_;

        //- Zero-shear relaxation time
        dimensionedScalar lambda0_;

        //- Time constant of the shear dependence
        dimensionedScalar k_;

        //- Power-law index
        dimensionedScalar n_;

        //- Yasuda exponent
        dimensionedScalar a_;


    // Private Member Functions

        //- Read the coefficients from coeffDict_ with the checks of the
        //  law, at construction and on re-reading alike: 1e-15 with a
        //  warning in place of a magnitude of lambda0 below it, a zero a
        //  refused
        void readCoeffs();


public:

    //- Runtime type information
    TypeName("WhiteMetznerCarreauYasuda");


    // Constructors

        //- Construct without velocity
        WhiteMetznerCarreauYasuda(const word& name, const dictionary& dict);

        //- Construct with velocity and flux; field "lambda"
        WhiteMetznerCarreauYasuda
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with velocity, flux and field name
        WhiteMetznerCarreauYasuda
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    //- Destructor
    virtual ~WhiteMetznerCarreauYasuda() = default;


    // Member Functions

        //- The relaxation-time field; fatal before the first correct()
        virtual const lambdaType& lambda() const;

        //- The field, first floored at 1e-15 when stabilize is set
        virtual const lambdaType& lambda(const bool& stabilize) const;

        //- Create the field if needed and evaluate the law
        virtual void correct();

        //- Evaluate the law into the field
        void calcLambda() const;

        //- Re-read the coefficients; they apply from the next correct()
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fieldLambdaModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
