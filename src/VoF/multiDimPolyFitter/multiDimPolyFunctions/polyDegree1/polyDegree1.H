/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::polyDegree1

Description
    Polynomial terms of degree one with the constant: for the position
    (x, y, z) the terms are 1, then x, y, z for each direction that takes
    part, in that order.  With the directions (1 1 -1) the terms are
    (1, x, y); with (1 1 1) they are (1, x, y, z).

    The fitted value is a0 + g.x: the least-squares gradient (leastSquareGrad)
    reads g from the coefficients after the first.

SourceFiles
    polyDegree1.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraPolyDegree1_H
#define velmoraPolyDegree1_H

#include "multiDimPolyFunctions.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                         Class polyDegree1 Declaration
\*---------------------------------------------------------------------------*/

class polyDegree1
:
    public multiDimPolyFunctions
{
public:

    //- Runtime type information
    TypeName("polyDegree1");


    // Constructors

        //- Construct with the directions taking part
        explicit polyDegree1(const labelVector& dirs);


    //- Destructor
    virtual ~polyDegree1() = default;


    // Member Functions

        //- Fill and return (1, x, y, z) over the directions taking part
        virtual const scalarField& termValues(const vector& x);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
