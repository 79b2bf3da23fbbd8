/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::diagonalize

Description
    Run-time selectable eigen-decomposition of a symmetric tensor field,
    cell by cell and boundary face by boundary face.  A conformation
    representation owns one, selected by the word "diag" of its
    stabilization dictionary, and asks it for the eigenvalue field
    (lambda_k on the diagonal) and the eigenvector field (eigenvectors as
    columns) of a field A, so that A = Q & diag(lambda) & Q.T().

    The object keeps the last decomposition until told to clear it, so
    that the eigenvectors and the eigenvalues of one field come from a
    single decomposition, and a later request can reuse it (solve false).
    The "sPD" requests floor the eigenvalues for a positive-definite
    tensor.

SourceFiles
    diagonalize.C
    diagonalizeNew.C

\*---------------------------------------------------------------------------*/

#ifndef diagonalize_H
#define diagonalize_H

#include "volFields.H"
#include "dictionary.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class diagonalize Declaration
\*---------------------------------------------------------------------------*/

class diagonalize
{
protected:

    // Protected data

        //- Name given at construction (the selected method word)
        word name_;

        //- Copy of the dictionary given at construction or re-read
        dictionary dict_;


private:

        //- No copy construct
        diagonalize(const diagonalize&) = delete;

        //- No copy assignment
        void operator=(const diagonalize&) = delete;


public:

    //- Runtime type information
    TypeName("diagonalize");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            diagonalize,
            dictionary,
            (
                const word& name,
                const dictionary& dict
            ),
            (name, dict)
        );


    // Constructors

        //- Construct from the method name and the (stabilization) dictionary
        diagonalize(const word& name, const dictionary& dict);


    // Selectors

        //- Select the method named by the word "diag" of dict
        static autoPtr<diagonalize> New
        (
            const word& name,
            const dictionary& dict
        );


    //- Destructor
    virtual ~diagonalize() = default;


    // Member Functions

        //- Eigenvalues of A; solve false reuses the held decomposition
        virtual volSymmTensorField eigenValuesST
        (
            const volSymmTensorField& A,
            const bool& solve
        ) const = 0;

        //- The held eigenvalues
        virtual volSymmTensorField eigenValuesST() const = 0;

        //- Eigenvalues of A, floored for a positive-definite tensor
        virtual volSymmTensorField sPDeigenValuesST
        (
            const volSymmTensorField& A,
            const bool& solve
        ) const = 0;

        //- Eigenvectors of A (columns); solve false reuses the held ones
        virtual volTensorField eigenVectorsT
        (
            const volSymmTensorField& A,
            const bool& solve
        ) const = 0;

        //- The held eigenvectors
        virtual volTensorField eigenVectorsT() const = 0;

        //- Eigenvectors of A from the positive-definite decomposition
        virtual volTensorField sPDeigenVectorsT
        (
            const volSymmTensorField& A,
            const bool& solve
        ) const = 0;

        //- As the requests above (positiveDefinite: the sPD variant), but
        //  handing out the held eigenvalue field itself instead of a copy;
        //  valid until the next decomposition or clearEigenPointers
        virtual const volSymmTensorField& eigenValuesSTRef
        (
            const volSymmTensorField& A,
            const bool solve,
            const bool positiveDefinite
        ) const = 0;

        //- The held eigenvalue field itself
        virtual const volSymmTensorField& eigenValuesSTRef() const = 0;

        //- As eigenValuesSTRef, for the held eigenvector field
        virtual const volTensorField& eigenVectorsTRef
        (
            const volSymmTensorField& A,
            const bool solve,
            const bool positiveDefinite
        ) const = 0;

        //- The held eigenvector field itself
        virtual const volTensorField& eigenVectorsTRef() const = 0;

        //- Drop the held decomposition
        virtual void clearEigenPointers() const = 0;

        //- Drop the held decomposition (the argument is not used)
        virtual void clearEigenPointers(const volSymmTensorField& A) const = 0;

        //- Adopt a re-read dictionary
        virtual bool read(const dictionary& dict);

        //- Name given at construction
        const word& name() const
        {
            return name_;
        }

        //- The dictionary
        const dictionary& dict() const
        {
            return dict_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
