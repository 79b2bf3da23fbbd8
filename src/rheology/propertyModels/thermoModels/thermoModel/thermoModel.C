/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "thermoModel.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(thermoModel, 0);
    defineRunTimeSelectionTable(thermoModel, dictionaryUPhi);
}

const Foam::dimensionSet Foam::thermoModel::temperatureDimensions_
(
    0, 0, 0, 1, 0, 0, 0
);


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::thermoModel::thermoModel
(
    const word& name,
    const dictionary& dict,
    const viscoelasticDataModel& model,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    name_(name),
    dict_(dict),
    dataModel_(model),
    U_(U),
    phi_(phi),
    TPtr_(nullptr)
{}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

bool Foam::thermoModel::checkDimensions(const dimensionedScalar& coeff) const
{
    return propertyModelTools::checkDimensions
    (
        coeff,
        temperatureDimensions_,
        "Foam::thermoModel::checkDimensions"
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volScalarField& Foam::thermoModel::T()
{
    if (!TPtr_.valid())
    {
        FatalErrorInFunction
            << "    TPtr_ is empty! Need to correct() temperature." << nl
            << abort(FatalError);
    }

    return *TPtr_;
}


bool Foam::thermoModel::read(const dictionary& dict)
{
    dict_ = dict;
    return true;
}


// ************************************************************************* //
