/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "areaFractionReconstruction.H"
#include "cutFacePLIC.H"
#include "linear.H"
#include "syncTools.H"
#include "emptyPolyPatch.H"
#include "calculatedFvsPatchFields.H"
#include "profiling.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{
    defineTypeNameAndDebug(areaFractionReconstruction, 0);
    addToRunTimeSelectionTable
    (
        reconstructionSchemes,
        areaFractionReconstruction,
        components
    );
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

//- Fraction of the area of face facei behind the plane (normal n, base b)
Foam::scalar faceFraction
(
    Foam::cutFacePLIC& cutter,
    const Foam::label facei,
    const Foam::vector& n,
    const Foam::point& b,
    const Foam::scalar magSf
)
{
    cutter.calcSubFace(facei, n, b);
    return Foam::mag(cutter.subFaceArea())/magSf;
}

} // End anonymous namespace


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

bool Foam::reconstruction::areaFractionReconstruction::decide
(
    const scalar fOwn,
    const scalar fNbr,
    const scalar alphaOwn,
    const scalar alphaNbr,
    scalar& value
) const
{
    const scalar tol = surfCellTol_;

    if (fOwn == tol || fNbr == tol)
    {
        return false;
    }

    if (fOwn > tol && fNbr > tol)
    {
        value = 0.5*(fOwn + fNbr);
    }
    else if (fOwn > tol)
    {
        value = fOwn;
    }
    else if (fNbr > tol)
    {
        value = fNbr;
    }
    else
    {
        value = (alphaOwn > 1 - tol || alphaNbr > 1 - tol) ? 1 : 0;
    }

    return true;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::reconstruction::areaFractionReconstruction::areaFractionReconstruction
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict
)
:
    areaFractionReconstruction(alpha1, phi, U, dict, true)
{}


Foam::reconstruction::areaFractionReconstruction::areaFractionReconstruction
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict,
    const bool reconstructNow
)
:
    gradAlpha(typeName, alpha1, phi, U, dict, reconstructNow),
    mesh_(alpha1.mesh()),
    surfCellTol_(surfCellTol(modelDict())),
    alphaf_
    (
        fieldEntry(alpha1, "alphaf", typeName, IOobject::AUTO_WRITE),
        alpha1.mesh(),
        dimensionedScalar(dimless, Zero),
        calculatedFvsPatchScalarField::typeName
    )
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::reconstruction::areaFractionReconstruction::calcAreaFractions
(
    const volScalarField& alpha,
    const volVectorField& centre,
    const volVectorField& normal,
    const boolList& interfaceCell
)
{
    addProfiling
    (
        calcAreaFractions,
        "reconstruction::areaFractionReconstruction::calcAreaFractions"
    );

    const label nCells = mesh_.nCells();
    const labelUList& own = mesh_.owner();
    const labelUList& nei = mesh_.neighbour();
    const scalarField& magSf = mesh_.magSf();

    // Flags with one entry per cell (missing entries: no interface)
    boolList flag(nCells, false);
    for (label celli = 0; celli < min(nCells, interfaceCell.size()); ++celli)
    {
        flag[celli] = interfaceCell[celli];
    }

    alphaf_ = linearInterpolate(alpha);

    cutFacePLIC cutter(mesh_);

    const auto seenFrom =
        [&](const label facei, const scalar magSfi, const label celli)
        {
            return (flag[celli] && mag(normal[celli]) != 0)
                ? faceFraction
                  (
                      cutter, facei, normal[celli], centre[celli], magSfi
                  )
                : 0;
        };

    forAll(nei, facei)
    {
        const scalar fOwn = seenFrom(facei, magSf[facei], own[facei]);
        const scalar fNbr = seenFrom(facei, magSf[facei], nei[facei]);
        decide
        (
            fOwn,
            fNbr,
            alpha[own[facei]],
            alpha[nei[facei]],
            alphaf_[facei]
        );
    }

    // Neighbour cells across coupled patches, in this processor's frame
    boolList nbrFlag;
    syncTools::swapBoundaryCellList(mesh_, flag, nbrFlag);
    scalarField nbrAlpha;
    syncTools::swapBoundaryCellList(mesh_, alpha.primitiveField(), nbrAlpha);
    vectorField nbrNormal;
    syncTools::swapBoundaryCellList(mesh_, normal.primitiveField(), nbrNormal);
    pointField nbrCentre;
    syncTools::swapBoundaryCellPositions
    (
        mesh_,
        centre.primitiveField(),
        nbrCentre
    );

    surfaceScalarField::Boundary& alphafBf = alphaf_.boundaryFieldRef();

    forAll(alphafBf, patchi)
    {
        const fvPatch& patch = mesh_.boundary()[patchi];
        const polyPatch& pp = patch.patch();
        if (isA<emptyPolyPatch>(pp))
        {
            continue;
        }
        const labelUList& faceCells = patch.faceCells();
        const scalarField& magSfp = patch.magSf();
        fvsPatchScalarField& alphafp = alphafBf[patchi];

        if (patch.coupled())
        {
            forAll(faceCells, j)
            {
                const label facei = pp.start() + j;
                const label bFacei = facei - mesh_.nInternalFaces();
                const scalar fOwn = seenFrom(facei, magSfp[j], faceCells[j]);
                const scalar fNbr =
                    (nbrFlag[bFacei] && mag(nbrNormal[bFacei]) != 0)
                  ? faceFraction
                    (
                        cutter,
                        facei,
                        nbrNormal[bFacei],
                        nbrCentre[bFacei],
                        magSfp[j]
                    )
                  : 0;
                decide
                (
                    fOwn,
                    fNbr,
                    alpha[faceCells[j]],
                    nbrAlpha[bFacei],
                    alphafp[j]
                );
            }
        }
        else
        {
            const fvPatchVectorField& normalp = normal.boundaryField()[patchi];
            const fvPatchVectorField& centrep = centre.boundaryField()[patchi];
            forAll(faceCells, j)
            {
                if (flag[faceCells[j]] && mag(normalp[j]) != 0)
                {
                    const scalar fOwn = faceFraction
                    (
                        cutter,
                        pp.start() + j,
                        normalp[j],
                        centrep[j],
                        magSfp[j]
                    );
                    if (fOwn > surfCellTol_)
                    {
                        alphafp[j] = fOwn;
                    }
                }
            }
        }
    }
}


void Foam::reconstruction::areaFractionReconstruction::calcAreaFractions
(
    const volScalarField& alpha,
    const reconstructionSchemes& surf
)
{
    calcAreaFractions
    (
        alpha,
        surf.centre(),
        surf.normal(),
        surf.interfaceCell()
    );
}


void Foam::reconstruction::areaFractionReconstruction::calcAreaFractions()
{
    calcAreaFractions(alpha1_, centre(), normal(), interfaceCell());
}


void Foam::reconstruction::areaFractionReconstruction::reconstruct
(
    bool forceUpdate
)
{
    gradAlpha::reconstruct(forceUpdate);
    calcAreaFractions();
}


// ************************************************************************* //
