/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::logConformationRepresentation

Description
    Layer shared by the representations that carry the polymer stress as
    the logarithm of the conformation tensor, A = ln C.  Holds no data;
    adds the source term of the A equation from the decomposition of C
    held by the diagonalization (logConformationDecompose).  Not
    selectable.

    A law whose stress function needs C (FENE-P) stops the construction,
    or a re-read, when the pattern is "standard" (genericRepresentation).

SourceFiles
    logConformationRepresentation.C
    logConformationRepresentationTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef logConformationRepresentation_H
#define logConformationRepresentation_H

#include "genericRepresentation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
               Class logConformationRepresentation Declaration
\*---------------------------------------------------------------------------*/

class logConformationRepresentation
:
    public virtual genericRepresentation
{
    // Private Member Functions

        //- No copy construct
        logConformationRepresentation
        (
            const logConformationRepresentation&
        ) = delete;

        //- No copy assignment
        void operator=(const logConformationRepresentation&) = delete;


public:

    //- Runtime type information
    TypeName("logConformationRepresentation");


    // Constructors (the arguments go to genericRepresentation)

        logConformationRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        logConformationRepresentation
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        logConformationRepresentation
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
    virtual ~logConformationRepresentation() = default;


    // Member Functions

        //- Source of the A equation for the velocity gradient L, from the
        //  held decomposition of C
        template<class Type>
        tmp<volSymmTensorField> naturalLogarithmDecompose
        (
            const GeometricField<Type, fvPatchField, volMesh>& L,
            const bool& release
        ) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "logConformationRepresentationTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
