/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::paraboloid

Description
    Terms of a paraboloid height function z(x, y) without constant term, so
    that every fitted surface passes through the origin of the local frame.
    z is never a variable: it is the fitted value.  Term order:

        directions      terms
        (1 1 -1)        x, y, x^2, y^2, x*y
        (1 -1 -1)       x, x^2
        (-1 1 -1)       y, y^2

    Any other count of directions taking part, or a z direction that takes
    part, is a fatal error.  value() is not provided (fatal error): the fit
    returns the coefficients and the callers evaluate them.

SourceFiles
    paraboloid.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraParaboloid_H
#define velmoraParaboloid_H

#include "multiDimPolyFunctions.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                          Class paraboloid Declaration
\*---------------------------------------------------------------------------*/

class paraboloid
:
    public multiDimPolyFunctions
{
    // Private data

        //- Number of directions taking part (1 or 2)
        label nDims_;


public:

    //- Runtime type information
    TypeName("paraboloid");


    // Constructors

        //- Construct with the directions taking part
        explicit paraboloid(const labelVector& dirs);


    //- Destructor
    virtual ~paraboloid() = default;


    // Member Functions

        //- Fill and return the term values at x (order in the table above)
        virtual const scalarField& termValues(const vector& x);

        //- Not provided: fatal error
        virtual scalar value(const vector& x);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
