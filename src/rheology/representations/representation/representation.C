/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "representation.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(representation, 0);
    defineRunTimeSelectionTable(representation, representation);
    defineRunTimeSelectionTable(representation, representationAlpha);
    defineRunTimeSelectionTable(representation, representationE);
}

const Foam::dimensionedScalar Foam::representation::zero_
(
    "Zero",
    Foam::dimless,
    0
);


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::representation::representation
(
    const word& name,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    name_(name),
    stabDict_(dictionary::null),
    modelDict_(dictionary::null),
    U_(U),
    phi_(phi),
    alpha_(NullObjectRef<volScalarField>()),
    etaSExt_(NullObjectRef<volScalarField>()),
    rhoExt_(zero_),
    singlePhase_(true)
{}


Foam::representation::representation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    name_(name),
    stabDict_(stabDict),
    modelDict_(modelDict),
    U_(U),
    phi_(phi),
    alpha_(NullObjectRef<volScalarField>()),
    etaSExt_(NullObjectRef<volScalarField>()),
    rhoExt_(zero_),
    singlePhase_(true)
{}


Foam::representation::representation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volScalarField& alpha,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    name_(name),
    stabDict_(stabDict),
    modelDict_(modelDict),
    U_(U),
    phi_(phi),
    alpha_(alpha),
    etaSExt_(NullObjectRef<volScalarField>()),
    rhoExt_(zero_),
    singlePhase_(false)
{}


Foam::representation::representation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volScalarField& etaS,
    const dimensionedScalar& rho
)
:
    name_(name),
    stabDict_(stabDict),
    modelDict_(modelDict),
    U_(U),
    phi_(phi),
    alpha_(NullObjectRef<volScalarField>()),
    etaSExt_(etaS),
    rhoExt_(rho),
    singlePhase_(true)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::representation::read(const dictionary& stabDict)
{
    stabDict_ = stabDict;
    return true;
}


bool Foam::representation::read
(
    const dictionary& stabDict,
    const dictionary& modelDict
)
{
    stabDict_ = stabDict;
    modelDict_ = modelDict;
    return true;
}


// ************************************************************************* //
