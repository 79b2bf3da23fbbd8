/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "leastSquareFitParabolid.H"
#include "paraboloid.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::leastSquareFitParabolid::checkDimensions() const
{
    if (nDims_ != 2 && nDims_ != 3)
    {
        FatalErrorInFunction
            << "the geometric dimension is not 2D or 2D" << nl
            << " the dimension is: " << nDims_
            << exit(FatalError);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::leastSquareFitParabolid::leastSquareFitParabolid
(
    labelVector geomDir,
    labelVector fitDir
)
:
    polyFitter_(velmora::paraboloid::typeName, fitDir),
    geomDir_(geomDir),
    nDims_(0)
{
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        if (geomDir_[d] == 1)
        {
            ++nDims_;
        }
    }

    checkDimensions();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::coordSystem::cartesian
Foam::leastSquareFitParabolid::makeLocalCoordSystem
(
    const point& origin,
    const vector& normal
) const
{
    checkDimensions();

    const vector nHat(normal/mag(normal));

    vector dir(Zero);
    if (nDims_ == 3)
    {
        vector candidate(1, 0, 0);
        if (mag(nHat.x()) > 0.8)
        {
            candidate = vector(0, 1, 0);
            if (mag(nHat.y()) > 0.8)
            {
                candidate = vector(0, 0, 1);
            }
        }
        dir = candidate - (nHat & candidate)*nHat;
    }
    else
    {
        for (direction d = 0; d < vector::nComponents; ++d)
        {
            if (geomDir_[d] == -1)
            {
                vector e(Zero);
                e[d] = 1;
                dir = nHat ^ e;
                break;
            }
        }
    }
    dir /= mag(dir) + 1e-300;

    return coordSystem::cartesian("planeCellCoord", origin, normal, dir);
}


Foam::tmp<Foam::pointField> Foam::leastSquareFitParabolid::localPoints
(
    const point& centre,
    const vector& normal,
    const UList<vector>& points
) const
{
    return makeLocalCoordSystem(centre, normal).localPosition
    (
        pointField(points)
    );
}


Foam::scalarField Foam::leastSquareFitParabolid::fitParaboloid
(
    const point& centre,
    const vector& normal,
    const UList<vector>& points
)
{
    const tmp<pointField> tlocal(localPoints(centre, normal, points));

    return polyFitter_.fitData(tlocal(), tlocal().component(vector::Z)());
}


Foam::scalarField Foam::leastSquareFitParabolid::fitParaboloid
(
    const point& centre,
    const vector& normal,
    const UList<vector>& points,
    const UList<scalar>& weights
)
{
    const tmp<pointField> tlocal(localPoints(centre, normal, points));

    return polyFitter_.fitData
    (
        tlocal(),
        tlocal().component(vector::Z)(),
        weights
    );
}


// ************************************************************************* //
