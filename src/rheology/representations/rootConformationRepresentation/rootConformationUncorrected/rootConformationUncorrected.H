/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::rootConformationUncorrected

Description
    Polymer stress carried as A = C^(1/4) - I, without the stress-velocity
    coupling correction (see uncorrectedConformation): one solve of
    ddt(A) + div(phi, A) = S per correct, and div(tau/rho) with both-sides
    diffusion and the solvent in the momentum equation.  Single phase only:
    built for one phase of two it stops at construction.

    \verbatim
    stabilization
    {
        representation   rootConformationUncorrected;
        type             quarticRoot;
        diagonalization  false;
        diag             symmDiagQL;
        alpha            1;
        pattern          conformationNoWrite;
    }
    \endverbatim

SourceFiles
    rootConformationUncorrected.C

\*---------------------------------------------------------------------------*/

#ifndef rootConformationUncorrected_H
#define rootConformationUncorrected_H

#include "uncorrectedConformation.H"
#include "rootType.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                  Class rootConformationUncorrected Declaration
\*---------------------------------------------------------------------------*/

class rootConformationUncorrected
:
    public uncorrectedConformation<rootConformationRepresentation, rootType>
{
public:

    //- The shared implementation
    typedef uncorrectedConformation<rootConformationRepresentation, rootType>
        baseType;


    //- Runtime type information
    TypeName("rootConformationUncorrected");


    // Constructors

        rootConformationUncorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        rootConformationUncorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        rootConformationUncorrected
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
    virtual ~rootConformationUncorrected() = default;


    // Member Functions

        using baseType::divTau;

        //- Phase-weighted stress divergence with both-sides diffusion
        virtual tmp<fvVectorMatrix> divTau
        (
            const surfaceScalarField& alphaf,
            volVectorField& U
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
