/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "multiDimPolyFunctions.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{
    defineTypeNameAndDebug(multiDimPolyFunctions, 0);
    defineRunTimeSelectionTable(multiDimPolyFunctions, directions);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::velmora::multiDimPolyFunctions::multiDimPolyFunctions
(
    const labelVector& dirs
)
:
    nTerms_(0),
    geomDir_(dirs),
    coeffs_(),
    termValues_()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::velmora::multiDimPolyFunctions::value(const vector& x)
{
    const scalarField& terms = termValues(x);

    scalar sum = 0;
    forAll(terms, i)
    {
        sum += coeffs_[i]*terms[i];
    }
    return sum;
}


// ************************************************************************* //
