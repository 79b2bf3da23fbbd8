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
    const scalar dN = deltaN_.value();

    // Unit normals g/(|g| + deltaN) on the boundary faces, turned on the
    // contact-angle walls
    surfaceVectorField::Boundary nHatb
    (
        gradAlphaf.internalField(),
        gradAlphaf.boundaryField()
    );
    for (fvsPatchVectorField& nHatp : nHatb)
    {
        for (vector& n : nHatp)
        {
            n /= mag(n) + dN;
        }
    }
    correctContactAngle(nHatb, gradAlphaf.boundaryFieldRef());

    // Their fluxes, face by face without intermediate fields
    const surfaceVectorField& Sf = alpha1_.mesh().Sf();
    scalarField& nHatfi = nHatf_.primitiveFieldRef();
    const vectorField& gi = gradAlphaf.primitiveField();
    const vectorField& Sfi = Sf.primitiveField();
    forAll(nHatfi, facei)
    {
        const vector& g = gi[facei];
        nHatfi[facei] = (g & Sfi[facei])/(mag(g) + dN);
    }
    surfaceScalarField::Boundary& nHatfb = nHatf_.boundaryFieldRef();
    forAll(nHatfb, patchi)
    {
        nHatfb[patchi] = nHatb[patchi] & Sf.boundaryField()[patchi];
    }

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
