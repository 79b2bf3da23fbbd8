/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::rootConformationCorrectedSI

Description
    Polymer stress carried as A = C^(1/4) - I with the implicit
    stress-velocity coupling correction (see correctedConformation), the
    part of the source proportional to C^(1/4) = A + I taken
    semi-implicitly:
        ddt(A) + div(phi, A) - SuSp(gSI, A) = s S_SI + gSI I
    with the split S = S_SI + gSI C^(1/4) of the root function
    (decomposeSI; for one phase of two gSI = s decomposeGSI, s the clipped
    phase fraction).  gSI A is implicit where gSI < 0.

    \verbatim
    stabilization
    {
        representation   rootConformationCorrectedSI;
        type             quarticRoot;
        diagonalization  false;
        diag             symmDiagQL;
        alpha            1;
        pattern          conformationNoWrite;
    }
    \endverbatim

SourceFiles
    rootConformationCorrectedSI.C

\*---------------------------------------------------------------------------*/

#ifndef rootConformationCorrectedSI_H
#define rootConformationCorrectedSI_H

#include "correctedConformation.H"
#include "rootType.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                  Class rootConformationCorrectedSI Declaration
\*---------------------------------------------------------------------------*/

class rootConformationCorrectedSI
:
    public correctedConformation<rootConformationRepresentation, rootType>
{
    // Private data

        //- Unit tensor in the cells, zero on the patches: "I" + name
        autoPtr<volSymmTensorField> I_;


    // Private Member Functions

        //- The identity field, then the shared construction
        void construct();

        //- One semi-implicit solve; alphaCPtr null for one phase
        void correctSI(const bool lastIter, const volScalarField* alphaCPtr);


public:

    //- The shared implementation
    typedef correctedConformation<rootConformationRepresentation, rootType>
        baseType;


    //- Runtime type information
    TypeName("rootConformationCorrectedSI");


    // Constructors

        rootConformationCorrectedSI
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        rootConformationCorrectedSI
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        rootConformationCorrectedSI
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
    virtual ~rootConformationCorrectedSI() = default;


    // Member Functions

        //- One semi-implicit solve of the A equation
        virtual void correct(const bool& lastIter);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
