/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::logType

Description
    Log function of a log-conformation representation, selected by the
    word "type" of the stabilization dictionary (default
    "naturalLogarithm"): turns the polymer stress into A = ln C and back,
    and gives the source term of the A equation.  It works through the
    representation it serves: its diagonalization (flags: release drops the
    held decomposition at the end of a call, fresh decomposes anew), its
    law and its pattern.

SourceFiles
    logType.C
    logTypeNew.C

\*---------------------------------------------------------------------------*/

#ifndef logType_H
#define logType_H

#include "logConformationRepresentation.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class logType Declaration
\*---------------------------------------------------------------------------*/

class logType
{
protected:

    // Protected data

        //- The representation served
        const logConformationRepresentation& stab_;


private:

        //- No copy construct
        logType(const logType&) = delete;

        //- No copy assignment
        void operator=(const logType&) = delete;


public:

    //- Runtime type information
    TypeName("logType");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            logType,
            dictionary,
            (
                const dictionary& dict,
                const logConformationRepresentation& stab
            ),
            (dict, stab)
        );


    // Constructors

        logType
        (
            const dictionary& dict,
            const logConformationRepresentation& stab
        );


    // Selectors

        //- Select the function named by the word "type" of dict (the
        //  stabilization dictionary), "naturalLogarithm" when absent
        static autoPtr<logType> New
        (
            const dictionary& dict,
            const logConformationRepresentation& stab
        );


    //- Destructor
    virtual ~logType() = default;


    // Member Functions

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

        //- Re-read settings
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
