/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::logTypes::naturalLogarithm

Description
    The natural logarithm, A = ln C, both ways through the
    eigen-decomposition: the stress (or, for the conformation patterns, the
    stored conformation field) to A by ln of the eigenvalues of C, A to C
    by exp of the eigenvalues of A.  No keys.

SourceFiles
    naturalLogarithm.C

\*---------------------------------------------------------------------------*/

#ifndef naturalLogarithm_H
#define naturalLogarithm_H

#include "logType.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace logTypes
{

/*---------------------------------------------------------------------------*\
                      Class naturalLogarithm Declaration
\*---------------------------------------------------------------------------*/

class naturalLogarithm
:
    public logType
{
public:

    //- Runtime type information
    TypeName("naturalLogarithm");


    // Constructors

        naturalLogarithm
        (
            const dictionary& dict,
            const logConformationRepresentation& stab
        );


    //- Destructor
    virtual ~naturalLogarithm() = default;


    // Member Functions

        virtual tmp<volSymmTensorField> transformStressToA
        (
            const volSymmTensorField& tau,
            const bool& release,
            const bool& fresh
        ) const;

        virtual tmp<volSymmTensorField> transformAToStress
        (
            const volSymmTensorField& A,
            const bool& release,
            const bool& fresh
        ) const;

        virtual tmp<volSymmTensorField> transformAToConformationT
        (
            const volSymmTensorField& A,
            const bool& release,
            const bool& fresh
        ) const;

        virtual tmp<volSymmTensorField> decompose
        (
            const volTensorField& L,
            const bool& release
        ) const;

        virtual bool makeCPtr
        (
            const volSymmTensorField& A,
            const bool& release,
            const bool& fresh
        ) const;

        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace logTypes
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
