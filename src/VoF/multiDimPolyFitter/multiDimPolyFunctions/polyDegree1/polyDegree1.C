/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "polyDegree1.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{
    defineTypeNameAndDebug(polyDegree1, 0);
    addToRunTimeSelectionTable
    (
        multiDimPolyFunctions,
        polyDegree1,
        directions
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::velmora::polyDegree1::polyDegree1(const labelVector& dirs)
:
    multiDimPolyFunctions(dirs)
{
    nTerms_ = 1;
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        if (geomDir_[d] == 1)
        {
            ++nTerms_;
        }
    }

    coeffs_.setSize(nTerms_, Zero);
    termValues_.setSize(nTerms_, Zero);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::scalarField&
Foam::velmora::polyDegree1::termValues(const vector& x)
{
    label i = 0;
    termValues_[i++] = 1;
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        if (geomDir_[d] == 1)
        {
            termValues_[i++] = x[d];
        }
    }

    return termValues_;
}


// ************************************************************************* //
