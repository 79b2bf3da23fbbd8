/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "simpleShear.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(simpleShear, 0);
    addToRunTimeSelectionTable(simpleFlowGenerator, simpleShear, word);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::simpleShear::simpleShear(const fvMesh& mesh)
:
    simpleFlowGenerator(mesh),
    coeffs_(),
    shearRate_("shearRate", dimVelocity/dimLength, Zero),
    lengthScale_("lengthScale", dimLength, Zero)
{
    readCoeffs(coeffs_, shearRate_, lengthScale_);
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::simpleShear::~simpleShear()
{
    clearFlowData();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::simpleShear::checkLengthScale() const
{
    simpleFlowGenerator::checkLengthScale(lengthScale_);
}


bool Foam::simpleShear::read()
{
    if (!simpleFlowGenerator::read())
    {
        return false;
    }
    readCoeffs(coeffs_, shearRate_, lengthScale_);
    return true;
}


void Foam::simpleShear::generateFlow() const
{
    tensor L(Zero);
    L.yx() = shearRate_.value()/lengthScale_.value();

    setFlow(L, 2.0);
}


// ************************************************************************* //
