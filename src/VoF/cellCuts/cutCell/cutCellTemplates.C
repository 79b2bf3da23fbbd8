/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutCell.H"

// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

template<class CutOneFace>
Foam::label Foam::cutCell::cutFaces
(
    const cutFace& faceCutter,
    const CutOneFace& cutOneFace,
    const vector* normal
)
{
    const labelList& cellFaces = mesh_.cells()[cellI_];
    const labelList& owner = mesh_.faceOwner();
    const vectorField& Cf = mesh_.faceCentres();
    const vectorField& Sf = mesh_.faceAreas();

    bool fullySubmerged = !cellFaces.empty();
    bool empty = true;
    label nFullFaces = 0;

    for (const label facei : cellFaces)
    {
        const label status = cutOneFace(facei);
        const bool owned = (owner[facei] == cellI_);

        if (status == 0)
        {
            appendBoundingFace
            (
                faceCutter.subFaceCentre(),
                faceCutter.subFaceArea(),
                owned
            );
            appendEdges(faceCutter.surfaceSegments(), owned);
            fullySubmerged = false;
            empty = false;
        }
        else if (status == -1)
        {
            appendBoundingFace(Cf[facei], Sf[facei], owned);
            ++nFullFaces;
            empty = false;
        }
        else
        {
            fullySubmerged = false;
        }
    }

    if (!fullySubmerged && !empty)
    {
        return closeSubCell(nFullFaces, normal);
    }
    return setUncut(fullySubmerged);
}


// ************************************************************************* //
