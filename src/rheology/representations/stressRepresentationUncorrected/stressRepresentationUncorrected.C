/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "stressRepresentationUncorrected.H"
#include "addToRunTimeSelectionTable.H"
#include "fvm.H"
#include "fvc.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(stressRepresentationUncorrected, 0);
    addToRunTimeSelectionTable
    (
        representation,
        stressRepresentationUncorrected,
        representation
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::stressRepresentationUncorrected::stressRepresentationUncorrected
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

void Foam::stressRepresentationUncorrected::correctSinglePhase
(
    const bool& lastIter
)
{
    tmp<fvSymmTensorMatrix> tEqn(law().tauEqn(tau_, phi_, U_));
    relaxStress(tEqn.ref(), lastIter);
    tEqn.ref().solve();
}


Foam::tmp<Foam::fvVectorMatrix>
Foam::stressRepresentationUncorrected::divTauT
(
    const surfaceScalarField& alphaf,
    volVectorField& U
) const
{
    const fvMesh& mesh = tau_.mesh();

    return
        fvc::div
        (
            alphaf*(mesh.Sf() & fvc::interpolate(tau_, "interpolate(tau)"))
        )
      + emptyMomentumTerm(U, etaPEff_.dimensions());
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::fvVectorMatrix>
Foam::stressRepresentationUncorrected::divTau
(
    const surfaceScalarField& alphaf,
    volVectorField& U
)
{
    return divTauT(alphaf, U);
}


void Foam::stressRepresentationUncorrected::correct(const bool& lastIter)
{
    correctStress([&]{ correctSinglePhase(lastIter); });
}


// ************************************************************************* //
