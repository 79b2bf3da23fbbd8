/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "ViscosityModel.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * * * * Local Data  * * * * * * * * * * * * * * * //

namespace
{
    const Foam::propertyModelTools::selectorTexts texts
    {
        "viscosityModel",
        "Selecting viscosity model ",
        "ViscosityModel::New(const volVectorField&, "
        "const surfaceScalarField&)",
        "Unknown viscosityModel type ",
        "Valid  viscosityModels are : "
    };
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::ViscosityModel> Foam::ViscosityModel::New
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


Foam::autoPtr<Foam::ViscosityModel> Foam::ViscosityModel::New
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


Foam::autoPtr<Foam::ViscosityModel> Foam::ViscosityModel::New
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
        dictionaryUPhiEtaConstructorTablePtr_, dict, texts, fieldName
    )(name, dict, U, phi, fieldName);
}


// ************************************************************************* //
