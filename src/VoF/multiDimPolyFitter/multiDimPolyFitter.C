/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "multiDimPolyFitter.H"
#include "SVD.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class T>
void Foam::velmora::multiDimPolyFitter<T>::checkSize
(
    const label nPositions,
    const label n,
    const char* what
) const
{
    if (n != nPositions)
    {
        FatalErrorInFunction
            << "Fit of " << polyFunctions_->type() << " terms: " << n
            << ' ' << what << " for " << nPositions << " positions"
            << abort(FatalError);
    }
}


template<class T>
Foam::Field<T> Foam::velmora::multiDimPolyFitter<T>::fit
(
    const UList<vector>& positions,
    const UList<T>& values
)
{
    const label nTerms = polyFunctions_->nTerms();
    const label nPoints = positions.size();

    Field<T> coeffs(nTerms, Zero);
    if (nPoints == 0)
    {
        return coeffs;
    }

    // Weighted design matrix; zero rows pad a set with fewer points than
    // terms (they change neither the fit nor its minimum norm)
    A_.setSize(max(nPoints, nTerms), nTerms);
    A_ = Zero;
    for (label i = 0; i < nPoints; ++i)
    {
        const scalarField& terms = polyFunctions_->termValues(positions[i]);
        for (label j = 0; j < nTerms; ++j)
        {
            A_(i, j) = sqrtW_[i]*terms[j];
        }
    }

    // Unit columns: the decomposition then sees only the geometry of the
    // point set, not the length scale of the terms
    colScale_.setSize(nTerms);
    for (label j = 0; j < nTerms; ++j)
    {
        scalar sumSqr = 0;
        for (label i = 0; i < nPoints; ++i)
        {
            sumSqr += sqr(A_(i, j));
        }
        colScale_[j] = sumSqr > 0 ? Foam::sqrt(sumSqr) : 1;
        for (label i = 0; i < nPoints; ++i)
        {
            A_(i, j) /= colScale_[j];
        }
    }

    const SVD svd(A_, 1e-12);
    const scalarRectangularMatrix& U = svd.U();
    const scalarRectangularMatrix& V = svd.V();
    const scalarDiagonalMatrix& S = svd.S();

    // c = D^-1 V S^+ U^T (W^1/2 v), dropping zero singular values
    projections_.setSize(nTerms);
    for (label k = 0; k < nTerms; ++k)
    {
        projections_[k] = Zero;
        if (S[k] > 0)
        {
            for (label i = 0; i < nPoints; ++i)
            {
                projections_[k] += (U(i, k)*sqrtW_[i])*values[i];
            }
            projections_[k] /= S[k];
        }
    }

    for (label j = 0; j < nTerms; ++j)
    {
        for (label k = 0; k < nTerms; ++k)
        {
            coeffs[j] += V(j, k)*projections_[k];
        }
        coeffs[j] /= colScale_[j];
    }

    return coeffs;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

template<class T>
Foam::velmora::multiDimPolyFitter<T>::multiDimPolyFitter
(
    const word& polyFunctionsName,
    const labelVector& dirs
)
:
    polyFunctions_(multiDimPolyFunctions::New(polyFunctionsName, dirs)),
    A_(),
    colScale_(),
    sqrtW_(),
    projections_()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class T>
Foam::Field<T> Foam::velmora::multiDimPolyFitter<T>::fitData
(
    const UList<vector>& positions,
    const UList<T>& values
)
{
    checkSize(positions.size(), values.size(), "values");

    sqrtW_.setSize(positions.size());
    sqrtW_ = 1;

    return fit(positions, values);
}


template<class T>
Foam::Field<T> Foam::velmora::multiDimPolyFitter<T>::fitData
(
    const UList<vector>& positions,
    const UList<T>& values,
    const UList<scalar>& weights
)
{
    checkSize(positions.size(), values.size(), "values");
    checkSize(positions.size(), weights.size(), "weights");

    sqrtW_.setSize(positions.size());
    forAll(weights, i)
    {
        sqrtW_[i] = Foam::sqrt(max(weights[i], scalar(0)));
    }

    return fit(positions, values);
}


// ************************************************************************* //
