/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "stressAdvection.H"
#include "addToRunTimeSelectionTable.H"
#include "fvm.H"
#include "fvc.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(stressAdvection, 0);
    addToRunTimeSelectionTable(representation, stressAdvection, representation);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::stressAdvection::stressAdvection
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation
    (
        name, modelDict, U, phi, bsdDict(stabDict, modelDict)
    ),
    stressRepresentation(name, stabDict, modelDict, U, phi),
    fullTypeName_(typeName)
{}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::stressAdvection::holdStagnantCells(fvSymmTensorMatrix& eqn) const
{
    // Every coefficient of a cell's row is proportional to one of its face
    // fluxes: no flux through any face leaves an all-zero row
    const scalarField fluxSum(fvc::surfaceSum(mag(phi_))().primitiveField());

    scalarField& diag = eqn.diag();
    symmTensorField& source = eqn.source();

    // Scale of the identity rows: that of the other rows where there are any
    scalar scale = gMax(mag(diag)());
    if (scale <= 0)
    {
        scale = 1;
    }

    forAll(fluxSum, celli)
    {
        if (fluxSum[celli] <= 0)
        {
            diag[celli] += scale;
            source[celli] += scale*tau_[celli];
        }
    }
}


void Foam::stressAdvection::correctSinglePhase(const bool& lastIter)
{
    fvSymmTensorMatrix eqn(fvm::div(phi_, tau_, "div(phi,tau)"));
    relaxStress(eqn, lastIter);
    holdStagnantCells(eqn);
    eqn.solve();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::stressAdvection::correct(const bool& lastIter)
{
    correctStress([&]{ correctSinglePhase(lastIter); });
}


// ************************************************************************* //
