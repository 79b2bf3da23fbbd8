/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "surfaceTensionForceModel.H"
#include "interfaceForcesTools.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::surfaceTensionForceModel>
Foam::surfaceTensionForceModel::New
(
    const dictionary& dict,
    const volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
{
    const word modelType
    (
        dict.getCompat<word>
        (
            "surfaceTensionForceModel",
            {{"curvatureModel", 1}}
        )
    );

    return interfaceForcesTools::findConstructor
    (
        componentsConstructorTablePtr_, typeName, modelType, dict,
        "surfaceTension model"
    )(dict, alpha1, phi, U);
}


// ************************************************************************* //
