/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "accelerationForceModel.H"
#include "interfaceForcesTools.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::accelerationForceModel>
Foam::accelerationForceModel::New
(
    const dictionary& dict,
    const fvMesh& mesh
)
{
    const word modelType
    (
        dict.getCompat<word>
        (
            "accelerationForceModel",
            {{"accelerationModel", 1}}
        )
    );

    return interfaceForcesTools::findConstructor
    (
        componentsConstructorTablePtr_, typeName, modelType, dict,
        "acceleration model"
    )(dict, mesh);
}


// ************************************************************************* //
