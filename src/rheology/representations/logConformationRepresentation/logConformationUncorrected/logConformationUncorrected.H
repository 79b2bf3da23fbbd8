/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::logConformationUncorrected

Description
    Polymer stress carried as A = ln C, without the stress-velocity
    coupling correction (see uncorrectedConformation): one solve of
    ddt(A) + div(phi, A) = S per correct, and div(tau/rho) with both-sides
    diffusion and the solvent in the momentum equation.  Single phase only:
    built for one phase of two it stops at construction.

    \verbatim
    stabilization
    {
        representation   logConformationUncorrected;
        type             naturalLogarithm;   // the default
        diag             symmDiagQL;
        alpha            1;
        pattern          conformationNoWrite;
    }
    \endverbatim

SourceFiles
    logConformationUncorrected.C

\*---------------------------------------------------------------------------*/

#ifndef logConformationUncorrected_H
#define logConformationUncorrected_H

#include "uncorrectedConformation.H"
#include "logType.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                  Class logConformationUncorrected Declaration
\*---------------------------------------------------------------------------*/

class logConformationUncorrected
:
    public uncorrectedConformation<logConformationRepresentation, logType>
{
public:

    //- The shared implementation
    typedef uncorrectedConformation<logConformationRepresentation, logType>
        baseType;


    //- Runtime type information
    TypeName("logConformationUncorrected");


    // Constructors

        logConformationUncorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        logConformationUncorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        logConformationUncorrected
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
    virtual ~logConformationUncorrected() = default;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
