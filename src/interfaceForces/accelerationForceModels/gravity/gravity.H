/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::accelerationForceModels::gravity

Description
    Gravity as the body acceleration: g from the case's constant/g
    (OpenFOAM's gravity object of the run time), the reference height hRef
    from constant/hRef when that file exists (0 m otherwise), and

        ghRef = (g & cmptMag(g)/|g|)*hRef    (0 when |g| <= 1e-15)
        gh    = (g & C)  - ghRef
        ghf   = (g & Cf) - ghRef

    so that gh vanishes on the plane at height hRef along a coordinate
    direction of gravity, whatever its sign.  The face force is
    -ghf*snGrad(rho), with the field "rho" of the mesh looked up at each
    call.

    hRef is registered as "hRef" in the mesh (a name of our own, read from
    the same file, when that one is taken).  A file g or hRef whose
    dimensions are not those of an acceleration or a length is a fatal
    input error.

SourceFiles
    gravity.C

\*---------------------------------------------------------------------------*/

#ifndef accelerationForceModels_gravity_H
#define accelerationForceModels_gravity_H

#include "accelerationForceModel.H"
#include "uniformDimensionedFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace accelerationForceModels
{

/*---------------------------------------------------------------------------*\
                          Class gravity Declaration
\*---------------------------------------------------------------------------*/

class gravity
:
    public accelerationForceModel
{
    // Private data

        //- Gravity; zero until the first calculateAcc()
        dimensionedVector g_;

        //- Reference height
        uniformDimensionedScalarField hRef_;


public:

    //- Runtime type information
    TypeName("gravity");


    // Constructors

        //- Construct from the model dictionary and the mesh; computes gh
        //  and ghf at once
        gravity(const dictionary& dict, const fvMesh& mesh);


    //- Destructor
    virtual ~gravity() = default;


    // Member Functions

        //- Re-read g from the run time's gravity and recompute gh and ghf
        //  for the current cell and face centres
        virtual void calculateAcc();

        //- -ghf*snGrad(rho)
        virtual tmp<surfaceScalarField> accelerationForce() const;

        //- Gravity as last taken by calculateAcc()
        const dimensionedVector& g() const
        {
            return g_;
        }

        //- Reference height
        const uniformDimensionedScalarField& hRef() const
        {
            return hRef_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace accelerationForceModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
