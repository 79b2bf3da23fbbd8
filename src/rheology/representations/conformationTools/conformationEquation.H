/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::conformationEquation

Description
    Steps shared by the root- and log-conformation representations:

    - advance: one solve of the transport equation of A,
          ddt(A) + div(phi, A) = s S,
      with A re-derived from the stress first, S the source of the
      function's decomposition and s the clipped phase fraction (1 for one
      phase), then the stress back-transformed from A; returns
      rA = 1/(diagonal coefficient) of the relaxed equation;
    - relax: in the last outer iterations (lastIter) the relaxation factor
      of A's name + "Final", 1 when the case gives none; otherwise
      OpenFOAM's usual relaxation of A;
    - the stress term of the momentum equation, single-phase (divided by
      the density) or two-phase (weighted by the face phase fraction), with
      both-sides diffusion (BSD, alpha > 1e-15) and the solvent;
    - the construction checks: a law whose stress function needs the
      conformation tensor (FENE-P) cannot run with the pattern "standard".

SourceFiles
    conformationEquation.C
    conformationEquationTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef conformationEquation_H
#define conformationEquation_H

#include "genericRepresentation.H"
#include "fvMatrices.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace conformationEquation
{

//- Both-sides diffusion is on above this coefficient
constexpr scalar bsdThreshold = 1e-15;

//- Cells whose clipped phase fraction is below this have their stress
//  scaled by it
constexpr scalar diluteThreshold = 0.04;


//- Stop when the law's stress function needs the conformation tensor but
//  the pattern keeps none
void checkPattern(const genericRepresentation& rep);

//- Stop: the representation has no stress solve for one phase of two
void rejectTwoPhase(const word& type, const dictionary& stabDict);

//- The phase fraction clipped to [0, 1], boundary conditions evaluated
tmp<volScalarField> clippedPhaseFraction(const volScalarField& alpha);

//- Relaxation rule of the equation of A
void relax(fvSymmTensorMatrix& eqn, const bool lastIter);

//- Multiply the stress by s in the cells where s < 0.04
void scaleDiluteStress(volSymmTensorField& tau, const volScalarField& s);

//- Single-phase stress term per unit density, without coupling matrix:
//  div(tau/rho) with BSD and the solvent (etaSPtr null: no solvent)
tmp<fvVectorMatrix> stressTerm
(
    const genericRepresentation& rep,
    volVectorField& U,
    const volScalarField* etaSPtr
);

//- Two-phase stress term: div(alphaf Sf.tau_f) with BSD, not divided by
//  the density
tmp<fvVectorMatrix> stressTermTwoPhase
(
    const genericRepresentation& rep,
    const surfaceScalarField& alphaf,
    volVectorField& U
);

//- One solve of the equation of A with the source that addSource adds
//  to ddt(A) + div(phi, A); returns rA
template<class Function, class AddSource>
tmp<volScalarField> advanceWith
(
    const Function& function,
    volSymmTensorField& A,
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volScalarField* alphaCPtr,
    const bool lastIter,
    const AddSource& addSource
);

//- One solve of the equation of A with the function's explicit source
//  (see above); alphaCPtr null for one phase
template<class Function>
tmp<volScalarField> advance
(
    const Function& function,
    volSymmTensorField& A,
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volTensorField& L,
    const volScalarField* alphaCPtr,
    const bool lastIter
);

} // End namespace conformationEquation
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "conformationEquationTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
