/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "isoThermal.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(isoThermal, 0);
    addToRunTimeSelectionTable(thermoModel, isoThermal, dictionaryUPhi);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::isoThermal::isoThermal
(
    const word& name,
    const dictionary& dict,
    const viscoelasticDataModel& model,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    thermoModel(name, dict, model, U, phi)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::isoThermal::read(const dictionary& dict)
{
    return thermoModel::read(dict);
}


// ************************************************************************* //
