/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutCellIso.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutCellIso::cutCellIso(const fvMesh& mesh, const scalarField& f)
:
    cutCell(mesh),
    f_(f),
    cutFace_(mesh, f)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::cutCellIso::calcSubCell
(
    const label celli,
    const scalar cutValue
)
{
    clearStorage();
    cutFaceIso::checkSize(mesh_, f_);
    startCut(celli, cutValue);

    scalar fMax = mag(cutValue);
    for (const label pointi : mesh_.cellPoints()[celli])
    {
        fMax = max(fMax, mag(f_[pointi]));
    }
    const scalar zeroBand = 1e-14*fMax;

    return cutFaces
    (
        cutFace_,
        [&](const label facei)
        {
            return cutFace_.calcSubFace(facei, cutValue, zeroBand);
        }
    );
}


// ************************************************************************* //
