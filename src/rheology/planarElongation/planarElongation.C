/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "planarElongation.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(planarElongation, 0);
    addToRunTimeSelectionTable(simpleFlowGenerator, planarElongation, word);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::planarElongation::planarElongation(const fvMesh& mesh)
:
    simpleFlowGenerator(mesh),
    coeffs_(),
    elongationRate_("elongationRate", dimVelocity/dimLength, Zero),
    lengthScale_("lengthScale", dimLength, Zero)
{
    readCoeffs(coeffs_, elongationRate_, lengthScale_);
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::planarElongation::~planarElongation()
{
    clearFlowData();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::planarElongation::checkLengthScale() const
{
    simpleFlowGenerator::checkLengthScale(lengthScale_);
}


bool Foam::planarElongation::read()
{
    if (!simpleFlowGenerator::read())
    {
        return false;
    }
    readCoeffs(coeffs_, elongationRate_, lengthScale_);
    return true;
}


void Foam::planarElongation::generateFlow() const
{
    const scalar e = elongationRate_.value()/lengthScale_.value();

    setFlow(tensor(-e, 0, 0, 0, 0, 0, 0, 0, e), 0.5);
}


// ************************************************************************* //
