/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "surfaceIteratorPLIC.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceIteratorPLIC::surfaceIteratorPLIC
(
    const fvMesh& mesh,
    const scalar tol
)
:
    mesh_(mesh),
    cutCell_(mesh),
    tol_(tol),
    search_()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::surfaceIteratorPLIC::vofCutCell
(
    const label celli,
    const scalar alpha,
    const scalar tol,
    const label maxIter,
    vector normal
)
{
    const scalar magNormal = mag(normal);
    if (magNormal == 0)
    {
        WarningInFunction
            << "normal length is zero in cell: " << celli << nl
            << "try increasing nCorrectors" << endl;
        cutCell_.clearStorage();
        return (alpha - 0.5 >= 0) ? 1 : -1;
    }
    normal = (magNormal < 1e-150) ? vector(Zero) : normal/magNormal;

    const point& C = mesh_.cellCentres()[celli];
    const pointField& points = mesh_.points();
    DynamicList<scalar>& levels = search_.levels();
    levels.clear();
    for (const label pointi : mesh_.cellPoints()[celli])
    {
        levels.append((points[pointi] - C) & normal);
    }

    // The fraction falls by the interface area per cell volume as the
    // plane moves along its unit normal
    const scalar V = mesh_.cellVolumes()[celli];
    return search_.search
    (
        cutCell_,
        alpha,
        tol,
        maxIter,
        [&](const scalar t) { cutCell_.calcSubCell(celli, t, normal); },
        [&]() { return -mag(cutCell_.faceArea())/V; }
    );
}


// ************************************************************************* //
