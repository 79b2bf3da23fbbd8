/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "constantCurvature.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{
    defineTypeNameAndDebug(constantCurvature, 0);
    addToRunTimeSelectionTable
    (
        surfaceTensionForceModel,
        constantCurvature,
        components
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceTensionForceModels::constantCurvature::constantCurvature
(
    const dictionary& dict,
    const volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    surfaceTensionForceModel(typeName, dict, alpha1, phi, U),
    curv_(dict.get<scalar>("curv"))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::surfaceTensionForceModels::constantCurvature::correct()
{
    deltaFunctionModel_->calculateDeltaFunction();

    const dimensionedScalar curv("curv", dimless/dimLength, curv_);
    K_ == curv;
    Kf_ == curv;
}


// ************************************************************************* //
