/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::uncorrectedConformation

Description
    What the uncorrected root- and log-conformation representations share:
    the conformation layer Layer (root or log) and the function Function
    (rootType or logType) selected from the stabilization dictionary,
    without the stress-velocity coupling correction.

    Each correct solves
        ddt(A) + div(phi, A) = S
    (S the function's source) and turns A back into the stress.  divTau
    gives div(tau/rho) with both-sides diffusion and the solvent.  These
    representations solve no stress equation for one phase of two: built
    with a phase fraction they stop at construction.

SourceFiles
    uncorrectedConformation.C

\*---------------------------------------------------------------------------*/

#ifndef uncorrectedConformation_H
#define uncorrectedConformation_H

#include "conformationEquation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                    Class uncorrectedConformation Declaration
\*---------------------------------------------------------------------------*/

template<class Layer, class Function>
class uncorrectedConformation
:
    public Layer
{
protected:

    // Protected data

        //- The root or log function
        autoPtr<Function> function_;

        //- Type name and the function's, joined by "_"
        word fullTypeName_;


    // Protected Member Functions

        //- Stop for two-phase use, select the function, form the full
        //  type name, init; called by the most-derived constructor
        void construct();

        //- One solve for one phase
        void correctSinglePhase(const bool& lastIter);

public:

    // Constructors (the most-derived class builds genericRepresentation)

        uncorrectedConformation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        uncorrectedConformation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        uncorrectedConformation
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
    virtual ~uncorrectedConformation() = default;


    // Member Functions

        //- Type name of the most-derived class
        virtual const word& type() const = 0;

        //- Single-phase stress term, per unit density
        virtual tmp<fvVectorMatrix> divTau(volVectorField& U);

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
    #include "uncorrectedConformation.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
