/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::stressAdvection

Description
    Stress-based representation in which the polymer stress is only carried
    with the flow: each correction solves the steady pure convection

        div(phi, tau) = 0

    (scheme "div(phi,tau)") and no constitutive source.  The momentum
    equation still gets the full stress term with both-sides diffusion.
    Single phase only.

    Cells whose face fluxes are all zero (e.g. a fluid at rest) give empty
    rows; these keep their stress instead of handing the linear solver a
    zero diagonal.

SourceFiles
    stressAdvection.C

\*---------------------------------------------------------------------------*/

#ifndef stressAdvection_H
#define stressAdvection_H

#include "stressRepresentation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class stressAdvection Declaration
\*---------------------------------------------------------------------------*/

class stressAdvection
:
    public stressRepresentation
{
    // Private data

        //- Full type name
        word fullTypeName_;


    // Private Member Functions

        //- Relax and solve the convection of tau
        void correctSinglePhase(const bool& lastIter);

        //- Make the rows of cells without any face flux identity rows that
        //  keep the current stress
        void holdStagnantCells(fvSymmTensorMatrix& eqn) const;

        //- No copy construct
        stressAdvection(const stressAdvection&) = delete;

        //- No copy assignment
        void operator=(const stressAdvection&) = delete;


public:

    //- Runtime type information
    TypeName("stressAdvection");


    // Constructors

        stressAdvection
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~stressAdvection() = default;


    // Member Functions

        //- Carry the stress with the flux
        virtual void correct(const bool& lastIter);

        virtual const word& fullTypeName() const
        {
            return fullTypeName_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
