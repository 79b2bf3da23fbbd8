/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::correctedConformation

Description
    What the corrected root- and log-conformation representations share:
    the conformation layer Layer (root or log) with the coupling correction
    of correctedRepresentation, and the function Function (rootType or
    logType) selected from the stabilization dictionary.

    Each correct solves
        ddt(A) + div(phi, A) = s S
    (S the function's source, s the phase fraction clipped to [0, 1], 1
    for one phase), turns A back into the stress (scaled by s where
    s < 0.04) and refreshes the coupling tensor from the reciprocal
    diagonal of the equation.  divTau gives div(tau/rho) with both-sides
    diffusion, the solvent and the coupling matrix (single phase), or the
    phase-weighted stress divergence with both-sides diffusion and the
    coupling matrix (two phases).

SourceFiles
    correctedConformation.C

\*---------------------------------------------------------------------------*/

#ifndef correctedConformation_H
#define correctedConformation_H

#include "correctedRepresentation.H"
#include "conformationEquation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                    Class correctedConformation Declaration
\*---------------------------------------------------------------------------*/

template<class Layer, class Function>
class correctedConformation
:
    public correctedRepresentation,
    public Layer
{
protected:

    // Protected data

        //- The root or log function
        autoPtr<Function> function_;

        //- Type name and the function's, joined by "_"
        word fullTypeName_;


    // Protected Member Functions

        //- Select the function, form the full type name, init; called by
        //  the most-derived constructor
        void construct();

        //- One solve for one phase
        void correctSinglePhase(const bool& lastIter);

        //- One solve for one phase of two
        void correctTwoPhase(const bool& lastIter);


public:

    // Constructors (the most-derived class builds genericRepresentation)

        correctedConformation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        correctedConformation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        correctedConformation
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
    virtual ~correctedConformation() = default;


    // Member Functions

        //- Type name of the most-derived class
        virtual const word& type() const = 0;

        //- Single-phase stress term, per unit density
        virtual tmp<fvVectorMatrix> divTau(volVectorField& U);

        //- Two-phase stress term
        virtual tmp<fvVectorMatrix> divTau
        (
            const surfaceScalarField& alphaf,
            volVectorField& U
        );

        //- One solve of the A equation
        virtual void correct(const bool& lastIter);

        //- Create the stored conformation field (patterns that keep one)
        virtual bool init() const;

        //- Type name and the function's, joined by "_"
        virtual const word& fullTypeName() const
        {
            return fullTypeName_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "correctedConformation.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
