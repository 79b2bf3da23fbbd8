/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "gradAlphaCurvature.H"
#include "fvcGrad.H"
#include "fvcDiv.H"
#include "surfaceInterpolate.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{
    defineTypeNameAndDebug(gradAlpha, 0);
    addToRunTimeSelectionTable
    (
        surfaceTensionForceModel,
        gradAlpha,
        components
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceTensionForceModels::gradAlpha::gradAlpha
(
    const dictionary& dict,
    const volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    surfaceTensionForceModel(typeName, dict, alpha1, phi, U),
    deltaN_(deltaN(alpha1.mesh()))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::surfaceTensionForceModels::gradAlpha::correct()
{
    deltaFunctionModel_->calculateDeltaFunction();

    surfaceVectorField gradAlphaf
    (
        fvc::interpolate(fvc::grad(alpha1_, "nHat"))
    );

    surfaceVectorField nHatfv(gradAlphaf/(mag(gradAlphaf) + deltaN_));

    correctContactAngle
    (
        nHatfv.boundaryFieldRef(),
        gradAlphaf.boundaryFieldRef()
    );

    nHatf_ = nHatfv & alpha1_.mesh().Sf();

    K_ = -fvc::div(nHatf_);
    K_.correctBoundaryConditions();

    Kf_ = fvc::interpolate(K_);
}


void Foam::surfaceTensionForceModels::gradAlpha::correctContactAngle
(
    surfaceVectorField::Boundary& nHatb,
    surfaceVectorField::Boundary& gradAlphaf
)
{
    applyContactAngle(nHatb, gradAlphaf, deltaN_);
}


// ************************************************************************* //
