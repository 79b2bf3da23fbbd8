/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::rootType

Description
    Root function of a root-conformation representation, selected by the
    word "type" of the stabilization dictionary: turns the polymer stress
    into A = C^(1/k) - I and back, and gives the source term of the A
    equation.  It works through the representation it serves: its
    diagonalization (flags: release drops the held decomposition at the end
    of a call, fresh decomposes anew), its law and its pattern.

    The conformation transforms of the representations take the fourth
    root: a root function with another index stops the selection.

SourceFiles
    rootType.C
    rootTypeNew.C

\*---------------------------------------------------------------------------*/

#ifndef rootType_H
#define rootType_H

#include "rootConformationRepresentation.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class rootType Declaration
\*---------------------------------------------------------------------------*/

class rootType
{
protected:

    // Protected data

        //- The representation served
        const rootConformationRepresentation& stab_;


private:

        //- No copy construct
        rootType(const rootType&) = delete;

        //- No copy assignment
        void operator=(const rootType&) = delete;


public:

    //- Runtime type information
    TypeName("rootType");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            rootType,
            dictionary,
            (
                const dictionary& dict,
                const rootConformationRepresentation& stab
            ),
            (dict, stab)
        );


    // Constructors

        rootType
        (
            const dictionary& dict,
            const rootConformationRepresentation& stab
        );


    // Selectors

        //- Select the function named by the word "type" of dict (the
        //  stabilization dictionary)
        static autoPtr<rootType> New
        (
            const dictionary& dict,
            const rootConformationRepresentation& stab
        );


    //- Destructor
    virtual ~rootType() = default;


    // Member Functions

        //- Root index k
        virtual const scalar& k() const = 0;

        //- 1/k
        virtual const scalar& rk() const = 0;

        //- A of the stress (or of the stored conformation field)
        virtual tmp<volSymmTensorField> transformStressToA
        (
            const volSymmTensorField& tau,
            const bool& release,
            const bool& fresh
        ) const = 0;

        //- Polymer stress of A
        virtual tmp<volSymmTensorField> transformAToStress
        (
            const volSymmTensorField& A,
            const bool& release,
            const bool& fresh
        ) const = 0;

        //- Conformation tensor of A
        virtual tmp<volSymmTensorField> transformAToConformationT
        (
            const volSymmTensorField& A,
            const bool& release,
            const bool& fresh
        ) const = 0;

        //- Source of the A equation for the velocity gradient L
        virtual tmp<volSymmTensorField> decompose
        (
            const volTensorField& L,
            const bool& release
        ) const = 0;

        //- Create or refresh the stored conformation field from A
        virtual bool makeCPtr
        (
            const volSymmTensorField& A,
            const bool& release,
            const bool& fresh
        ) const = 0;

        //- Explicit part of the semi-implicit source; gSI gets the
        //  coefficient of C^(1/k)
        virtual tmp<volSymmTensorField> decomposeSI
        (
            const volTensorField& L,
            volScalarField& gSI,
            const bool& release
        ) const = 0;

        //- Coefficient of C^(1/k) of the semi-implicit source
        virtual tmp<volScalarField> decomposeGSI
        (
            const volTensorField& L,
            const bool& release
        ) const;

        //- Not implemented
        virtual tmp<volSymmTensorField> decomposeS
        (
            const volTensorField& L,
            const bool& release
        ) const;

        //- Re-read settings
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
