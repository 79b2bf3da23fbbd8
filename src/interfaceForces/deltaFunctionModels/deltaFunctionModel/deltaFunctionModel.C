/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "deltaFunctionModel.H"
#include "interfaceForcesTools.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(deltaFunctionModel, 0);
    defineRunTimeSelectionTable(deltaFunctionModel, components);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::deltaFunctionModel::deltaFunctionModel
(
    const word& type,
    const dictionary& dict,
    const volScalarField& alpha1
)
:
    alpha1_(alpha1),
    deltaFunction_
    (
        IOobject
        (
            interfaceForcesTools::registrationName
            (
                alpha1.mesh(),
                "deltaFunction_"
            ),
            alpha1.time().timeName(),
            alpha1.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        alpha1.mesh(),
        dimensionedScalar("deltaFunction_", dimless/dimLength, Zero),
        calculatedFvsPatchScalarField::typeName
    )
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::deltaFunctionModel::calculateDeltaFunction()
{
    NotImplemented;
}


// ************************************************************************* //
