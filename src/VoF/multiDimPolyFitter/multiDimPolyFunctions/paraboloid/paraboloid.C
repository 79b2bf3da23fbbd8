/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "paraboloid.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{
    defineTypeNameAndDebug(paraboloid, 0);
    addToRunTimeSelectionTable
    (
        multiDimPolyFunctions,
        paraboloid,
        directions
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::velmora::paraboloid::paraboloid(const labelVector& dirs)
:
    multiDimPolyFunctions(dirs),
    nDims_(0)
{
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        if (geomDir_[d] == 1)
        {
            nTerms_ += 2;
            ++nDims_;
        }
    }

    if (nDims_ == 2)
    {
        // The cross term x*y
        ++nTerms_;
    }
    else if (nDims_ != 1)
    {
        FatalErrorInFunction
            << "Only one and two dimensions are supported"
            << abort(FatalError);
    }

    if (geomDir_.z() != -1)
    {
        FatalErrorInFunction
            << "geomDir has to be (1 1 -1) or (1 -1 -1)" << nl
            << "geomDir is " << geomDir_
            << abort(FatalError);
    }

    coeffs_.setSize(nTerms_, Zero);
    termValues_.setSize(nTerms_, Zero);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::scalarField&
Foam::velmora::paraboloid::termValues(const vector& x)
{
    // Linear terms first, then the squares, then the cross term
    label a = 0;
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        if (geomDir_[d] == 1)
        {
            termValues_[a] = x[d];
            termValues_[nDims_ + a] = sqr(x[d]);
            ++a;
        }
    }

    if (nDims_ == 2)
    {
        termValues_[4] = x.x()*x.y();
    }

    return termValues_;
}


Foam::scalar Foam::velmora::paraboloid::value(const vector&)
{
    FatalErrorIn("paraboloid::value is not implemented")
        << "Not implemented"
        << abort(FatalError);

    return 0;
}


// ************************************************************************* //
