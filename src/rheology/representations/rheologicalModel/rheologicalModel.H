/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::rheologicalModel

Description
    The rheology of a single-phase viscoelastic fluid as a solver sees it.
    Reads constant/viscoelasticProperties, selects the stress representation
    named by stabilization/representation (handing it the rheology
    sub-dictionary as model dictionary) and forwards every request to it.

    The file is watched (with runTimeModifiable): modified() reports an
    edit, and read() hands the new dictionaries to the representation.  The
    owner decides when to re-read; the registry's own re-reading of modified
    objects passes this one by, so that one edit is read once.

    \verbatim
    stabilization
    {
        representation  stressRepresentationUncorrected;
    }
    rheology
    {
        type    Oldroyd-B;
        rho     rho [1 -3 0 0 0 0 0] 1;
        ...
    }
    \endverbatim

    The word "multiMode" passes no model dictionary; no representation of
    the library registers it.

SourceFiles
    rheologicalModel.C

\*---------------------------------------------------------------------------*/

#ifndef rheologicalModel_H
#define rheologicalModel_H

#include "IOdictionary.H"
#include "representation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                      Class rheologicalModel Declaration
\*---------------------------------------------------------------------------*/

class rheologicalModel
:
    public IOdictionary
{
    // Private data

        //- Copy of the stabilization sub-dictionary
        dictionary stabilization_;

        //- Copy of the rheology sub-dictionary
        dictionary rheology_;

        //- Velocity
        const volVectorField& U_;

        //- Face flux
        const surfaceScalarField& phi_;

        //- Phase fraction; null object for the plain constructor
        const volScalarField& alpha_;

        //- The selected representation
        autoPtr<representation> representation_;


    // Private Member Functions

        //- The dictionary object: constant/viscoelasticProperties, watched
        static IOobject dictIO(const volVectorField& U);

        //- Model dictionary for the selection; updates rheology_
        const dictionary& selectionDicts();

        //- No copy construct
        rheologicalModel(const rheologicalModel&) = delete;

        //- No copy assignment
        void operator=(const rheologicalModel&) = delete;


public:

    //- Runtime type information
    TypeName("rheologicalModel");


    // Constructors

        //- Construct from velocity and flux (single phase)
        rheologicalModel
        (
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with a phase fraction
        rheologicalModel
        (
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volScalarField& alpha
        );


    // Selectors

        static autoPtr<rheologicalModel> New
        (
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        static autoPtr<rheologicalModel> New
        (
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volScalarField& alpha
        );


    //- Destructor
    virtual ~rheologicalModel() = default;


    // Member Functions

        //- (Re)select the representation from the plain table
        bool readUpdate();

        //- (Re)select the representation from the phase-fraction table
        bool readUpdateAlpha();

        //- Polymer stress
        virtual const volSymmTensorField& tau() const
        {
            return representation_->tau();
        }

        //- Writable polymer stress
        virtual volSymmTensorField& tauRef()
        {
            return representation_->tauRef();
        }

        //- Solved variable of the representation
        virtual const volSymmTensorField& A() const
        {
            return representation_->A();
        }

        //- Writable solved variable
        virtual volSymmTensorField& ARef()
        {
            return representation_->ARef();
        }

        //- Fluid-stress term of the single-phase momentum equation
        virtual tmp<fvVectorMatrix> divTau(volVectorField& U)
        {
            return representation_->divTau(U);
        }

        //- Fluid-stress term of the two-phase momentum equation
        virtual tmp<fvVectorMatrix> divTau
        (
            const surfaceScalarField& alphaf,
            volVectorField& U
        )
        {
            return representation_->divTau(alphaf, U);
        }

        //- Second correction entry point
        virtual void correctNIC(const bool& lastIter)
        {
            representation_->correctNIC(lastIter);
        }

        //- Solve the stress of one outer iteration
        virtual void correct(const bool& lastIter)
        {
            representation_->correct(lastIter);
        }

        //- Initialisation hook of the representation
        virtual bool init() const
        {
            return representation_->init();
        }

        //- The held representation
        virtual representation& representationRef()
        {
            return *representation_;
        }

        //- Face-flux correction for the pressure equation
        virtual tmp<surfaceVectorField> ddtFluxCorrect
        (
            const surfaceVectorField& phiTau
        ) const
        {
            return representation_->ddtFluxCorrect(phiTau);
        }

        //- Dynamic viscosity of the representation (zero)
        virtual const dimensionedScalar& mu() const
        {
            return representation_->mu();
        }

        //- Density of the fluid
        virtual const dimensionedScalar& rho() const
        {
            return representation_->rhos();
        }

        //- Re-read the dictionary and hand it to the representation
        virtual bool read();

        //- Left to the owner (modified() and read()): false
        virtual bool readIfModified()
        {
            return false;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
