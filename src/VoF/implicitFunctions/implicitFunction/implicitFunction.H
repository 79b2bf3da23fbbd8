/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::implicitFunction

Description
    A surface given as the zero level of a function of position: value and
    gradient at any point.  The cutters of implicit surfaces take the side
    where the value is positive as submerged.  Functions that are signed
    distances (unit gradient) project onto their surface in one Newton step.

SourceFiles
    implicitFunction.H

\*---------------------------------------------------------------------------*/

#ifndef velmoraImplicitFunction_H
#define velmoraImplicitFunction_H

#include "point.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                       Class implicitFunction Declaration
\*---------------------------------------------------------------------------*/

class implicitFunction
{
public:

    // Constructors

        implicitFunction() = default;

        implicitFunction(const implicitFunction&) = default;


    //- Destructor
    virtual ~implicitFunction() = default;


    // Member Functions

        //- Value at p: positive on the submerged side, zero on the surface
        virtual scalar value(const point& p) const = 0;

        //- Gradient of the value at p
        virtual vector grad(const point& p) const = 0;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
