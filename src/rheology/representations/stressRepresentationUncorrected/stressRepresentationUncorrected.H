/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::stressRepresentationUncorrected

Description
    Polymer stress solved as itself: each correction solves the stress
    equation of the constitutive law for tau; the momentum equation gets
    the stress term with both-sides diffusion (see stressRepresentation).
    Single phase only.

    \verbatim
    stabilization
    {
        representation  stressRepresentationUncorrected;
    }
    rheology
    {
        type            Oldroyd-B;
        alpha           1;      // BSD coefficient (XPP-A: in stabilization)
        ...
    }
    \endverbatim

    Schemes: "div(tau)", "laplacian(etaPEff,U)", "laplacian(etaPEff+etaS,U)"
    and those of the law's stress equation; the two-phase form uses
    "interpolate(tau)" and "laplacian(etaS,U)".

SourceFiles
    stressRepresentationUncorrected.C

\*---------------------------------------------------------------------------*/

#ifndef stressRepresentationUncorrected_H
#define stressRepresentationUncorrected_H

#include "stressRepresentation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
               Class stressRepresentationUncorrected Declaration
\*---------------------------------------------------------------------------*/

class stressRepresentationUncorrected
:
    public stressRepresentation
{
    // Private data

        //- Full type name
        word fullTypeName_;


    // Private Member Functions

        //- Relax and solve the law's stress equation
        void correctSinglePhase(const bool& lastIter);

        //- Two-phase stress term: no density, no solvent, no BSD
        tmp<fvVectorMatrix> divTauT
        (
            const surfaceScalarField& alphaf,
            volVectorField& U
        ) const;

        using stressRepresentation::divTauT;

        //- No copy construct
        stressRepresentationUncorrected
        (
            const stressRepresentationUncorrected&
        ) = delete;

        //- No copy assignment
        void operator=(const stressRepresentationUncorrected&) = delete;


public:

    //- Runtime type information
    TypeName("stressRepresentationUncorrected");


    // Constructors

        stressRepresentationUncorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~stressRepresentationUncorrected() = default;


    // Member Functions

        using stressRepresentation::divTau;

        //- Two-phase stress term (dynamic form)
        virtual tmp<fvVectorMatrix> divTau
        (
            const surfaceScalarField& alphaf,
            volVectorField& U
        );

        //- Solve the stress of one outer iteration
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
