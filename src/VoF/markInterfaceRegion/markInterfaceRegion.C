/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "markInterfaceRegion.H"
#include "coupledPolyPatch.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::autoPtr<Foam::indirectPrimitivePatch>
Foam::markInterfaceRegion::coupledFacesPatch() const
{
    const polyBoundaryMesh& patches = mesh_.boundaryMesh();

    label nCoupled = 0;
    for (const polyPatch& pp : patches)
    {
        if (isA<coupledPolyPatch>(pp))
        {
            nCoupled += pp.size();
        }
    }

    labelList coupledFaces(nCoupled);
    nCoupled = 0;
    for (const polyPatch& pp : patches)
    {
        if (isA<coupledPolyPatch>(pp))
        {
            forAll(pp, i)
            {
                coupledFaces[nCoupled++] = pp.start() + i;
            }
        }
    }

    return autoPtr<indirectPrimitivePatch>::New
    (
        IndirectList<face>(mesh_.faces(), coupledFaces),
        mesh_.points()
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::markInterfaceRegion::markInterfaceRegion(const fvMesh& mesh)
:
    mesh_(mesh),
    coupledBoundaryPoints_(coupledFacesPatch()().meshPoints())
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::markInterfaceRegion::markCellsNearSurf
(
    const boolList& interfaceCell,
    const label neiRingLevel,
    boolList& nextToInterface,
    volScalarField& cellDistLevel
)
{
    markRings
    (
        interfaceCell,
        neiRingLevel,
        nextToInterface,
        cellDistLevel.primitiveFieldRef()
    );
}


void Foam::markInterfaceRegion::markCellsNearSurf
(
    const boolList& interfaceCell,
    const label neiRingLevel,
    boolList& nextToInterface
)
{
    labelList cellLevel(mesh_.nCells(), -1);
    markRings(interfaceCell, neiRingLevel, nextToInterface, cellLevel);
}


// ************************************************************************* //
