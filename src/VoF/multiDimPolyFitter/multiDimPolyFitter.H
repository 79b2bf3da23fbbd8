/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::multiDimPolyFitter

Description
    Weighted least-squares fit of a polynomial term set (multiDimPolyFunctions,
    selected by name) to values of type T given at positions: the returned
    coefficients c_j (one per term, in the term set's order) minimise

        sum_i w_i |sum_j c_j t_j(x_i) - v_i|^2

    (w_i = 1 in the unweighted form; a negative weight counts as 0).  The
    system is solved by singular value decomposition (OpenFOAM's SVD) of the
    weighted design matrix with its columns scaled to unit length, so that a
    rank-deficient point set (too few points, points on a line or a plane)
    gives the minimum-norm fit instead of a failure: singular values below
    1e-12 of the largest count as zero.  No points give zero coefficients.

    A component-wise fit for vector and tensor values shares one
    decomposition.  The worker is meant to be constructed once and reused
    point set by point set.

SourceFiles
    multiDimPolyFitter.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraMultiDimPolyFitter_H
#define velmoraMultiDimPolyFitter_H

#include "multiDimPolyFunctions.H"
#include "Field.H"
#include "scalarMatrices.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                      Class multiDimPolyFitter Declaration
\*---------------------------------------------------------------------------*/

template<class T>
class multiDimPolyFitter
{
    // Private data

        //- The term set
        autoPtr<multiDimPolyFunctions> polyFunctions_;

        //- Weighted, column-scaled design matrix of the last fit
        scalarRectangularMatrix A_;

        //- Length of every column of the weighted design matrix
        scalarField colScale_;

        //- Square roots of the weights of the last fit
        scalarField sqrtW_;

        //- Projections of the data on the left singular vectors
        Field<T> projections_;


    // Private Member Functions

        //- Fit with the square roots of the weights already in sqrtW_
        Field<T> fit(const UList<vector>& positions, const UList<T>& values);

        //- Stop when a list does not have one entry per position
        void checkSize
        (
            const label nPositions,
            const label n,
            const char* what
        ) const;


public:

    // Constructors

        //- Construct with the name of the term set and the directions
        //  taking part (1) or left out (-1)
        multiDimPolyFitter
        (
            const word& polyFunctionsName,
            const labelVector& dirs
        );


    // Member Functions

        //- The term set
        const multiDimPolyFunctions& polyFunctions() const
        {
            return *polyFunctions_;
        }

        //- Number of terms (and of fitted coefficients)
        label nTerms() const
        {
            return polyFunctions_->nTerms();
        }

        //- Least-squares coefficients of the values at the positions
        Field<T> fitData
        (
            const UList<vector>& positions,
            const UList<T>& values
        );

        //- Weighted least-squares coefficients (one weight per position)
        Field<T> fitData
        (
            const UList<vector>& positions,
            const UList<T>& values,
            const UList<scalar>& weights
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "multiDimPolyFitter.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
