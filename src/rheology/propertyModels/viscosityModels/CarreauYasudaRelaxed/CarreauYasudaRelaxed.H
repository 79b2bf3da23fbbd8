/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::ViscosityModels::CarreauYasudaRelaxed

Description
    Generalized-Newtonian viscosity: the Carreau-Yasuda law between a
    zero-shear and an infinite-shear viscosity, capped from above,

        eta = min(etaInf + (eta0 - etaInf)*(1 + (k*gammaDot)^a)^((n - 1)/a),
                  etaMax)

    and under-relaxed by relaxEta against the previous values at each
    correct().

    \verbatim
    viscosityModel      CarreauYasudaRelaxed;

    CarreauYasudaRelaxedCoeffs
    {
        k           0.5;    // [s]
        n           0.4;
        a           2;
        eta0        10;     // [kg/m/s]
        etaInf      0.01;   // [kg/m/s]
        etaMax      100;    // [kg/m/s]
        relaxEta    0.7;    // read again at each correct()
    }
    \endverbatim

    A newly created field (no field file) starts from the law's values, so
    the first blend gives the law itself.  A magnitude of "a" below 1e-15
    is replaced by 1e-15 with a warning, on construction and on re-reading.

SourceFiles
    CarreauYasudaRelaxed.C

\*---------------------------------------------------------------------------*/

#ifndef CarreauYasudaRelaxed_H
#define CarreauYasudaRelaxed_H

#include "ViscosityModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace ViscosityModels
{

/*---------------------------------------------------------------------------*\
                    Class CarreauYasudaRelaxed Declaration
\*---------------------------------------------------------------------------*/

class CarreauYasudaRelaxed
:
    public ViscosityModel
{
    // Private data

        //- Copy of the coefficient sub-dictionary
        dictionary coeffDict_;

        //- Time constant of the shear rate
        dimensionedScalar k_;

        //- Power-law index
        dimensionedScalar n_;

        //- Yasuda exponent
        dimensionedScalar a_;

        //- Zero-shear viscosity
        dimensionedScalar eta0_;

        //- Infinite-shear viscosity
        dimensionedScalar etaInf_;

        //- Upper cap of the viscosity
        dimensionedScalar etaMax_;


    // Private Member Functions

        //- Read the coefficients from coeffDict_ with the guards of the
        //  law (a tiny a replaced, negative viscosities refused): at
        //  construction and on re-reading alike
        void readCoeffs();


public:

    //- Runtime type information
    TypeName("CarreauYasudaRelaxed");


    // Constructors

        //- Construct without velocity
        CarreauYasudaRelaxed(const word& name, const dictionary& dict);

        //- Construct with velocity and flux; field "eta"
        CarreauYasudaRelaxed
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with velocity, flux and field name
        CarreauYasudaRelaxed
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    //- Destructor
    virtual ~CarreauYasudaRelaxed() = default;


    // Member Functions

        //- The viscosity field; fatal before the first correct()
        virtual const etaType& eta() const;

        //- The field, first floored at 1e-15 when stabilize is set
        virtual const etaType& eta(const bool& stabilize) const;

        //- Create the field if needed, evaluate the capped law and relax
        //  it by relaxEta against the previous values
        virtual void correct();

        //- Evaluate the capped law into the field
        void calcEta() const;

        //- Re-read the coefficients; they apply from the next correct()
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace ViscosityModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
