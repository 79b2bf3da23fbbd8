/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "deltaFunctionModel.H"
#include "interfaceForcesTools.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::deltaFunctionModel> Foam::deltaFunctionModel::New
(
    const word& modelType,
    const dictionary& dict,
    const volScalarField& alpha1
)
{
    return interfaceForcesTools::findConstructor
    (
        componentsConstructorTablePtr_, typeName, modelType, dict,
        "delta function model"
    )(dict, alpha1);
}


// ************************************************************************* //
