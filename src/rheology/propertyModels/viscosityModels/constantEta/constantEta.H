/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::ViscosityModels::constantEta

Description
    Viscosity independent of the flow: a uniform field of the value of the
    coefficient "eta", or the content of the field file of the same name
    when one exists in the start time directory.

    \verbatim
    viscosityModel      constantEta;

    constantEtaCoeffs
    {
        eta         0.01;   // [kg/m/s]
    }
    \endverbatim

    Zero is accepted, a negative value is a fatal input error (at
    construction and on re-reading).  Each stabilised access adds 1e-15 to
    the field.  Built without velocity the model reads its
    coefficient but has no field.

SourceFiles
    constantEta.C

\*---------------------------------------------------------------------------*/

#ifndef constantEta_H
#define constantEta_H

#include "ViscosityModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace ViscosityModels
{

/*---------------------------------------------------------------------------*\
                         Class constantEta Declaration
\*---------------------------------------------------------------------------*/

class constantEta
:
    public ViscosityModel
{
    // Private data

        //- Copy of the coefficient sub-dictionary
        dictionary coeffDict_;

        //- The viscosity
        dimensionedScalar eta_;

        //- The model's own field; empty without velocity
        mutable autoPtr<volScalarField> etaFieldPtr_;


    // Private Member Functions

        //- The coefficient "eta" of coeffDict_ (a viscosity), refused when
        //  negative: at construction and on re-reading alike
        dimensionedScalar readEta() const;


public:

    //- Runtime type information
    TypeName("constantEta");


    // Constructors

        //- Construct without velocity: coefficient only, no field
        constantEta(const word& name, const dictionary& dict);

        //- Construct with velocity and flux; field "eta"
        constantEta
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with velocity, flux and field name
        constantEta
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    //- Destructor
    virtual ~constantEta() = default;


    // Member Functions

        //- The viscosity field
        virtual const etaType& eta() const;

        //- The field, first increased by 1e-15 when stabilize is set
        virtual const etaType& eta(const bool& stabilize) const;

        //- Add 1e-15 to every value of the field
        void stabilizeEta() const;

        //- Overwrite the field with the values of newEta
        virtual void replaceEta(const volScalarField& newEta);

        //- Re-read the coefficient; a changed value resets the field
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace ViscosityModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
