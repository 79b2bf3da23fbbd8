/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::viscoelasticModel

Description
    Interface of the viscoelastic constitutive laws, selected by the word
    "type" of the rheology dictionary.  Combines the solvent part (etaS) and
    the polymer part (etaP, lambda and derived fields) and returns the law
    in two forms:

    - the coefficient vectors g and h of the conformation tensor C: the
      relaxation source of the conformation equation is
      g0 I + g1 C + g2 C.C and the polymer stress is h0 I + h1 C + h2 C.C
      (Oldroyd-B: g = (1, -1, 0)/lambda, h = (etaP/lambda) (-1, 1, 0));
    - the stress equation tauEqn for the stress-based representations.

    A law built with a conformation pointer (the last two tables) reads C
    from the representation's field while hasC() is true; otherwise it
    rebuilds C from the eigen-decomposition passed to g.

SourceFiles
    viscoelasticModel.C
    viscoelasticModelNew.C

\*---------------------------------------------------------------------------*/

#ifndef viscoelasticModel_H
#define viscoelasticModel_H

#include "solventModel.H"
#include "polymerModel.H"
#include "fvMatrices.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                      Class viscoelasticModel Declaration
\*---------------------------------------------------------------------------*/

class viscoelasticModel
:
    public solventModel,
    public polymerModel
{
    // Private Member Functions

        //- Read "type", log the selection and find its constructor in
        //  table; an unknown type lists the table's names and exits
        template<class Table>
        static typename Table::mapped_type constructor
        (
            const dictionary& dict,
            const Table* table
        );

        //- No copy construct
        viscoelasticModel(const viscoelasticModel&) = delete;

        //- No copy assignment
        void operator=(const viscoelasticModel&) = delete;


protected:

    // Protected data

        //- Name of the owning representation (suffix of the field names)
        word name_;

        //- Copy of the law's dictionary
        dictionary dict_;

        //- Velocity
        const volVectorField& U_;

        //- Face flux
        const surfaceScalarField& phi_;

        //- Polymer stress of the representation
        const volSymmTensorField& tau_;

        //- The representation's pointer to its conformation field
        volSymmTensorField* const& CPtrRef_;

        //- Solvent viscosity handed in when the solvent part is inactive
        const volScalarField& etaSRef_;

        //- Read C from the representation's field
        bool hasC_;

        //- Built without a conformation pointer
        bool nullC_;


    // Static data

        //- Target of CPtrRef_ when no conformation pointer is given
        static volSymmTensorField* const nullPtr_;

        //- Coefficient of the convected derivative (upper-convected: 0)
        static const dimensionedScalar zeta0_;


public:

    //- Runtime type information
    TypeName("viscoelasticModel");


    // Declare run-time constructor selection tables

        declareRunTimeSelectionTable
        (
            autoPtr,
            viscoelasticModel,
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
            viscoelasticModel,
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
            viscoelasticModel,
            dictionaryUPhiTau,
            (
                const word& name,
                const dictionary& dict,
                const volVectorField& U,
                const surfaceScalarField& phi,
                const volSymmTensorField& tau
            ),
            (name, dict, U, phi, tau)
        );

        declareRunTimeSelectionTable
        (
            autoPtr,
            viscoelasticModel,
            viscoelasticModelTC,
            (
                const word& name,
                const dictionary& dict,
                const volVectorField& U,
                const surfaceScalarField& phi,
                const volSymmTensorField& tau,
                volSymmTensorField* const& C
            ),
            (name, dict, U, phi, tau, C)
        );

        declareRunTimeSelectionTable
        (
            autoPtr,
            viscoelasticModel,
            viscoelasticModelTCER,
            (
                const word& name,
                const dictionary& dict,
                const volVectorField& U,
                const surfaceScalarField& phi,
                const volSymmTensorField& tau,
                volSymmTensorField* const& C,
                const volScalarField& etaS,
                const dimensionedScalar& rho
            ),
            (name, dict, U, phi, tau, C, etaS, rho)
        );


    // Constructors

        //- Construct from a dictionary alone: inactive solvent part,
        //  inert polymer part
        viscoelasticModel(const word& name, const dictionary& dict);

        //- Construct with velocity and flux
        viscoelasticModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct with velocity, flux and polymer stress
        viscoelasticModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau
        );

        //- Construct as above, reading C through the given pointer
        viscoelasticModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau,
            volSymmTensorField* const& C
        );

        //- Construct with C, an outside solvent viscosity (inactive
        //  solvent part) and density (stored by the data layer)
        viscoelasticModel
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau,
            volSymmTensorField* const& C,
            const volScalarField& etaS,
            const dimensionedScalar& rho
        );


    // Selectors, one per table

        static autoPtr<viscoelasticModel> New
        (
            const word& name,
            const dictionary& dict
        );

        static autoPtr<viscoelasticModel> New
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        static autoPtr<viscoelasticModel> New
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau
        );

        static autoPtr<viscoelasticModel> New
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau,
            volSymmTensorField* const& C
        );

        static autoPtr<viscoelasticModel> New
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volSymmTensorField& tau,
            volSymmTensorField* const& C,
            const volScalarField& etaS,
            const dimensionedScalar& rho
        );


    //- Destructor
    virtual ~viscoelasticModel() = default;


    // Member Functions

        // Access

            //- Name of the owning representation
            const word& name() const
            {
                return name_;
            }

            //- The law's dictionary
            const dictionary& dict() const
            {
                return dict_;
            }

            //- True while C is read from the representation's field
            bool hasC() const
            {
                return hasC_;
            }

            //- True when built without a conformation pointer
            bool nullC() const
            {
                return nullC_;
            }

            //- Stop reading C from the representation's field; g then
            //  rebuilds C from its eigen-decomposition arguments
            void clearHasC()
            {
                hasC_ = false;
            }

            //- Solvent viscosity: the solvent part's field when it is
            //  active, otherwise the field handed in at construction
            const volScalarField& etaSRef() const
            {
                return active() ? etaS() : etaSRef_;
            }

            //- Coefficient of the convected derivative
            virtual const dimensionedScalar& zeta() const
            {
                return zeta0_;
            }

            //- Density
            virtual const dimensionedScalar& rho() const = 0;


        // Law

            //- Relaxation-source coefficients for the conformation
            //  C = Q.diag(Lambda).Q^T given as eigenvectors Q (columns)
            //  and eigenvalues Lambda (diagonal)
            virtual const volVectorField& g
            (
                const volTensorField& eigenVectors,
                const volSymmTensorField& eigenValues
            ) const = 0;

            //- Stress-function coefficients
            virtual const volVectorField& h() const = 0;

            //- Stress-function coefficients weighted by a phase fraction
            virtual volVectorField h(const volScalarField& alpha1) const = 0;

            //- Stress equation of the law
            virtual tmp<fvMatrix<symmTensor>> tauEqn
            (
                volSymmTensorField& tau,
                const surfaceScalarField& phi,
                const volVectorField& U
            ) = 0;


        // Update

            //- Update derived solvent and polymer data
            virtual void update()
            {
                updateSData();
                updatePData();
            }

            //- Update the thermal state
            virtual void correctThermo()
            {}

            //- Re-read the law's dictionary and its two parts
            virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

//- Register a law in all five constructor tables of viscoelasticModel
#define addToViscoelasticModelTables(law)                                     \
    addToRunTimeSelectionTable(viscoelasticModel, law, dictionary);           \
    addToRunTimeSelectionTable(viscoelasticModel, law, dictionaryUPhi);       \
    addToRunTimeSelectionTable(viscoelasticModel, law, dictionaryUPhiTau);    \
    addToRunTimeSelectionTable(viscoelasticModel, law, viscoelasticModelTC);  \
    addToRunTimeSelectionTable(viscoelasticModel, law, viscoelasticModelTCER)

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
