/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::simpleElongation

Description
    Homogeneous uniaxial elongation along z:

        U = (-e*x/2, -e*y/2, e*z),  L = diag(-e/2, -e/2, e),
        rate = sqrt(2/3 D && D) = |e|

    with e = elongationRate/lengthScale from simpleFlowProperties (or its
    simpleElongationCoeffs sub-dictionary).

SourceFiles
    simpleElongation.C

\*---------------------------------------------------------------------------*/

#ifndef simpleElongation_H
#define simpleElongation_H

#include "simpleFlowGenerator.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class simpleElongation Declaration
\*---------------------------------------------------------------------------*/

class simpleElongation
:
    public simpleFlowGenerator
{
    // Private data

        //- Coefficient dictionary
        dictionary coeffs_;

        //- Elongation rate [1/s]
        dimensionedScalar elongationRate_;

        //- Divisor of the elongation rate [m]
        dimensionedScalar lengthScale_;


public:

    //- Runtime type information
    TypeName("simpleElongation");


    // Constructors

        //- Construct from the mesh
        explicit simpleElongation(const fvMesh& mesh);


    //- Destructor
    virtual ~simpleElongation();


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
