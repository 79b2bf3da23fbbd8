/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutFaceImpFunc.H"
#include "cutFaceIso.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutFaceImpFunc::cutFaceImpFunc
(
    const fvMesh& mesh,
    const scalarField& f,
    const velmora::implicitFunction& func
)
:
    cutFace(mesh),
    f_(f),
    func_(func),
    weights_(16)
{
    clearStorage();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::cutFaceImpFunc::calcSubFace
(
    const label& faceI,
    const scalar& cutValue
)
{
    clearStorage();
    cutFaceIso::checkSize(mesh_, f_);

    const face& f = mesh_.faces()[faceI];
    const pointField& points = mesh_.points();

    scalar fMax = mag(cutValue);
    for (const label pointi : f)
    {
        fMax = max(fMax, mag(f_[pointi]));
    }

    label first = -1;
    const label nSubmerged = setPointStatus
    (
        f,
        [&](const label i) { return f_[f[i]] - cutValue; },
        1e-14*fMax,
        first
    );

    // Crossings by bisection, from each edge's lower-numbered point
    const UList<scalar>& s = pointStatus_;
    forAll(f, i)
    {
        const label j = f.fcIndex(i);
        scalar w = 1e15;
        if ((s[i] < 0 && s[j] > 0) || (s[i] > 0 && s[j] < 0))
        {
            w = (f[i] < f[j])
                ? bisection(points[f[i]], points[f[j]])
                : bisection(points[f[j]], points[f[i]]);
        }
        weights_.append(w);
    }

    return classify
    (
        f,
        points,
        nSubmerged,
        first,
        mesh_.faceCentres()[faceI],
        mesh_.faceAreas()[faceI],
        false,
        &weights_
    );
}


Foam::scalar Foam::cutFaceImpFunc::bisection(point p0, point p1) const
{
    scalar f0 = func_.value(p0);
    const scalar f1 = func_.value(p1);
    if (f0*f1 >= 0)
    {
        return 1e15;
    }

    const point q0 = p0;
    const scalar length = mag(p1 - q0);
    const scalar valueTol = 1e-12*mag(f1 - f0);
    point m = p0;
    while (mag(p1 - p0) >= 1e-12*length)
    {
        m = 0.5*(p0 + p1);
        const scalar fm = func_.value(m);
        if (mag(fm) <= valueTol)
        {
            break;
        }
        if (f0*fm < 0)
        {
            p1 = m;
        }
        else
        {
            p0 = m;
            f0 = fm;
        }
    }
    return mag(m - q0)/length;
}


void Foam::cutFaceImpFunc::clearStorage()
{
    cutFace::clearStorage();
    weights_.clear();
}


// ************************************************************************* //
