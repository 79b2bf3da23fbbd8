/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "gradAlpha.H"
#include "profiling.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{
    defineTypeNameAndDebug(gradAlpha, 0);
    addToRunTimeSelectionTable(reconstructionSchemes, gradAlpha, components);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::reconstruction::gradAlpha::gradAlpha
(
    const word& type,
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict,
    const bool reconstructNow
)
:
    reconstructionSchemes(type, alpha1, phi, U, dict),
    mesh_(alpha1.mesh()),
    interfaceNormal_(),
    isoFaceTol_(isoFaceTol(modelDict())),
    surfCellTol_(surfCellTol(modelDict())),
    sIterPLIC_(mesh_, surfCellTol_)
{
    if (reconstructNow)
    {
        reconstruct(true);
    }
}


Foam::reconstruction::gradAlpha::gradAlpha
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict
)
:
    gradAlpha(typeName, alpha1, phi, U, dict)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::reconstruction::gradAlpha::gradSurf(const volScalarField& phi)
{
    addProfiling(gradSurf, "reconstruction::gradAlpha::gradSurf");

    interfaceNormal_.setSize(interfaceLabels_.size());
    stencilGradients(phi, interfaceLabels_, interfaceNormal_);
}


void Foam::reconstruction::gradAlpha::reconstruct(bool forceUpdate)
{
    addProfiling(reconstruct, "reconstruction::gradAlpha::reconstruct");

    if (skipReconstruction(forceUpdate))
    {
        return;
    }

    const scalar tol = sIterPLIC_.tol();

    interfaceCell_ = false;
    interfaceLabels_.clear();
    forAll(alpha1_, celli)
    {
        if (tol < alpha1_[celli] && alpha1_[celli] < 1 - tol)
        {
            interfaceCell_[celli] = true;
            interfaceLabels_.append(celli);
        }
    }

    resetInterface();

    gradSurf(alpha1_);

    cutCellPLIC& cutter = sIterPLIC_.cellCutter();

    forAll(interfaceLabels_, i)
    {
        const label celli = interfaceLabels_[i];
        const vector& g = interfaceNormal_[i];

        if (mag(g) == 0)
        {
            continue;
        }

        sIterPLIC_.vofCutCell(celli, alpha1_[celli], isoFaceTol_, 100, g);
        storePlaneCut(celli, cutter);
    }
}


void Foam::reconstruction::gradAlpha::mapAlphaField() const
{
    addProfiling(mapAlphaField, "reconstruction::gradAlpha::mapAlphaField");

    mapAlphaFromPlanes();
}


// ************************************************************************* //
