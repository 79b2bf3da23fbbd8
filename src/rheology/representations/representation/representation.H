/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::representation

Description
    Abstract interface through which an owner (the single-phase
    rheologicalModel or the two-phase mixture) holds the polymer stress of
    one fluid phase, whatever numerical form it is carried in: the stress
    itself, or the logarithm or a root of the conformation tensor.

    Concrete classes are selected by the word "representation" of the
    stabilization dictionary from one of three tables, one per constructor
    signature: plain (representation), with a phase fraction
    (representationAlpha) and with an outside solvent viscosity and density
    (representationE).  An unknown word lists the table's names in table
    order.

SourceFiles
    representation.C
    representationNew.C

\*---------------------------------------------------------------------------*/

#ifndef representation_H
#define representation_H

#include "volFields.H"
#include "surfaceFields.H"
#include "fvMatrices.H"
#include "dimensionedScalar.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class representation Declaration
\*---------------------------------------------------------------------------*/

class representation
{
protected:

    // Protected data

        //- Name appended to the field names; empty for both owners
        word name_;

        //- Copy of the stabilization dictionary
        dictionary stabDict_;

        //- Copy of the model (rheology) dictionary; empty when none given
        dictionary modelDict_;

        //- Velocity
        const volVectorField& U_;

        //- Volumetric face flux
        const surfaceScalarField& phi_;

        //- Phase fraction; null object unless built with one
        const volScalarField& alpha_;

        //- Outside solvent viscosity; null object unless built with one
        const volScalarField& etaSExt_;

        //- Outside density; zero_ unless built with one
        const dimensionedScalar& rhoExt_;

        //- False only when built with a phase fraction
        bool singlePhase_;


private:

        //- No copy construct
        representation(const representation&) = delete;

        //- No copy assignment
        void operator=(const representation&) = delete;


public:

    //- Runtime type information
    TypeName("representation");

    //- Dimensionless zero named "Zero"
    static const dimensionedScalar zero_;


    // Declare run-time constructor selection tables

        declareRunTimeSelectionTable
        (
            autoPtr,
            representation,
            representation,
            (
                const word& name,
                const dictionary& stabDict,
                const dictionary& modelDict,
                const volVectorField& U,
                const surfaceScalarField& phi
            ),
            (name, stabDict, modelDict, U, phi)
        );

        declareRunTimeSelectionTable
        (
            autoPtr,
            representation,
            representationAlpha,
            (
                const word& name,
                const dictionary& stabDict,
                const dictionary& modelDict,
                const volScalarField& alpha,
                const volVectorField& U,
                const surfaceScalarField& phi
            ),
            (name, stabDict, modelDict, alpha, U, phi)
        );

        declareRunTimeSelectionTable
        (
            autoPtr,
            representation,
            representationE,
            (
                const word& name,
                const dictionary& stabDict,
                const dictionary& modelDict,
                const volVectorField& U,
                const surfaceScalarField& phi,
                const volScalarField& etaS,
                const dimensionedScalar& rho
            ),
            (name, stabDict, modelDict, U, phi, etaS, rho)
        );


    // Constructors

        //- Construct without dictionaries
        representation
        (
            const word& name,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct from the dictionaries
        representation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct for one phase of a two-phase flow
        representation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with outside solvent viscosity and density
        representation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volScalarField& etaS,
            const dimensionedScalar& rho
        );


    // Selectors

        //- Select from the plain table
        static autoPtr<representation> New
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Select from the phase-fraction table
        static autoPtr<representation> New
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Select from the table with outside viscosity and density
        static autoPtr<representation> New
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volScalarField& etaS,
            const dimensionedScalar& rho
        );


    //- Destructor
    virtual ~representation() = default;


    // Member Functions

        // Access

            //- Name appended to the field names
            const word& name() const
            {
                return name_;
            }

            //- The stabilization dictionary
            const dictionary& stabDict() const
            {
                return stabDict_;
            }

            //- The model dictionary
            const dictionary& modelDict() const
            {
                return modelDict_;
            }

            //- Velocity
            const volVectorField& U() const
            {
                return U_;
            }

            //- Face flux
            const surfaceScalarField& phi() const
            {
                return phi_;
            }

            //- Phase fraction (null object for single-phase use)
            const volScalarField& alpha() const
            {
                return alpha_;
            }

            //- True unless built with a phase fraction
            bool singlePhase() const
            {
                return singlePhase_;
            }


        // Representation operations

            //- Delete the stored conformation field
            virtual void clearCPtr() const
            {}

            //- Rebuild the constitutive law; false: not supported
            virtual bool resetViscoelasticModel() const
            {
                return false;
            }

            //- Polymer stress
            virtual const volSymmTensorField& tau() const = 0;

            //- Writable polymer stress
            virtual volSymmTensorField& tauRef() = 0;

            //- Conformation tensor
            virtual const volSymmTensorField& C() const = 0;

            //- Writable conformation tensor
            virtual volSymmTensorField& CRef() const = 0;

            //- Solved variable
            virtual const volSymmTensorField& A() const = 0;

            //- Writable solved variable
            virtual volSymmTensorField& ARef() = 0;

            //- Stress term of the single-phase (kinematic) momentum equation
            virtual tmp<fvVectorMatrix> divTau(volVectorField& U) = 0;

            //- Stress term of the two-phase momentum equation, weighted by
            //  the face phase fraction
            virtual tmp<fvVectorMatrix> divTau
            (
                const surfaceScalarField& alphaf,
                volVectorField& U
            ) = 0;

            //- Second correction entry point
            virtual void correctNIC(const bool& lastIter) = 0;

            //- Solve the stress equation of one outer iteration
            virtual void correct(const bool& lastIter) = 0;

            //- Initialisation hook
            virtual bool init() const
            {
                return false;
            }

            //- Face-flux correction for the pressure equation
            virtual tmp<surfaceVectorField> ddtFluxCorrect
            (
                const surfaceVectorField& phiTau
            ) const = 0;

            //- Reciprocal diagonal of the stress equation, where one is held
            virtual const volScalarField& rAA() const = 0;

            //- Re-evaluate the solvent viscosity
            virtual void correctSolvent() = 0;

            //- Refresh data derived from the solvent viscosity
            virtual void updateSolvent() = 0;

            //- Solvent viscosity
            virtual const volScalarField& etaS() = 0;

            //- Overwrite the solvent viscosity
            virtual void replaceEtaS(const volScalarField& etaS) = 0;

            //- Dynamic viscosity of the representation: always zero_
            virtual const dimensionedScalar& mu() const
            {
                return zero_;
            }

            //- Density of the phase
            virtual const dimensionedScalar& rhos() const = 0;

            //- Full type name (concrete classes may add a sub-model's name)
            virtual const word& fullTypeName() const
            {
                return type();
            }

            //- Adopt a new stabilization dictionary
            virtual bool read(const dictionary& stabDict);

            //- Adopt new stabilization and model dictionaries
            virtual bool read
            (
                const dictionary& stabDict,
                const dictionary& modelDict
            );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
