/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "alphaCSF.H"
#include "fvcSnGrad.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace deltaFunctionModels
{
    defineTypeNameAndDebug(alphaCSF, 0);
    addToRunTimeSelectionTable(deltaFunctionModel, alphaCSF, components);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::deltaFunctionModels::alphaCSF::alphaCSF
(
    const dictionary& dict,
    const volScalarField& alpha1
)
:
    deltaFunctionModel(typeName, dict, alpha1)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::deltaFunctionModels::alphaCSF::calculateDeltaFunction()
{
    deltaFunction_ = fvc::snGrad(alpha1_);
}


// ************************************************************************* //
