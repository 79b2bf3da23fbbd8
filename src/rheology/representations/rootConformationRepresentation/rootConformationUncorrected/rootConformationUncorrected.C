/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rootConformationUncorrected.H"
#include "makeConformationRepresentation.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

makeConformationRepresentation(rootConformationUncorrected, baseType)


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::fvVectorMatrix> Foam::rootConformationUncorrected::divTau
(
    const surfaceScalarField& alphaf,
    volVectorField& U
)
{
    if (alphaBSD_ > conformationEquation::bsdThreshold)
    {
        updateEtaPEff();
    }
    return conformationEquation::stressTermTwoPhase(*this, alphaf, U);
}

// ************************************************************************* //
