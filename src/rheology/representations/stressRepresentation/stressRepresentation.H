/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::stressRepresentation

Description
    Common base of the representations that carry the polymer stress tau
    itself: no conformation tensor, no eigen-decomposition, no coupling
    correction.  The solved variable A is tau.  Not selectable.

    It holds what the stress-based classes share: the single-phase stress
    term with both-sides diffusion (BSD),

        div(tau/rho) - laplacian(etaPEff/rho, U)
      + laplacian((etaPEff + etaS)/rho, U)        (implicit),

    the relaxation rule of the stress equation (the factor of "tau" +
    "Final", or 1, in the last outer iterations; OpenFOAM's default
    otherwise) and the choice of the dictionary holding the BSD coefficient
    "alpha": the rheology dictionary, except for the XPP-A law, whose own
    coefficient is called alpha; its BSD coefficient is then read from the
    stabilization dictionary.

SourceFiles
    stressRepresentation.C

\*---------------------------------------------------------------------------*/

#ifndef stressRepresentation_H
#define stressRepresentation_H

#include "genericRepresentation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                    Class stressRepresentation Declaration
\*---------------------------------------------------------------------------*/

class stressRepresentation
:
    public virtual genericRepresentation
{
protected:

    // Protected Member Functions

        //- Single-phase stress term with both-sides diffusion, per unit
        //  density of the law
        tmp<fvVectorMatrix> divTauT
        (
            volVectorField& U,
            const volScalarField& etaS
        ) const;

        //- Momentum matrix with no coefficients at all: an implicit
        //  Laplacian with a zero coefficient (scheme "laplacian(etaS,U)")
        //  whose off-diagonal coefficients are set to zero
        static tmp<fvVectorMatrix> emptyMomentumTerm
        (
            volVectorField& U,
            const dimensionSet& viscosityDims
        );

        //- Relax the stress equation: with lastIter the factor of the
        //  stress name + "Final" (1 when none is given), otherwise
        //  OpenFOAM's default relaxation
        void relaxStress(fvSymmTensorMatrix& eqn, const bool lastIter) const;

        //- Law correction around one solve of the stress equation
        //  (polymer part, the solve, thermal state)
        template<class SolveStress>
        void correctStress(const SolveStress& solveStress)
        {
            law().polymerModel::correct();
            solveStress();
            law().correctThermo();
        }


private:

        //- No copy construct
        stressRepresentation(const stressRepresentation&) = delete;

        //- No copy assignment
        void operator=(const stressRepresentation&) = delete;


public:

    //- Runtime type information
    TypeName("stressRepresentation");


    // Constructors

        //- Construct from the dictionaries
        stressRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct without dictionaries
        stressRepresentation
        (
            const word& name,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~stressRepresentation() = default;


    // Member Functions

        //- The dictionary holding the BSD coefficient "alpha"
        static const dictionary& bsdDict
        (
            const dictionary& stabDict,
            const dictionary& modelDict
        );

        //- Single-phase stress term (per unit density): corrects the
        //  solvent viscosity, then divTauT
        virtual tmp<fvVectorMatrix> divTau(volVectorField& U);

        using genericRepresentation::divTau;

        //- The solved variable: tau
        virtual const volSymmTensorField& A() const;

        //- The solved variable: tau
        virtual volSymmTensorField& ARef();

        //- Adopt a new stabilization dictionary (nothing is re-selected)
        virtual bool read(const dictionary& stabDict);

        //- Re-read the law and the BSD coefficient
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
