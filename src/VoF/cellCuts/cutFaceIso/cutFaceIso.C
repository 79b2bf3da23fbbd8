/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutFaceIso.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutFaceIso::cutFaceIso(const fvMesh& mesh, const scalarField& f)
:
    cutFace(mesh),
    f_(f)
{}


// * * * * * * * * * * * * * * Static Functions * * * * * * * * * * * * * * //

void Foam::cutFaceIso::checkSize(const polyMesh& mesh, const scalarField& f)
{
    if (f.size() != mesh.nPoints())
    {
        FatalErrorInFunction
            << "Point field has " << f.size() << " values but mesh "
            << mesh.name() << " has " << mesh.nPoints() << " points"
            << exit(FatalError);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::cutFaceIso::calcSubFace
(
    const label facei,
    const scalar cutValue
)
{
    clearStorage();
    checkSize(mesh_, f_);

    scalar fMax = mag(cutValue);
    for (const label pointi : mesh_.faces()[facei])
    {
        fMax = max(fMax, mag(f_[pointi]));
    }
    return calcSubFace(facei, cutValue, 1e-14*fMax);
}


Foam::label Foam::cutFaceIso::calcSubFace
(
    const label facei,
    const scalar cutValue,
    const scalar zeroBand
)
{
    clearStorage();
    const face& f = mesh_.faces()[facei];
    return cutMeshFace
    (
        facei,
        [&](const label i) { return f_[f[i]] - cutValue; },
        zeroBand,
        f.size() > 3
     && multiModal(f.size(), [&](const label i) { return f_[f[i]]; })
    );
}


// ************************************************************************* //
