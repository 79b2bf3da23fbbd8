/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "isoAlpha.H"
#include "volPointInterpolation.H"
#include "profiling.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{
    defineTypeNameAndDebug(isoAlpha, 0);
    addToRunTimeSelectionTable(reconstructionSchemes, isoAlpha, components);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::reconstruction::isoAlpha::isoAlpha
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
    isoFaceTol_(isoFaceTol(modelDict())),
    surfCellTol_(surfCellTol(modelDict())),
    surfIter_(mesh_, ap_, surfCellTol_)
{
    reconstruct(true);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::reconstruction::isoAlpha::reconstruct(bool forceUpdate)
{
    addProfiling(reconstruct, "reconstruction::isoAlpha::reconstruct");

    if (skipReconstruction(forceUpdate))
    {
        return;
    }

    // In place, so that the iterator's reference stays valid
    ap_ = volPointInterpolation::New(mesh_).interpolate(alpha1_)();

    interfaceLabels_.clear();

    const scalar tol = surfIter_.tol();
    cutCellIso& cutter = surfIter_.cellCutter();

    forAll(alpha1_, celli)
    {
        const scalar a = alpha1_[celli];

        bool cut = false;
        if (tol < a && a < 1 - tol)
        {
            interfaceLabels_.append(celli);
            surfIter_.vofCutCell(celli, a, isoFaceTol_, 100);
            cut = (cutter.cellStatus() == 0);
        }

        if (cut)
        {
            normal_[celli] = cutter.faceArea();
            centre_[celli] = cutter.faceCentre();
            interfaceCell_[celli] = (mag(normal_[celli]) != 0);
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
