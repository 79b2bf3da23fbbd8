/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::correctedRepresentation

Description
    Implicit stress-velocity coupling of the corrected conformation
    representations.  After each solve of their A equation they hand the
    reciprocal diagonal rA of that equation to makeGammaSTH, which keeps
    the face coupling tensor Gamma = interpolate(rA (tau - h_x I)) (a
    viscosity) and rA.  fvmDivTauCorrection turns Gamma into a momentum
    matrix: an implicit face diffusion of U with the coefficient
    D = 2 (Gamma_n + |Gamma_t|), less the same operator evaluated
    explicitly on the current U, so that it vanishes (up to the
    second-order difference of the two face gradients) once U has
    converged and adds no stress of its own.  It is per unit density for
    the single-phase (kinematic) momentum equation;
    fvmDivTauCorrectionRho is the same matrix, not divided by the density,
    for the two-phase one.  rA also weights the flux correction
    ddtFluxCorrect of the steady solver.

    A mixin beside a conformation layer; not selectable.

SourceFiles
    correctedRepresentation.C
    correctedRepresentationMatrices.C

\*---------------------------------------------------------------------------*/

#ifndef correctedRepresentation_H
#define correctedRepresentation_H

#include "genericRepresentation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                  Class correctedRepresentation Declaration
\*---------------------------------------------------------------------------*/

class correctedRepresentation
:
    public virtual genericRepresentation
{
    // Private data

        //- Scale of the normal coupling coefficient
        scalar snFactor_;

        //- Value of the optional key "overrelax"
        scalar overrelax_;

        //- Face coupling tensor
        mutable autoPtr<surfaceSymmTensorField> corrGammaPtr_;

        //- Reciprocal diagonal of the A equation, as last handed over
        mutable autoPtr<volScalarField> rAAPtr_;

        //- Non-orthogonal correction vectors
        mutable autoPtr<surfaceVectorField> correctionVectorsPtr_;

        //- Gamma & Sf
        mutable autoPtr<surfaceVectorField> SfGammaPtr_;

        //- snFactor (Sf & Gamma) & n
        mutable autoPtr<surfaceScalarField> SfGammaSnPtr_;


    // Private Member Functions

        //- Zero coupling tensor, at construction
        void makeCorrGamma() const;

        //- Adopt a new coupling tensor and rA
        void storeGamma
        (
            const tmp<surfaceSymmTensorField>& tGamma,
            const volScalarField& rA
        ) const;

        //- The coupling matrix; kinematic: divided by the density
        tmp<fvVectorMatrix> couplingMatrix
        (
            volVectorField& U,
            const bool kinematic
        ) const;

        //- No copy construct
        correctedRepresentation(const correctedRepresentation&) = delete;

        //- No copy assignment
        void operator=(const correctedRepresentation&) = delete;


public:

    //- Runtime type information
    TypeName("correctedRepresentation");


    // Constructors (the arguments go to genericRepresentation)

        correctedRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        correctedRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        correctedRepresentation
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
    virtual ~correctedRepresentation();


    // Member Functions

        //- Delete the correction vectors, rA, Gamma & Sf and the normal
        //  coefficient
        void clearData() const;

        //- clearData and delete the coupling tensor
        void clearAllData() const;

        //- Coupling tensor from rA (createCorrGammaSTH); keeps rA
        void makeGammaSTH(const volScalarField& rA) const;

        //- Coupling tensor weighted by the phase fraction s; keeps rA
        void makeGammaSTH
        (
            const volScalarField& rA,
            const volScalarField& s
        ) const;

        //- Coupling tensor of createCorrGammaST; keeps rA
        void makeGammaST(const volScalarField& rA) const;

        //- Gamma & Sf
        void makeSf() const;

        //- snFactor (Sf & Gamma) & n
        void makeSfGammaSn() const;

        //- Build the non-orthogonal correction vectors
        void makeCorrectionVectorsD() const;

        //- The correction vectors (built on first use)
        const surfaceVectorField& correctionVectors() const;

        //- The face coupling tensor
        const surfaceSymmTensorField& corrGamma() const
        {
            return corrGammaPtr_();
        }

        //- Implicit coupling matrix of the single-phase momentum equation
        tmp<fvVectorMatrix> fvmDivTauCorrection(volVectorField& U) const;

        //- Implicit coupling matrix of the two-phase momentum equation
        tmp<fvVectorMatrix> fvmDivTauCorrectionRho(volVectorField& U) const;


        // Representation operations

            //- interpolate(rA) ddtCorr(tau/rho, phiTau); zero before the
            //  first makeGammaSTH
            virtual tmp<surfaceVectorField> ddtFluxCorrect
            (
                const surfaceVectorField& phiTau
            ) const;

            //- The kept rA (a zero field before the first makeGammaSTH)
            virtual const volScalarField& rAA() const;

            using genericRepresentation::read;

            //- Re-read both dictionaries, then "overrelax" when present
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
