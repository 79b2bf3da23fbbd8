/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::eigenSolver

Description
    Eigenvalues and orthonormal eigenvectors of one symmetric tensor, by
    cyclic Jacobi rotations:  A = Q & diag(lambda) & Q.T().

    The k-th column of eigenVectors() is the unit eigenvector of the k-th
    component of eigenValues().  The pairs come in no particular order and
    the eigenvectors carry no particular sign.  Repeated and nearly
    repeated eigenvalues are handled like any other: the rotations never
    divide by an eigenvalue gap.  The tensor is scaled by a power of two
    before iterating, so any magnitude that a double holds is fine and a
    diagonal tensor (the identity in particular) comes back exactly, with
    Q = I.

SourceFiles
    eigenSolver.C

\*---------------------------------------------------------------------------*/

#ifndef eigenSolver_H
#define eigenSolver_H

#include "symmTensor.H"
#include "tensor.H"
#include "vector.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class eigenSolver Declaration
\*---------------------------------------------------------------------------*/

class eigenSolver
{
    // Private data

        //- Eigenvalues
        vector eigenValues_;

        //- Eigenvectors as the columns
        tensor eigenVectors_;


    // Private Member Functions

        //- Decompose A into the members
        void solve(const symmTensor& A);


public:

    // Static data

        //- Upper limit on the number of Jacobi sweeps (a handful is usual)
        static const int maxSweeps = 50;


    // Constructors

        //- Decompose the given tensor
        explicit eigenSolver(const symmTensor& A)
        {
            solve(A);
        }


    // Member Functions

        //- The three eigenvalues
        const vector& eigenValues() const
        {
            return eigenValues_;
        }

        //- The unit eigenvectors: column k belongs to eigenValues()[k]
        const tensor& eigenVectors() const
        {
            return eigenVectors_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
