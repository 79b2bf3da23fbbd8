/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutCellPLIC.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutCellPLIC::cutCellPLIC(const fvMesh& mesh)
:
    cutCell(mesh),
    cutFace_(mesh),
    normal_(Zero)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::cutCellPLIC::calcSubCell
(
    const label celli,
    const scalar cutValue,
    const vector& normal
)
{
    startCut(celli, cutValue);
    normal_ = normal;

    const point base = mesh_.cellCentres()[celli] + cutValue*normal;
    const scalar zeroBand = 1e-15*lengthScale_*mag(normal);

    return cutFaces
    (
        cutFace_,
        [&](const label facei)
        {
            return cutFace_.calcSubFace(facei, normal, base, zeroBand);
        },
        &normal_
    );
}


// ************************************************************************* //
