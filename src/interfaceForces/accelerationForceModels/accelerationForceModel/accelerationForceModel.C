/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "accelerationForceModel.H"
#include "interfaceForcesTools.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(accelerationForceModel, 0);
    defineRunTimeSelectionTable(accelerationForceModel, components);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

// Registered, neither read nor written, in mesh's current time
Foam::IOobject potentialIO(const Foam::fvMesh& mesh, const Foam::word& name)
{
    using namespace Foam;

    return IOobject
    (
        interfaceForcesTools::registrationName(mesh, name),
        mesh.time().timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::NO_WRITE
    );
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::accelerationForceModel::accelerationForceModel
(
    const word& type,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    ghf_
    (
        potentialIO(mesh, "ghf"),
        mesh,
        dimensionedScalar("accf_", dimAcceleration*dimLength, Zero),
        calculatedFvsPatchScalarField::typeName
    ),
    gh_
    (
        potentialIO(mesh, "gh"),
        mesh,
        dimensionedScalar("acc_", dimAcceleration*dimLength, Zero),
        calculatedFvPatchScalarField::typeName
    )
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::accelerationForceModel::calculateAcc()
{
    NotImplemented;
}


// ************************************************************************* //
