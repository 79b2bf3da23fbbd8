/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "isoAdvectionScheme.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace advection
{
    defineTypeNameAndDebug(isoAdvection, 0);
    addToRunTimeSelectionTable(advectionSchemes, isoAdvection, components);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::advection::isoAdvection::isoAdvection
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    geometricAdvection(typeName, alpha1, phi, U, false, 10, false),
    dVf_
    (
        IOobject
        (
            "dVf_",
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        mesh_,
        dimensionedScalar(dimVolume, Zero)
    ),
    lastTimeIndex_(-1)
{
    cutFace::debug = debug;
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

template<class SpType, class SuType>
void Foam::advection::isoAdvection::advectStep
(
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
    const scalar dt = mesh_.time().deltaTValue();
    const scalar rDeltaT = 1.0/dt;

    surf_->reconstruct(true);

    if (lastTimeIndex_ < mesh_.time().timeIndex())
    {
        lastTimeIndex_ = mesh_.time().timeIndex();

        volVectorField& normal = surf_->normal();
        volVectorField& centre = surf_->centre();
        normal.oldTime() = normal;
        centre.oldTime() = centre;
    }

    upwindFlux(dVf_);
    timeIntegratedFlux(dVf_, rDeltaT);
    updateAlpha(dVf_, rDeltaT, Sp, Su);
    limitFluxes(dVf_, surfaceCellBand(), rDeltaT, Sp, Su);
    writeBoundsLine();
    applyBruteForceBounding();
    addCpuTime(startTime);

    alphaPhi_ = dVf_/mesh_.time().deltaT();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::advection::isoAdvection::advect()
{
    advectStep(zeroField(), zeroField());
}


void Foam::advection::isoAdvection::advect
(
    const volScalarField::Internal& Sp,
    const volScalarField::Internal& Su
)
{
    advectStep(Sp, Su);
}


// ************************************************************************* //
