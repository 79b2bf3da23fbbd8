/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::symmDiagQL

Description
    Eigen-decomposition of a symmetric tensor field with one eigenSolver
    call per cell and per boundary face (every patch, coupled and empty
    ones included).

    It holds one decomposition at a time: the eigenvalue field
    "eigenvaluesST(<A>)" (lambda_k in xx, yy, zz, zero off the diagonal)
    and the eigenvector field "eigenVectorsT(<A>)" (eigenvectors as the
    columns), both dimensionless, registered, neither read nor written,
    named after the first field decomposed since the last clear and reused
    by later decompositions.

    Requests with solve true decompose A anew; with solve false they return
    the held decomposition, whatever field it came from, and only when none
    is held do they warn and decompose A.  The positive-definite (sPD)
    requests raise every eigenvalue below 1e-60 to 1e-60 and warn with the
    number of cells, and separately of boundary faces, in which an
    eigenvalue was negative (per cell and face with debug 2).

SourceFiles
    symmDiagQL.C

\*---------------------------------------------------------------------------*/

#ifndef symmDiagQL_H
#define symmDiagQL_H

#include "diagonalize.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class symmDiagQL Declaration
\*---------------------------------------------------------------------------*/

class symmDiagQL
:
    public diagonalize
{
    // Private data

        //- Held eigenvalue field
        mutable autoPtr<volSymmTensorField> eigenValuesSTPtr_;

        //- Held eigenvector field
        mutable autoPtr<volTensorField> eigenVectorsTPtr_;

        //- True while the fields hold a decomposition; cleared
        //  decompositions keep their storage for the next one
        mutable bool held_;


    // Private Member Functions

        //- Create the held field named prefix(A) unless there is one;
        //  renew names a kept one after A and registers it again
        template<class Type>
        static void makeHeld
        (
            autoPtr<GeometricField<Type, fvPatchField, volMesh>>& ptr,
            const word& prefix,
            const volSymmTensorField& A,
            const bool renew
        );

        //- Decompose a list of tensors; returns the number of entries with
        //  a negative eigenvalue when floor is set (else 0)
        static label decompose
        (
            const UList<symmTensor>& A,
            UList<symmTensor>& lambdas,
            UList<tensor>& Q,
            const bool floor,
            const char* where
        );

        //- Warn that positive definiteness was lost, ending with the text
        static void warnLost(const string& ending);

        //- Decompose A when asked to, or with a warning when nothing is held
        void request
        (
            const volSymmTensorField& A,
            const bool solve,
            const bool floor,
            const char* function,
            const char* signatureEnd,
            const char* missing
        ) const;


public:

    //- Runtime type information
    TypeName("symmDiagQL");


    // Static data

        //- Eigenvalue floor of the positive-definite requests
        static const scalar small_;


    // Constructors

        //- Construct from the method name and the dictionary
        symmDiagQL(const word& name, const dictionary& dict);


    //- Destructor
    virtual ~symmDiagQL() = default;


    // Member Functions

        virtual volSymmTensorField eigenValuesST
        (
            const volSymmTensorField& A,
            const bool& solve
        ) const;

        virtual volSymmTensorField eigenValuesST() const;

        virtual volSymmTensorField sPDeigenValuesST
        (
            const volSymmTensorField& A,
            const bool& solve
        ) const;

        virtual volTensorField eigenVectorsT
        (
            const volSymmTensorField& A,
            const bool& solve
        ) const;

        virtual volTensorField eigenVectorsT() const;

        virtual volTensorField sPDeigenVectorsT
        (
            const volSymmTensorField& A,
            const bool& solve
        ) const;

        virtual const volSymmTensorField& eigenValuesSTRef
        (
            const volSymmTensorField& A,
            const bool solve,
            const bool positiveDefinite
        ) const;

        virtual const volSymmTensorField& eigenValuesSTRef() const;

        virtual const volTensorField& eigenVectorsTRef
        (
            const volSymmTensorField& A,
            const bool solve,
            const bool positiveDefinite
        ) const;

        virtual const volTensorField& eigenVectorsTRef() const;

        virtual void clearEigenPointers() const;

        virtual void clearEigenPointers(const volSymmTensorField& A) const;

        //- Decompose A into the held fields; warning selects the
        //  positive-definite floor and count
        void diag(const volSymmTensorField& A, const bool& warning) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
