/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::logConformationCorrected

Description
    Polymer stress carried as A = ln C with the implicit stress-velocity
    coupling correction (see correctedConformation and
    correctedRepresentation); for one phase or for one phase of two.

    \verbatim
    stabilization
    {
        representation   logConformationCorrected;
        type             naturalLogarithm;   // the default
        diag             symmDiagQL;
        alpha            1;
        pattern          conformationNoWrite;
    }
    \endverbatim

SourceFiles
    logConformationCorrected.C

\*---------------------------------------------------------------------------*/

#ifndef logConformationCorrected_H
#define logConformationCorrected_H

#include "correctedConformation.H"
#include "logType.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                  Class logConformationCorrected Declaration
\*---------------------------------------------------------------------------*/

class logConformationCorrected
:
    public correctedConformation<logConformationRepresentation, logType>
{
public:

    //- The shared implementation
    typedef correctedConformation<logConformationRepresentation, logType>
        baseType;


    //- Runtime type information
    TypeName("logConformationCorrected");


    // Constructors

        logConformationCorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        logConformationCorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        logConformationCorrected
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
    virtual ~logConformationCorrected() = default;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
