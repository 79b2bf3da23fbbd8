/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "simpleElongation.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(simpleElongation, 0);
    addToRunTimeSelectionTable(simpleFlowGenerator, simpleElongation, word);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::simpleElongation::simpleElongation(const fvMesh& mesh)
:
    simpleFlowGenerator(mesh),
    coeffs_(),
    elongationRate_("elongationRate", dimVelocity/dimLength, Zero),
    lengthScale_("lengthScale", dimLength, Zero)
{
    readCoeffs(coeffs_, elongationRate_, lengthScale_);
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::simpleElongation::~simpleElongation()
{
    clearFlowData();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::simpleElongation::checkLengthScale() const
{
    simpleFlowGenerator::checkLengthScale(lengthScale_);
}


bool Foam::simpleElongation::read()
{
    if (!simpleFlowGenerator::read())
    {
        return false;
    }
    readCoeffs(coeffs_, elongationRate_, lengthScale_);
    return true;
}


void Foam::simpleElongation::generateFlow() const
{
    const scalar e = elongationRate_.value()/lengthScale_.value();
    const scalar halfE = -0.5*e;

    setFlow(tensor(halfE, 0, 0, 0, halfE, 0, 0, 0, e), 2.0/3.0);
}


// ************************************************************************* //
