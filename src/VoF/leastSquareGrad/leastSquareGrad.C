/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "leastSquareGrad.H"
#include "polyDegree1.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

template<class T>
Foam::velmora::leastSquareGrad<T>::leastSquareGrad
(
    const word& functionName,
    const labelVector& geomDir
)
:
    polyFitter_(functionName, geomDir),
    geomDir_(geomDir)
{
    // The gradient is read from the coefficients after the constant
    if (polyFitter_.polyFunctions().type() != polyDegree1::typeName)
    {
        FatalErrorInFunction
            << "The least-squares gradient needs the term set "
            << polyDegree1::typeName << ", not " << functionName
            << abort(FatalError);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class T>
typename Foam::velmora::leastSquareGrad<T>::GradType
Foam::velmora::leastSquareGrad<T>::grad
(
    const UList<vector>& positions,
    const UList<T>& values
)
{
    const Field<T> coeffs(polyFitter_.fitData(positions, values));

    GradType g(Zero);
    label k = 1;
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        if (geomDir_[d] == 1)
        {
            vector e(Zero);
            e[d] = 1;
            g += e*coeffs[k++];
        }
    }

    return g;
}


// ************************************************************************* //
