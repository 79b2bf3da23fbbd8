/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::planarElongation

Description
    Homogeneous planar elongation in the x-z plane:

        U = (-e*x, 0, e*z),  L = diag(-e, 0, e),
        rate = sqrt(0.5 D && D) = |e|

    with e = elongationRate/lengthScale from simpleFlowProperties (or its
    planarElongationCoeffs sub-dictionary).

SourceFiles
    planarElongation.C

\*---------------------------------------------------------------------------*/

#ifndef planarElongation_H
#define planarElongation_H

#include "simpleFlowGenerator.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class planarElongation Declaration
\*---------------------------------------------------------------------------*/

class planarElongation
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
    TypeName("planarElongation");


    // Constructors

        //- Construct from the mesh
        explicit planarElongation(const fvMesh& mesh);


    //- Destructor
    virtual ~planarElongation();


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
