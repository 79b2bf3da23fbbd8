/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::rootTypes::quarticRoot

Description
    The fourth root, A = C^(1/4) - I.  The stress goes to A through the
    eigen-decomposition of C (from the stress, or from the stored
    conformation field for the conformation patterns); A goes back to C
    either through the decomposition of A ("diagonalization" true) or as
    the fourth power of A + I ("diagonalization" false).

    \verbatim
    stabilization
    {
        type             quarticRoot;
        diagonalization  false;
    }
    \endverbatim

SourceFiles
    quarticRoot.C

\*---------------------------------------------------------------------------*/

#ifndef quarticRoot_H
#define quarticRoot_H

#include "rootType.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace rootTypes
{

/*---------------------------------------------------------------------------*\
                         Class quarticRoot Declaration
\*---------------------------------------------------------------------------*/

class quarticRoot
:
    public rootType
{
    // Private data

        //- Back-transformation through the decomposition of A
        bool diagonalization_;


    // Private Member Functions

        //- Log the back-transformation chosen
        void logBackTransformation() const;

        //- True for the patterns that keep a conformation field
        bool storesC() const;

        //- C of A by the chosen back-transformation into the stored field
        //  (patterns that keep one) or a new field
        tmp<volSymmTensorField> conformation
        (
            const volSymmTensorField& A,
            const bool release,
            const bool fresh
        ) const;


public:

    //- Runtime type information
    TypeName("quarticRoot");


    // Static data

        //- Root index
        static const scalar k_;

        //- 1/k
        static const scalar rk_;


    // Constructors

        quarticRoot
        (
            const dictionary& dict,
            const rootConformationRepresentation& stab
        );


    //- Destructor
    virtual ~quarticRoot() = default;


    // Member Functions

        virtual const scalar& k() const
        {
            return k_;
        }

        virtual const scalar& rk() const
        {
            return rk_;
        }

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

        virtual tmp<volSymmTensorField> decomposeSI
        (
            const volTensorField& L,
            volScalarField& gSI,
            const bool& release
        ) const;

        virtual tmp<volScalarField> decomposeGSI
        (
            const volTensorField& L,
            const bool& release
        ) const;

        //- Re-read "diagonalization"
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace rootTypes
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
