/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "relaxationModel.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * * * * Local Data  * * * * * * * * * * * * * * * //

namespace
{
    const Foam::propertyModelTools::selectorTexts texts
    {
        "relaxationModel",
        "Selecting relaxation model ",
        "relaxationModel::New(const volVectorField&, "
        "const surfaceScalarField&)",
        "Unknown relaxation model type ",
        "Valid  relaxation models are : "
    };
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::relaxationModel> Foam::relaxationModel::New
(
    const word& name,
    const dictionary& dict
)
{
    return propertyModelTools::selectConstructor
    (
        dictionaryConstructorTablePtr_, dict, texts
    )(name, dict);
}


Foam::autoPtr<Foam::relaxationModel> Foam::relaxationModel::New
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
{
    return propertyModelTools::selectConstructor
    (
        dictionaryUPhiConstructorTablePtr_, dict, texts
    )(name, dict, U, phi);
}


Foam::autoPtr<Foam::relaxationModel> Foam::relaxationModel::New
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const word& fieldName
)
{
    return propertyModelTools::selectConstructor
    (
        dictionaryUPhiNConstructorTablePtr_, dict, texts, fieldName
    )(name, dict, U, phi, fieldName);
}


// ************************************************************************* //
