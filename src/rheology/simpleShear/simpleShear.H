/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::simpleShear

Description
    Homogeneous simple shear in x with gradient in y:

        U = (g*y/l, 0, 0),  L_yx = g/l,  rate = sqrt(2 D && D) = |g/l|

    with g = shearRate and l = lengthScale from simpleFlowProperties
    (or its simpleShearCoeffs sub-dictionary).

SourceFiles
    simpleShear.C

\*---------------------------------------------------------------------------*/

#ifndef simpleShear_H
#define simpleShear_H

#include "simpleFlowGenerator.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class simpleShear Declaration
\*---------------------------------------------------------------------------*/

class simpleShear
:
    public simpleFlowGenerator
{
    // Private data

        //- Coefficient dictionary
        dictionary coeffs_;

        //- Shear rate [1/s]
        dimensionedScalar shearRate_;

        //- Divisor of the shear rate [m]
        dimensionedScalar lengthScale_;


public:

    //- Runtime type information
    TypeName("simpleShear");


    // Constructors

        //- Construct from the mesh
        explicit simpleShear(const fvMesh& mesh);


    //- Destructor
    virtual ~simpleShear();


    // Member Functions

        //- Fatal error unless lengthScale > 1e-300
        void checkLengthScale() const;

        //- Re-read the dictionary and the coefficients
        virtual bool read();

        //- Compute all four fields
        virtual void generateFlow() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
