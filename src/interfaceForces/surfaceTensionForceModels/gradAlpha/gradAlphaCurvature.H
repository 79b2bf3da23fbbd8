/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceTensionForceModels::gradAlpha

Description
    Curvature from the phase-fraction gradient, with no reconstructed
    interface:

        gradAlphaf = interpolate(grad(alpha1))     (gradient scheme "nHat")
        nHatfv     = gradAlphaf/(|gradAlphaf| + deltaN)
        nHatf      = nHatfv & Sf
        K          = -div(nHatf),   Kf = interpolate(K)

    with deltaN = 1e-8/(average cell volume)^(1/3), fixed at construction.
    On walls whose phase-fraction condition prescribes a contact angle
    (alphaContactAngle conditions) the face normals are turned to that
    angle before nHatf is formed, and the wall gradient of alpha1 is set to
    match.

    (The reconstruction scheme of the same type name in the VoF library is
    an unrelated class; this file carries a suffix so that the two headers
    cannot shadow each other.)

SourceFiles
    gradAlphaCurvature.C

\*---------------------------------------------------------------------------*/

#ifndef gradAlphaCurvature_H
#define gradAlphaCurvature_H

#include "surfaceTensionForceModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{

/*---------------------------------------------------------------------------*\
                         Class gradAlpha Declaration
\*---------------------------------------------------------------------------*/

class gradAlpha
:
    public surfaceTensionForceModel
{
    // Private data

        //- Stabilisation of the normalised gradient
        const dimensionedScalar deltaN_;


public:

    //- Runtime type information
    TypeName("gradAlpha");


    // Constructors

        //- Construct from the model dictionary, phase fraction, face flux
        //  and velocity
        gradAlpha
        (
            const dictionary& dict,
            const volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~gradAlpha() = default;


    // Member Functions

        //- Recompute the delta function, nHatf, K and Kf
        virtual void correct();

        //- Contact-angle correction of the face normals nHatb, with the
        //  wall gradient of alpha1 from |gradAlphaf|
        virtual void correctContactAngle
        (
            surfaceVectorField::Boundary& nHatb,
            surfaceVectorField::Boundary& gradAlphaf
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace surfaceTensionForceModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
