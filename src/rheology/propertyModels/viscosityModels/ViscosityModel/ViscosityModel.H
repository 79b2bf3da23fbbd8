/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::ViscosityModel

Description
    Run-time selectable dynamic-viscosity model, selected by the word
    "viscosityModel" of its dictionary, e.g.

    \verbatim
    solventViscosity
    {
        viscosityModel      constantEta;

        constantEtaCoeffs
        {
            eta         0.01;   // [kg/m/s]
        }
    }
    \endverbatim

    A model owns one viscosity field, registered and written under the
    field name given at selection.  The base holds the model dictionary,
    velocity, flux and field name, and the operations the laws share:
    dimension check, field creation (with defined values: the file's, or
    zero), stabilisation (floor at 1e-15) and the strain rate
    sqrt(2)*|symm(grad(U))|.

    A model built from a dictionary alone has no velocity: it cannot create
    its field or compute a strain rate, and says so with a fatal error.

SourceFiles
    ViscosityModel.C
    ViscosityModelNew.C

\*---------------------------------------------------------------------------*/

#ifndef ViscosityModel_H
#define ViscosityModel_H

#include "volFields.H"
#include "surfaceFields.H"
#include "dictionary.H"
#include "dimensionedScalar.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class ViscosityModel Declaration
\*---------------------------------------------------------------------------*/

class ViscosityModel
{
public:

    //- Type of the viscosity field
    typedef volScalarField etaType;


protected:

    // Protected data

        //- Viscosity field of the shear-dependent models; empty until
        //  created.  Const operations create and update it.
        mutable autoPtr<etaType> etaPtr_;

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

        //- Dimensions of a dynamic viscosity
        static const dimensionSet etaDimensions_;


    // Protected Member Functions

        //- Warn and return false when coeff is not a dynamic viscosity
        bool checkDimensions(const dimensionedScalar& coeff) const;

        //- Create the registered field unless it exists: read from its
        //  file when present, else zero.  True when this call created the
        //  field without a file, i.e. it holds zeros.
        bool makeEtaPtr() const;

        //- Raise field values below 1e-15 to 1e-15
        void stabilizeEtaPtr() const;

        //- Strain rate sqrt(2)*|symm(grad(U))|
        tmp<volScalarField> strainRate() const;

        //- The field of etaPtr_, floored first when stabilize is set;
        //  fatal error (abort) from origin while it is empty
        const etaType& computedEta
        (
            const bool stabilize,
            const char* origin
        ) const;


private:

        //- No copy construct
        ViscosityModel(const ViscosityModel&) = delete;

        //- No copy assignment
        void operator=(const ViscosityModel&) = delete;


public:

    //- Runtime type information
    TypeName("ViscosityModel");


    // Declare run-time constructor selection tables

        declareRunTimeSelectionTable
        (
            autoPtr,
            ViscosityModel,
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
            ViscosityModel,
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
            ViscosityModel,
            dictionaryUPhiEta,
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

        //- Construct without velocity; field name "eta"
        ViscosityModel(const word& name, const dictionary& dict);

        //- Construct with velocity and flux; field name "eta"
        ViscosityModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with velocity, flux and field name
        ViscosityModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    // Selectors

        //- Select the model named by the word "viscosityModel" of dict
        static autoPtr<ViscosityModel> New
        (
            const word& name,
            const dictionary& dict
        );

        //- Select with velocity and flux
        static autoPtr<ViscosityModel> New
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Select with velocity, flux and field name
        static autoPtr<ViscosityModel> New
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const word& fieldName
        );


    //- Destructor: releases the field
    virtual ~ViscosityModel() = default;


    // Member Functions

        //- Name given at construction
        const word& name() const
        {
            return name_;
        }

        //- The viscosity field
        virtual const etaType& eta() const = 0;

        //- The viscosity field, first stabilised when stabilize is set
        virtual const etaType& eta(const bool& stabilize) const = 0;

        //- Bring the field up to date with the velocity
        virtual void correct()
        {}

        //- Overwrite the field with the values of newEta
        virtual void replaceEta(const volScalarField& newEta);

        //- Adopt a re-read model dictionary
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
