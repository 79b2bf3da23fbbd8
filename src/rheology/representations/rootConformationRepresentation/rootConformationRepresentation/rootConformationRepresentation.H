/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::rootConformationRepresentation

Description
    Layer shared by the representations that carry the polymer stress as
    the root form of the conformation tensor, A = C^(1/k) - I (k = 4).
    Holds no data; adds the fast back-transformation (A + I)^4 and the
    source terms of the A equation from the decomposition of C held by the
    diagonalization (rtConformationDecompose).  Not selectable.

    A law whose stress function needs C (FENE-P) stops the construction,
    or a re-read, when the pattern is "standard" (genericRepresentation).

SourceFiles
    rootConformationRepresentation.C
    rootConformationRepresentationTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef rootConformationRepresentation_H
#define rootConformationRepresentation_H

#include "genericRepresentation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
               Class rootConformationRepresentation Declaration
\*---------------------------------------------------------------------------*/

class rootConformationRepresentation
:
    public virtual genericRepresentation
{
    // Private Member Functions

        //- No copy construct
        rootConformationRepresentation
        (
            const rootConformationRepresentation&
        ) = delete;

        //- No copy assignment
        void operator=(const rootConformationRepresentation&) = delete;


public:

    //- Runtime type information
    TypeName("rootConformationRepresentation");


    // Constructors (the arguments go to genericRepresentation)

        rootConformationRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        rootConformationRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        rootConformationRepresentation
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
    virtual ~rootConformationRepresentation() = default;


    // Member Functions

        //- Fast back-transformation C = symm((((A + I).(A + I)).(A + I))
        //  .(A + I)); the flags are not used
        tmp<volSymmTensorField> quarticrtTransformBackP1
        (
            const volSymmTensorField& A,
            const bool& release = false,
            const bool& fresh = false
        ) const;

        //- Source of the A equation for the velocity gradient L, from the
        //  held decomposition of C
        template<class Type>
        tmp<volSymmTensorField> rootKDecompose
        (
            const GeometricField<Type, fvPatchField, volMesh>& L,
            const scalar& k,
            const bool& release
        ) const;

        //- Explicit part of the semi-implicit split; gSI gets the
        //  coefficient of C^(1/k)
        template<class Type>
        tmp<volSymmTensorField> rootKDecomposeSIN
        (
            const GeometricField<Type, fvPatchField, volMesh>& L,
            volScalarField& gSI,
            const scalar& k,
            const bool& release
        ) const;

        //- Coefficient of C^(1/k) of the semi-implicit split
        template<class Type>
        tmp<volScalarField> rootKDecomposeGSI
        (
            const GeometricField<Type, fvPatchField, volMesh>& L,
            const scalar& k,
            const bool& release
        ) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "rootConformationRepresentationTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
