/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::genericRepresentation

Description
    Common implementation behind every polymer-stress representation.  Owns
    the constitutive law, the diagonalization method (conformation
    representations only) and the fields: the polymer stress "tau" and the
    solved variable "A" (both followed by the representation's name), the
    effective polymer viscosity of both-sides diffusion etaPEff = alpha*etaP
    and, on demand, the conformation field "C".  Solves nothing itself:
    correct and divTau are left to the concrete classes.

    Constructors (the most-derived class calls one for this virtual base):
    - (name, stabDict, modelDict, U, phi): conformation representations;
      "diag" and "alpha" from stabDict, "pattern" optional.
    - (name, stabDict, modelDict, alpha, U, phi): the same for one phase of
      a two-phase flow, with no both-sides diffusion.
    - (name, stabDict, modelDict, U, phi, etaS, rho): the same with an
      outside solvent viscosity and density.
    - (name, dict, U, phi[, bsdDict]): stress-based representations; the
      law from dict, "alpha" from bsdDict (default dict); no "A" file.
    - (name, U, phi): solvent-only representation; no law.

    The conformation transforms and the coupling-coefficient members of the
    conformation representations are added beside this class's own.

SourceFiles
    genericRepresentation.C

\*---------------------------------------------------------------------------*/

#ifndef genericRepresentation_H
#define genericRepresentation_H

#include "representation.H"
#include "viscoelasticModel.H"
#include "diagonalize.H"
#include "Enum.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

//- Declare the five conformation transforms of one family (member
//  templates of genericRepresentation, names ending in Family)
#define declareConformationTransforms(Family)                                  \
                                                                               \
    template<class Type>                                                       \
    tmp<GeometricField<Type, fvPatchField, volMesh>> transformS##Family        \
    (                                                                          \
        const GeometricField<Type, fvPatchField, volMesh>& tau,                \
        const bool& release,                                                   \
        const bool& fresh                                                      \
    ) const;                                                                   \
                                                                               \
    template<class Type>                                                       \
    tmp<GeometricField<Type, fvPatchField, volMesh>> transformC##Family        \
    (                                                                          \
        const GeometricField<Type, fvPatchField, volMesh>& tau,                \
        const bool& release,                                                   \
        const bool& fresh                                                      \
    ) const;                                                                   \
                                                                               \
    template<class Type>                                                       \
    tmp<GeometricField<Type, fvPatchField, volMesh>> transformBack##Family     \
    (                                                                          \
        const GeometricField<Type, fvPatchField, volMesh>& A,                  \
        const bool& release,                                                   \
        const bool& fresh                                                      \
    ) const;                                                                   \
                                                                               \
    template<class Type>                                                       \
    void transformBackC##Family                                                \
    (                                                                          \
        const GeometricField<Type, fvPatchField, volMesh>& A,                  \
        const bool& release,                                                   \
        const bool& fresh                                                      \
    ) const;                                                                   \
                                                                               \
    template<class Type>                                                       \
    bool makeCPtr##Family                                                      \
    (                                                                          \
        const GeometricField<Type, fvPatchField, volMesh>& A,                  \
        const bool& release,                                                   \
        const bool& fresh,                                                     \
        const rPattern& pattern                                                \
    ) const;


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                    Class genericRepresentation Declaration
\*---------------------------------------------------------------------------*/

class genericRepresentation
:
    public representation
{
public:

    // Public data types

        //- Which conformation field is held and written
        enum rPattern
        {
            standard = 0,
            conformation = 1,
            conformationNoWrite = 2
        };

        //- Names of the patterns, in this order
        static const Enum<rPattern> rPatterns_;


protected:

    // Protected data

        //- Eigen-decomposition method; empty without a stabilization dict
        autoPtr<diagonalize> diagonalizePtr_;

        //- The constitutive law; empty only without dictionaries
        autoPtr<viscoelasticModel> viscoelasticModelPtr_;

        //- Polymer stress
        volSymmTensorField tau_;

        //- Solved variable (a placeholder for the stress-based classes)
        volSymmTensorField A_;

        //- Both-sides-diffusion coefficient
        scalar alphaBSD_;

        //- Effective polymer viscosity of both-sides diffusion, alpha*etaP
        volScalarField etaPEff_;

        //- Stored conformation field, owned; null until created on demand
        mutable volSymmTensorField* CPtr_;

        //- Which conformation field is held and written
        rPattern pattern_;


    // Static data

        //- Dimensions the polymer stress must have (Pa)
        static const dimensionSet tauDimensions_;


    // Protected Member Functions

        //- Pattern from the stabilization key "pattern"; false (with a
        //  warning listing the valid names) for an unknown word
        bool checkPatterns();

        //- Fatal input error, naming the field file, on wrong dimensions
        //  of tau or A (first mismatch only) or on a value that is not
        //  finite (fieldChecks::requireFinite); true otherwise
        bool checkStartFields() const;

        //- Delete the stored conformation field
        void clearData();

        //- The law (fatal when none is held)
        viscoelasticModel& law()
        {
            return *viscoelasticModelPtr_;
        }

        //- The law (fatal when none is held)
        const viscoelasticModel& law() const
        {
            return *viscoelasticModelPtr_;
        }

        //- Velocity gradient of the convected derivative, reduced by
        //  0.5*zeta*(L^T + L) for a law with zeta > 0
        tmp<volTensorField> createL(const volVectorField& U) const;

        //- As above for the representation's own velocity
        tmp<volTensorField> createL() const
        {
            return createL(U_);
        }

        //- Re-read "diag": same method re-reads, another is selected
        void readDiagonalization(const dictionary& stabDict);

        //- etaPEff_ = alphaBSD_*etaP of the law
        void updateEtaPEff();

        //- Single-phase stress term of the conformation representations,
        //  without coupling matrix: refreshes the both-sides-diffusion
        //  viscosity and the solvent viscosity first
        tmp<fvVectorMatrix> conformationStressTerm(volVectorField& U);


private:

    // Private Member Functions

        //- Field I/O of tau and of a read A
        IOobject fieldIO(const word& base, const bool read) const;

        //- Log the fallback to "conformationNoWrite"
        void fallbackPattern();

        //- Stop the law reading C for the pattern "standard"
        void applyStandardPattern();

        //- Log the coefficient of both-sides diffusion
        void logBSD() const;

        //- What a conformation representation takes from the law and the
        //  stabilization dictionary, with its checks, at construction and
        //  on re-reading alike: a positive relaxation time (fatal input
        //  error otherwise), "alpha" (single phase only) and etaPEff
        void adoptConformationInputs();

        //- Shared tail of the constructors with a stabilization dict
        void initConformation();

    // Private Member Functions (conformation transforms and coupling
    // tensor: genericRepresentationTransforms.C,
    // genericRepresentationCorrGamma.C)

        //- A of the conformation implied by tau (fourth root or log)
        template<class Type>
        tmp<GeometricField<Type, fvPatchField, volMesh>> transformS
        (
            const GeometricField<Type, fvPatchField, volMesh>& tau,
            const bool fourthRoot,
            const bool release,
            const bool fresh
        ) const;

        //- C of A (fourth power of A + I, or exponential)
        template<class Type>
        tmp<GeometricField<Type, fvPatchField, volMesh>> transformBack
        (
            const GeometricField<Type, fvPatchField, volMesh>& A,
            const bool fourthRoot,
            const bool release,
            const bool fresh
        ) const;

        //- C of A into the stored conformation field
        template<class Type>
        void transformBackC
        (
            const GeometricField<Type, fvPatchField, volMesh>& A,
            const bool fourthRoot,
            const bool release,
            const bool fresh
        ) const;

        //- Create the stored conformation field if needed; set it from A
        template<class Type>
        bool makeCPtr
        (
            const GeometricField<Type, fvPatchField, volMesh>& A,
            const bool fourthRoot,
            const bool release,
            const bool fresh,
            const rPattern& pattern
        ) const;

        //- Face coupling tensor with the cell and patch factors
        template<class Type>
        tmp<surfaceSymmTensorField> createCorrGamma
        (
            const GeometricField<Type, fvPatchField, volMesh>& rA,
            const GeometricField<Type, fvPatchField, volMesh>* sPtr,
            const scalar cellFactor,
            const scalar patchFactor
        ) const;

        //- No copy construct
        genericRepresentation(const genericRepresentation&) = delete;

        //- No copy assignment
        void operator=(const genericRepresentation&) = delete;


public:

    //- Runtime type information
    TypeName("genericRepresentation");


    // Constructors

        //- Conformation representations, single phase
        genericRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Conformation representations, one phase of two
        genericRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Conformation representations with outside solvent and density
        genericRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const volScalarField& etaS,
            const dimensionedScalar& rho
        );

        //- Stress-based representations: law from dict; the coefficient
        //  "alpha" from bsdDict (dict itself when bsdDict is null)
        genericRepresentation
        (
            const word& name,
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi,
            const dictionary& bsdDict = dictionary::null
        );

        //- Solvent-only representation: no law, no diagonalization
        genericRepresentation
        (
            const word& name,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~genericRepresentation();


    // Member Functions

        //- Name of a pattern
        static const word& rPatternName(const rPattern pattern)
        {
            return rPatterns_[pattern];
        }

        //- Relax an equation of the stress or of A: with lastIter the
        //  factor given for its field name + "Final" (1 when none is
        //  given), otherwise OpenFOAM's default relaxation
        static void relaxEquation
        (
            fvSymmTensorMatrix& eqn,
            const bool lastIter
        );

        //- Momentum matrix with no coefficients at all: an implicit
        //  Laplacian with a zero coefficient (scheme "laplacian(etaS,U)")
        //  whose off-diagonal coefficients are set to zero
        static tmp<fvVectorMatrix> emptyMomentumTerm
        (
            volVectorField& U,
            const dimensionSet& viscosityDims
        );

        //- Single-phase stress term with both-sides diffusion,
        //      div(tau/rho) - laplacian(etaPEff/rho, U)
        //    + fvm::laplacian(gamma/rho, U)
        //  (schemes "div(tau)", "laplacian(etaPEff,U)" and gammaScheme);
        //  the explicit part goes into the matrix source cell by cell
        static tmp<fvVectorMatrix> bsdStressTerm
        (
            const volSymmTensorField& tau,
            const volScalarField& etaPEff,
            const tmp<volScalarField>& gamma,
            const word& gammaScheme,
            const dimensionedScalar& rho,
            volVectorField& U
        );

        //- Current pattern
        rPattern pattern() const
        {
            return pattern_;
        }

        //- Both-sides-diffusion coefficient
        scalar alphaBSD() const
        {
            return alphaBSD_;
        }

        //- Effective polymer viscosity of both-sides diffusion
        const volScalarField& etaPEff() const
        {
            return etaPEff_;
        }

        //- The constitutive law
        const viscoelasticModel& viscoelasticLaw() const
        {
            return *viscoelasticModelPtr_;
        }


        // Conformation transforms (genericRepresentationTransforms.C):
        // A = C^(1/4) - I (QtrtN) or A = ln C (Log); release drops the
        // held decomposition afterwards, fresh decomposes anew.  For each
        // family: transformS (A of the conformation implied by the
        // stress), transformC (A of the stored conformation field; the
        // field argument is unused), transformBack (C of A), transformBackC
        // (C of A into the stored conformation field) and makeCPtr (create
        // the stored conformation field if needed, set it from A)

            declareConformationTransforms(QtrtN)

            declareConformationTransforms(Log)


        // Coupling tensor of the stress-velocity coupling correction
        // (genericRepresentationCorrGamma.C)

            //- 2 rA (f tau - h_x I), interpolated to the faces
            template<class Type>
            tmp<surfaceSymmTensorField> createCorrGammaST
            (
                const GeometricField<Type, fvPatchField, volMesh>& rA
            ) const;

            //- rA (f tau - h_x I) (0.86 times that on the patches)
            template<class Type>
            tmp<surfaceSymmTensorField> createCorrGammaSTH
            (
                const GeometricField<Type, fvPatchField, volMesh>& rA
            ) const;

            //- rA (f tau - s h_x I) (0.86 times that on the patches)
            template<class Type>
            tmp<surfaceSymmTensorField> createCorrGammaSTH
            (
                const GeometricField<Type, fvPatchField, volMesh>& rA,
                const GeometricField<Type, fvPatchField, volMesh>& s
            ) const;


        // Representation operations

            virtual void clearCPtr() const;

            virtual const volSymmTensorField& tau() const;

            virtual volSymmTensorField& tauRef();

            virtual const volSymmTensorField& C() const;

            virtual volSymmTensorField& CRef() const;

            virtual const volSymmTensorField& A() const;

            virtual volSymmTensorField& ARef();

            //- Not implemented here
            virtual tmp<fvVectorMatrix> divTau(volVectorField& U);

            //- Not implemented here
            virtual tmp<fvVectorMatrix> divTau
            (
                const surfaceScalarField& alphaf,
                volVectorField& U
            );

            //- Not implemented here
            virtual void correctNIC(const bool& lastIter);

            //- Not implemented here
            virtual void correct(const bool& lastIter);

            //- Zero face field with the dimensions of phiTau: no flux
            //  correction
            virtual tmp<surfaceVectorField> ddtFluxCorrect
            (
                const surfaceVectorField& phiTau
            ) const;

            //- Null object: no reciprocal diagonal is held
            virtual const volScalarField& rAA() const;

            virtual void correctSolvent();

            virtual void updateSolvent();

            //- The law's solvent viscosity (its own or the outside one)
            virtual const volScalarField& etaS();

            virtual void replaceEtaS(const volScalarField& etaS);

            //- Density of the law
            virtual const dimensionedScalar& rhos() const;

            //- Re-read the stabilization dictionary (diagonalization)
            virtual bool read(const dictionary& stabDict);

            //- Re-read both dictionaries (conformation representations):
            //  the law, then the inputs and checks of construction
            //  (adoptConformationInputs), the diagonalization and a given
            //  pattern
            virtual bool read
            (
                const dictionary& stabDict,
                const dictionary& modelDict
            );

            //- Rebuild the law with the outside solvent viscosity and
            //  density; true
            virtual bool resetVicoelasticModel() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "genericRepresentationTransforms.C"
    #include "genericRepresentationCorrGamma.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
