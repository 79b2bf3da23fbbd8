/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "markInterfaceRegion.H"
#include "syncTools.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class LevelList>
void Foam::markInterfaceRegion::expandPoint
(
    const label pointi,
    const label level,
    boolList& pointMarked,
    boolList& nextToInterface,
    LevelList& cellLevel
) const
{
    for (const label celli : mesh_.pointCells()[pointi])
    {
        if (cellLevel[celli] == -1)
        {
            cellLevel[celli] = level;
            nextToInterface[celli] = true;
        }
    }
    pointMarked[pointi] = true;
}


template<class LevelList>
void Foam::markInterfaceRegion::markRings
(
    const boolList& interfaceCell,
    const label neiRingLevel,
    boolList& nextToInterface,
    LevelList& cellLevel
)
{
    const label nCells = mesh_.nCells();

    if (mesh_.topoChanging())
    {
        coupledBoundaryPoints_ = coupledFacesPatch()().meshPoints();
    }

    // One band flag per cell, whatever the caller's list had
    nextToInterface.setSize(nCells);
    nextToInterface = false;

    if (neiRingLevel < 0)
    {
        return;
    }

    if (cellLevel.size() != nCells)
    {
        FatalErrorInFunction
            << "Ring levels have " << cellLevel.size() << " entries for "
            << nCells << " cells"
            << abort(FatalError);
    }

    forAll(cellLevel, celli)
    {
        if (celli < interfaceCell.size() && interfaceCell[celli])
        {
            cellLevel[celli] = 0;
            nextToInterface[celli] = true;
        }
        else
        {
            cellLevel[celli] = -1;
        }
    }

    const labelListList& pointCells = mesh_.pointCells();
    const labelListList& cellPoints = mesh_.cellPoints();
    boolList pointMarked(mesh_.nPoints(), false);

    for (label level = 1; level <= neiRingLevel; ++level)
    {
        // Coupled points touched by the previous level on any side
        Map<bool> syncMap;
        for (const label pointi : coupledBoundaryPoints_)
        {
            for (const label celli : pointCells[pointi])
            {
                if (cellLevel[celli] == level - 1)
                {
                    syncMap.insert(pointi, true);
                    break;
                }
            }
        }

        syncTools::syncPointMap(mesh_, syncMap, orEqOp<bool>());

        forAllConstIters(syncMap, iter)
        {
            if (!pointMarked[iter.key()])
            {
                expandPoint
                (
                    iter.key(),
                    level,
                    pointMarked,
                    nextToInterface,
                    cellLevel
                );
            }
        }

        for (label celli = 0; celli < nCells; ++celli)
        {
            if (cellLevel[celli] == level - 1)
            {
                for (const label pointi : cellPoints[celli])
                {
                    if (!pointMarked[pointi])
                    {
                        expandPoint
                        (
                            pointi,
                            level,
                            pointMarked,
                            nextToInterface,
                            cellLevel
                        );
                    }
                }
            }
        }
    }
}


// ************************************************************************* //
