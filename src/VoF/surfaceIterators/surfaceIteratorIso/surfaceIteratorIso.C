/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "surfaceIteratorIso.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceIteratorIso::surfaceIteratorIso
(
    const fvMesh& mesh,
    const scalarField& f,
    const scalar tol
)
:
    mesh_(mesh),
    f_(f),
    cutCell_(mesh, f),
    tol_(tol),
    search_()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::surfaceIteratorIso::vofCutCell
(
    const label celli,
    const scalar alpha,
    const scalar tol,
    const label maxIter
)
{
    cutCell_.clearStorage();
    cutFaceIso::checkSize(mesh_, f_);

    DynamicList<scalar>& levels = search_.levels();
    levels.clear();
    for (const label pointi : mesh_.cellPoints()[celli])
    {
        levels.append(f_[pointi]);
    }

    return search_.search
    (
        cutCell_,
        alpha,
        tol,
        maxIter,
        [&](const scalar t) { cutCell_.calcSubCell(celli, t); }
    );
}


// ************************************************************************* //
