/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "geoAdvectionScheme.H"
#include "localEulerDdtScheme.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace advection
{
    defineTypeNameAndDebug(geoAdvection, 0);
    addToRunTimeSelectionTable(advectionSchemes, geoAdvection, components);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::advection::geoAdvection::geoAdvection
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    geometricAdvection(typeName, alpha1, phi, U, true, 100, true)
{
    cutFace::debug = debug;
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

template<class RdeltaTType, class SpType, class SuType>
void Foam::advection::geoAdvection::advectStep
(
    const RdeltaTType& rDeltaT,
    const SpType& Sp,
    const SuType& Su
)
{
    if (debug)
    {
        InfoInFunction << endl;
    }

    if (mesh_.topoChanging())
    {
        setProcessorPatches();
    }

    const scalar startTime = mesh_.time().elapsedCpuTime();

    surf_->reconstruct(true);

    upwindFlux(alphaPhi_);
    timeIntegratedFlux(alphaPhi_, rDeltaT);
    updateAlpha(alphaPhi_, rDeltaT, Sp, Su);
    limitFluxes(alphaPhi_, bitSet(mesh_.nCells(), true), rDeltaT, Sp, Su);
    writeBoundsLine();
    applyBruteForceBounding();
    addCpuTime(startTime);
}


template<class SpType, class SuType>
void Foam::advection::geoAdvection::advectSources
(
    const SpType& Sp,
    const SuType& Su
)
{
    if (fv::localEulerDdt::enabled(mesh_))
    {
        advectStep(fv::localEulerDdt::localRDeltaT(mesh_), Sp, Su);
    }
    else
    {
        advectStep(1.0/mesh_.time().deltaTValue(), Sp, Su);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::advection::geoAdvection::advect()
{
    advectSources(zeroField(), zeroField());
}


void Foam::advection::geoAdvection::advect
(
    const volScalarField::Internal& Sp,
    const volScalarField::Internal& Su
)
{
    advectSources(Sp, Su);
}


// ************************************************************************* //
