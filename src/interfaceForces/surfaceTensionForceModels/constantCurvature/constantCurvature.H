/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceTensionForceModels::constantCurvature

Description
    A prescribed uniform curvature: the required plain number "curv" (1/m)
    of the surfaceForces dictionary.  From the first correct() on, K and Kf
    hold it everywhere (boundary values included) and nHatf stays zero, so
    the force interpolate(sigma)*curv*delta is non-zero only where the
    delta function is.  No contact-angle correction.

    \verbatim
    surfaceForces
    {
        surfaceTensionForceModel constantCurvature;
        curv                     100;
        sigma                    0.07;
        accelerationForceModel   gravity;
    }
    \endverbatim

SourceFiles
    constantCurvature.C

\*---------------------------------------------------------------------------*/

#ifndef constantCurvature_H
#define constantCurvature_H

#include "surfaceTensionForceModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{

/*---------------------------------------------------------------------------*\
                      Class constantCurvature Declaration
\*---------------------------------------------------------------------------*/

class constantCurvature
:
    public surfaceTensionForceModel
{
    // Private data

        //- The curvature (1/m)
        const scalar curv_;


public:

    //- Runtime type information
    TypeName("constantCurvature");


    // Constructors

        //- Construct from the model dictionary, phase fraction, face flux
        //  and velocity
        constantCurvature
        (
            const dictionary& dict,
            const volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~constantCurvature() = default;


    // Member Functions

        //- Recompute the delta function; K and Kf take curv
        virtual void correct();

        //- Nothing to correct
        virtual void correctContactAngle
        (
            surfaceVectorField::Boundary& nHatb,
            surfaceVectorField::Boundary& gradAlphaf
        )
        {}
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace surfaceTensionForceModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
