/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "gravity.H"
#include "gravityMeshObject.H"
#include "interfaceForcesTools.H"
#include "fvcSnGrad.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace accelerationForceModels
{
    defineTypeNameAndDebug(gravity, 0);
    addToRunTimeSelectionTable(accelerationForceModel, gravity, components);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::accelerationForceModels::gravity::gravity
(
    const dictionary& dict,
    const fvMesh& mesh
)
:
    accelerationForceModel(typeName, dict, mesh),
    g_("gravity", dimAcceleration, Zero),
    hRef_
    (
        IOobject
        (
            "hRef",
            mesh.time().constant(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::NO_WRITE,
            false
        ),
        dimensionedScalar(dimLength, Zero)
    )
{
    interfaceForcesTools::checkDimensions(hRef_, hRef_.dimensions(), dimLength);

    // Read from constant/hRef whatever name it is registered under
    hRef_.rename(interfaceForcesTools::registrationName(mesh, "hRef"));
    hRef_.checkIn();

    calculateAcc();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::accelerationForceModels::gravity::calculateAcc()
{
    const fvMesh& mesh = gh_.mesh();

    const uniformDimensionedVectorField& g =
        meshObjects::gravity::New(mesh.time());
    interfaceForcesTools::checkDimensions(g, g.dimensions(), dimAcceleration);

    g_.value() = g.value();

    dimensionedScalar ghRef("ghRef", g_.dimensions()*dimLength, Zero);
    const scalar magG = mag(g_.value());
    if (magG > 1e-15)
    {
        ghRef = (g_ & (cmptMag(g_.value())/magG))*hRef_;
    }

    gh_ = (g_ & mesh.C()) - ghRef;
    ghf_ = (g_ & mesh.Cf()) - ghRef;
}


Foam::tmp<Foam::surfaceScalarField>
Foam::accelerationForceModels::gravity::accelerationForce() const
{
    const volScalarField& rho =
        gh_.mesh().lookupObject<volScalarField>("rho");

    return -ghf_*fvc::snGrad(rho);
}


// ************************************************************************* //
