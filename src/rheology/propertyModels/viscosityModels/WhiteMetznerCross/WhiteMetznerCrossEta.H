/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::ViscosityModels::WhiteMetznerCross

Description
    Viscosity following the local strain rate by a Cross law:

        eta = eta0/(1 + (k*max(gammaDot, 1e-15))^(1 - n))

    \verbatim
    viscosityModel      WhiteMetznerCross;

    WhiteMetznerCrossCoeffs
    {
        k           0.5;    // only the value counts
        n           0.6;
        eta0        1;      // [kg/m/s]
    }
    \endverbatim

    "k" is read with the dimensions of a viscosity, so an entry that states
    the dimensions of a time is rejected; give it without dimensions.  The
    field is created by the first correct() and recomputed by each.
    (The relaxation-time model of the same name is a separate class; the
    file names carry "Eta" to keep the two headers apart.)

SourceFiles
    WhiteMetznerCrossEta.C

\*---------------------------------------------------------------------------*/

#ifndef WhiteMetznerCrossEta_H
#define WhiteMetznerCrossEta_H

#include "ViscosityModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace ViscosityModels
{

/*---------------------------------------------------------------------------*\
                      Class WhiteMetznerCross Declaration
\*---------------------------------------------------------------------------*/

class WhiteMetznerCross
:
    public ViscosityModel
{
    // Private data

        //- Copy of the coefficient sub-dictionary
        dictionary coeffDict_;

        //- Time constant of the shear dependence (value only)
        dimensionedScalar k_;

        //- Power-law index
        dimensionedScalar n_;

        //- Zero-shear viscosity
        dimensionedScalar eta0_;


    // Private Member Functions

        //- Read the coefficients from coeffDict_, refusing a negative
        //  eta0: at construction and on re-reading alike
        void readCoeffs();


public:

    //- Runtime type information
    TypeName("WhiteMetznerCross");


    // Constructors

        //- Construct without velocity
        WhiteMetznerCross(const word& name, const dictionary& dict);

        //- Construct with velocity and flux; field "eta"
        WhiteMetznerCross
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with velocity, flux and field name
        WhiteMetznerCross
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    //- Destructor
    virtual ~WhiteMetznerCross() = default;


    // Member Functions

        //- The viscosity field; fatal before the first correct()
        virtual const etaType& eta() const;

        //- The field, first floored at 1e-15 when stabilize is set
        virtual const etaType& eta(const bool& stabilize) const;

        //- Create the field if needed and evaluate the law
        virtual void correct();

        //- Evaluate the law into the field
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
