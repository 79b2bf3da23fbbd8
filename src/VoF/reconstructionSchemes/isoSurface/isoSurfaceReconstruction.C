/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "isoSurfaceReconstruction.H"
#include "entryRange.H"
#include "volPointInterpolation.H"
#include "profiling.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{
    defineTypeNameAndDebug(isoSurface, 0);
    addToRunTimeSelectionTable(reconstructionSchemes, isoSurface, components);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::reconstruction::isoSurface::isoSurface
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict
)
:
    reconstructionSchemes(typeName, alpha1, phi, U, dict),
    mesh_(alpha1.mesh()),
    ap_(mesh_.nPoints(), Zero),
    cutCell_(mesh_, ap_),
    iso_
    (
        entryRange::open(0, 1).getOrDefault<scalar>(modelDict(), "iso", 0.5)
    )
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::reconstruction::isoSurface::reconstruct(bool forceUpdate)
{
    addProfiling(reconstruct, "reconstruction::isoSurface::reconstruct");

    if (skipReconstruction(forceUpdate))
    {
        return;
    }

    // In place, so that the cutter's reference stays valid
    ap_ = volPointInterpolation::New(mesh_).interpolate(alpha1_)();

    interfaceLabels_.clear();

    forAll(alpha1_, celli)
    {
        const label status = cutCell_.calcSubCell(celli, iso_);

        if (status == 0 && mag(cutCell_.faceArea()) != 0)
        {
            normal_[celli] = cutCell_.faceArea();
            centre_[celli] = cutCell_.faceCentre();
            interfaceCell_[celli] = true;
            interfaceLabels_.append(celli);
        }
        else
        {
            normal_[celli] = Zero;
            centre_[celli] = Zero;
            interfaceCell_[celli] = false;
        }
    }
}


// ************************************************************************* //
