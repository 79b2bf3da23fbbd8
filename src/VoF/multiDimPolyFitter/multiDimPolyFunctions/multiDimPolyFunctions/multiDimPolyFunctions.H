/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::velmora::multiDimPolyFunctions

Description
    Run-time selectable set of polynomial terms in up to three coordinates,
    for least-squares fits (multiDimPolyFitter).  A term set is selected by
    name with the directions that take part (a labelVector: 1 for a
    direction used, -1 for one left out, e.g. the empty direction of a
    two-dimensional mesh).  termValues(x) fills the value of every term at
    the position x, in the set's own term order; the fitted coefficients
    come in the same order.

    Term sets: "polyDegree1" (constant and linear terms), "paraboloid"
    (linear and quadratic terms of a height function, no constant).

SourceFiles
    multiDimPolyFunctions.C
    multiDimPolyFunctionsNew.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraMultiDimPolyFunctions_H
#define velmoraMultiDimPolyFunctions_H

#include "scalarField.H"
#include "labelVector.H"
#include "autoPtr.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{

/*---------------------------------------------------------------------------*\
                    Class multiDimPolyFunctions Declaration
\*---------------------------------------------------------------------------*/

class multiDimPolyFunctions
{
protected:

    // Protected data

        //- Number of terms
        label nTerms_;

        //- Directions taking part (1) or left out (-1)
        labelVector geomDir_;

        //- Coefficients, one per term
        scalarField coeffs_;

        //- Term values at the last position given to termValues
        scalarField termValues_;


public:

    //- Runtime type information
    TypeName("multiDimPolyFunctions");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            multiDimPolyFunctions,
            directions,
            (
                const labelVector& dirs
            ),
            (dirs)
        );


    // Constructors

        //- Construct with the directions; no terms yet
        explicit multiDimPolyFunctions(const labelVector& dirs);


    // Selectors

        //- Select the term set of the given name
        static autoPtr<multiDimPolyFunctions> New
        (
            const word& name,
            const labelVector& dirs
        );


    //- Destructor
    virtual ~multiDimPolyFunctions() = default;


    // Member Functions

        //- Number of terms
        label nTerms() const
        {
            return nTerms_;
        }

        //- Directions taking part (1) or left out (-1)
        const labelVector& geomDir() const
        {
            return geomDir_;
        }

        //- Coefficients
        const scalarField& coeffs() const
        {
            return coeffs_;
        }

        //- Coefficients, writable
        scalarField& coeffs()
        {
            return coeffs_;
        }

        //- Fill and return the values of all terms at the position x
        virtual const scalarField& termValues(const vector& x) = 0;

        //- Value of the polynomial with the held coefficients at x
        virtual scalar value(const vector& x);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace velmora
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
