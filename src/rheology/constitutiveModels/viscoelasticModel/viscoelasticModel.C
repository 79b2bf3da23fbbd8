/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "viscoelasticModel.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(viscoelasticModel, 0);
    defineRunTimeSelectionTable(viscoelasticModel, dictionary);
    defineRunTimeSelectionTable(viscoelasticModel, dictionaryUPhi);
    defineRunTimeSelectionTable(viscoelasticModel, dictionaryUPhiTau);
    defineRunTimeSelectionTable(viscoelasticModel, viscoelasticModelTC);
    defineRunTimeSelectionTable(viscoelasticModel, viscoelasticModelTCER);
}

Foam::volSymmTensorField* const Foam::viscoelasticModel::nullPtr_ = nullptr;

const Foam::dimensionedScalar Foam::viscoelasticModel::zeta0_
(
    "zeta",
    dimless,
    0.0
);


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::viscoelasticModel::viscoelasticModel
(
    const word& name,
    const dictionary& dict
)
:
    solventModel(dict),
    polymerModel(dict),
    name_(name),
    dict_(dict),
    U_(NullObjectRef<volVectorField>()),
    phi_(NullObjectRef<surfaceScalarField>()),
    tau_(NullObjectRef<volSymmTensorField>()),
    CPtrRef_(nullPtr_),
    etaSRef_(NullObjectRef<volScalarField>()),
    hasC_(false),
    nullC_(true)
{}


Foam::viscoelasticModel::viscoelasticModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    solventModel(dict, U, phi),
    polymerModel(name, dict, U, phi),
    name_(name),
    dict_(dict),
    U_(U),
    phi_(phi),
    tau_(NullObjectRef<volSymmTensorField>()),
    CPtrRef_(nullPtr_),
    etaSRef_(NullObjectRef<volScalarField>()),
    hasC_(false),
    nullC_(true)
{}


Foam::viscoelasticModel::viscoelasticModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau
)
:
    solventModel(dict, U, phi),
    polymerModel(name, dict, U, phi, tau),
    name_(name),
    dict_(dict),
    U_(U),
    phi_(phi),
    tau_(tau),
    CPtrRef_(nullPtr_),
    etaSRef_(NullObjectRef<volScalarField>()),
    hasC_(false),
    nullC_(true)
{}


Foam::viscoelasticModel::viscoelasticModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau,
    volSymmTensorField* const& C
)
:
    solventModel(dict, U, phi),
    polymerModel(name, dict, U, phi, tau),
    name_(name),
    dict_(dict),
    U_(U),
    phi_(phi),
    tau_(tau),
    CPtrRef_(C),
    etaSRef_(NullObjectRef<volScalarField>()),
    hasC_(true),
    nullC_(false)
{}


Foam::viscoelasticModel::viscoelasticModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau,
    volSymmTensorField* const& C,
    const volScalarField& etaS,
    const dimensionedScalar& rho
)
:
    solventModel(dict),
    polymerModel(name, dict, U, phi, tau),
    name_(name),
    dict_(dict),
    U_(U),
    phi_(phi),
    tau_(tau),
    CPtrRef_(C),
    etaSRef_(etaS),
    hasC_(true),
    nullC_(false)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::viscoelasticModel::read(const dictionary& dict)
{
    dict_ = dict;
    solventModel::read(dict);
    polymerModel::read(dict);
    return true;
}


// ************************************************************************* //
