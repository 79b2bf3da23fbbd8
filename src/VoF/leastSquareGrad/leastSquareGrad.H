/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::leastSquareGrad

Description
    Least-squares gradient of degree one: fits v = a0 + g.d to values v of
    type T at positions d (offsets from the point where the gradient is
    wanted, e.g. stencil cell centres minus the cell's centre) and returns g,
    of type outerProduct<vector, T> (a vector for scalars; for vectors the
    tensor with rows dv/dx_i, as OpenFOAM's grad).  The constant a0 is fitted
    too, so the value at d = 0 need not be among the data.

    Directions that do not take part (the empty direction of a
    two-dimensional mesh: pass the mesh's geometricD()) are left out of the
    fit; their gradient component is 0.  The only term set is "polyDegree1".
    The fit is multiDimPolyFitter's: no weights, minimum-norm gradient for a
    degenerate point set (e.g. all points on a line).

    \code
        velmora::leastSquareGrad<scalar> lsGrad("polyDegree1", mesh.geometricD());
        const vector g = lsGrad.grad(offsets, values);
    \endcode

SourceFiles
    leastSquareGrad.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraLeastSquareGrad_H
#define velmoraLeastSquareGrad_H

#include "multiDimPolyFitter.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                       Class leastSquareGrad Declaration
\*---------------------------------------------------------------------------*/

template<class T>
class leastSquareGrad
{
public:

    //- Type of the gradient
    typedef typename outerProduct<vector, T>::type GradType;


private:

    // Private data

        //- The fitter of the degree-one terms
        multiDimPolyFitter<T> polyFitter_;

        //- Directions taking part (1) or left out (-1)
        labelVector geomDir_;


public:

    // Constructors

        //- Construct with the term set ("polyDegree1") and the directions
        leastSquareGrad(const word& functionName, const labelVector& geomDir);


    // Member Functions

        //- Gradient of the values at the positions
        GradType grad
        (
            const UList<vector>& positions,
            const UList<T>& values
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "leastSquareGrad.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
