/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::rootConformationCorrected

Description
    Polymer stress carried as A = C^(1/4) - I with the implicit stress-velocity
    coupling correction (see correctedConformation and
    correctedRepresentation); for one phase or for one phase of two.

    \verbatim
    stabilization
    {
        representation   rootConformationCorrected;
        type             quarticRoot;
        diagonalization  false;
        diag             symmDiagQL;
        alpha            1;
        pattern          conformationNoWrite;
    }
    \endverbatim

SourceFiles
    rootConformationCorrected.C

\*---------------------------------------------------------------------------*/

#ifndef rootConformationCorrected_H
#define rootConformationCorrected_H

#include "correctedConformation.H"
#include "rootType.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                  Class rootConformationCorrected Declaration
\*---------------------------------------------------------------------------*/

class rootConformationCorrected
:
    public correctedConformation<rootConformationRepresentation, rootType>
{
public:

    //- The shared implementation
    typedef correctedConformation<rootConformationRepresentation, rootType>
        baseType;


    //- Runtime type information
    TypeName("rootConformationCorrected");


    // Constructors

        rootConformationCorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        rootConformationCorrected
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        rootConformationCorrected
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
    virtual ~rootConformationCorrected() = default;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
