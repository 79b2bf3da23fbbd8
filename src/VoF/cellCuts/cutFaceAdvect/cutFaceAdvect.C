/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutFaceAdvect.H"
#include "OFstream.H"
#include "OSspecific.H"

#include <algorithm>

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

//- Relative zero band of point values and of lengths (1e-14 for a unit
//  face), and the relative distance a plane must move in a step
const Foam::scalar lengthTol = 1e-14;
const Foam::scalar moveTol = 1e-12;

} // End anonymous namespace


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::label Foam::cutFaceAdvect::nShifts(const UList<scalar>& times)
{
    const label n = times.size();
    label shifts = 0;
    for (label i = 0; i < n; ++i)
    {
        const label j = times.fcIndex(i);
        const label k = times.fcIndex(j);
        shifts += ((times[j] - times[i] < 0) != (times[k] - times[j] < 0));
    }
    return shifts;
}


void Foam::cutFaceAdvect::setTimeTol(const scalar magSf, const scalar Un0)
{
    if (mag(Un0) > 0)
    {
        timeTol_ = lengthTol*sqrt(magSf)/mag(Un0);
    }
}


template<class AreaAt, class CutAt>
Foam::scalar Foam::cutFaceAdvect::integrateArea
(
    const UList<scalar>& times,
    const scalar dt,
    const scalar magSf,
    const scalar Un0,
    const AreaAt& areaAt,
    const CutAt& cutAt
)
{
    const scalar s = (Un0 >= 0) ? 1 : -1;
    const scalar pos0 = (Un0 >= 0) ? 1 : 0;
    const label n = times.size();

    order_.setSize(n);
    forAll(order_, i)
    {
        order_[i] = i;
    }
    std::stable_sort
    (
        order_.begin(),
        order_.end(),
        [&](const label i, const label j) { return times[i] < times[j]; }
    );
    const scalar first = times[order_.first()];
    const scalar last = times[order_.last()];

    if (last <= 0)
    {
        return magSf*dt*pos0;
    }
    if (first >= dt)
    {
        return magSf*dt*(1 - pos0);
    }

    scalar time = 0;
    scalar A = 0;
    scalar I = 0;
    if (first > 0)
    {
        time = first;
        A = magSf*(1 - pos0);
        I = A*first;
    }
    else
    {
        A = areaAt(0);
    }

    // Between consecutive vertex times the crossing line keeps its edges
    // and the area is quadratic.  Vertex times closer than tSmall form a
    // cluster, crossed by the trapezoidal rule on the areas at its ends.
    // Crossing lines are made only when an interval needs them.
    const scalar tSmall = max(1e-6*dt, timeTol_);
    bool haveLine = false;
    scalar alpha = 0;
    scalar beta = 0;
    auto sweep = [&](const scalar tau)
    {
        if (!haveLine)
        {
            line0_.clear();
            cutAt(time, line0_);
        }
        line1_.clear();
        cutAt(tau, line1_);
        quadAreaCoeffs(line0_, line1_, alpha, beta);
        I += (tau - time)*(A + s*(alpha/3 + beta/2));
        A += s*(alpha + beta);
        line0_.swap(line1_);
        haveLine = true;
        time = tau;
    };

    label k = 0;
    while (k < n && times[order_[k]] <= time)
    {
        ++k;
    }
    while (true)
    {
        scalar clusterEnd = time;
        while
        (
            k < n
         && times[order_[k]] <= clusterEnd + tSmall
         && times[order_[k]] <= dt
        )
        {
            clusterEnd = times[order_[k++]];
        }
        if (clusterEnd > time)
        {
            const scalar AEnd = areaAt(clusterEnd);
            I += (clusterEnd - time)*0.5*(A + AEnd);
            A = AEnd;
            time = clusterEnd;
            haveLine = false;
        }
        if (k == n || times[order_[k]] > dt)
        {
            break;
        }
        sweep(times[order_[k++]]);
    }

    if (last > dt)
    {
        sweep(dt);
    }
    else
    {
        I += magSf*(dt - last)*pos0;
    }
    return I;
}


template<class PointAt>
void Foam::cutFaceAdvect::appendCrossings
(
    const label n,
    const PointAt& pointAt,
    const UList<scalar>& f,
    const scalar f0,
    DynamicList<point>& cutPoints
) const
{
    auto snapped = [&](const label i)
    {
        return (mag(f[i] - f0) < timeTol_) ? f0 : f[i];
    };

    scalar f1 = snapped(0);
    for (label i = 0; i < n; ++i)
    {
        const label i2 = (i + 1 == n) ? 0 : i + 1;
        const scalar f2 = snapped(i2);
        const point& p1 = pointAt(i);
        if (f1 == f0)
        {
            cutPoints.append(p1);
        }
        else if ((f1 < f0 && f0 < f2) || (f1 > f0 && f0 > f2))
        {
            cutPoints.append(p1 + ((f0 - f1)/(f2 - f1))*(pointAt(i2) - p1));
        }
        f1 = f2;
    }

    if (cutPoints.size() > 2)
    {
        pointField pts(n);
        scalarField df(n);
        forAll(pts, i)
        {
            pts[i] = pointAt(i);
            df[i] = f[i] - f0;
        }
        WarningInFunction
            << "cutPoints = " << cutPoints << " for pts = " << pts
            << ", f - f0 = " << df << " and f0 = " << f0 << endl;
    }
}


Foam::scalar Foam::cutFaceAdvect::fanFaceFlux
(
    const label facei,
    const point& apex,
    const scalar apexTime,
    const UList<scalar>& times,
    const scalar Un0,
    const scalar dt,
    const scalar phi,
    const scalar magSf
)
{
    // Own copy: the explicit cuts of the triangles clear the stored times
    faceTimes_ = times;

    const face& f = mesh_.faces()[facei];
    const pointField& points = mesh_.points();
    const vector& Sf = mesh_.faceAreas()[facei];

    scalar dVf = 0;
    forAll(f, j)
    {
        const point& p0 = points[f[j]];
        const point& p1 = points[f[f.fcIndex(j)]];
        const vector triArea = 0.5*((p0 - apex)^(p1 - apex));
        const scalar magTri = mag(triArea);
        if (magTri < VSMALL)
        {
            continue;
        }
        triPoints_[0] = apex;
        triPoints_[1] = p0;
        triPoints_[2] = p1;
        triTimes_[0] = apexTime;
        triTimes_[1] = faceTimes_[j];
        triTimes_[2] = faceTimes_[f.fcIndex(j)];

        // The face's flux per projected area, on the triangle's projection
        const scalar cosine = (triArea & Sf)/(magTri*mag(Sf));
        dVf += cosine*(phi/magSf)
           *timeIntegratedArea(triPoints_, triTimes_, dt, magTri, Un0);
    }
    return dVf;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutFaceAdvect::cutFaceAdvect
(
    const fvMesh& mesh,
    const volScalarField& alpha1
)
:
    cutFace(mesh),
    alpha1_(alpha1),
    weights_(16),
    pTimes_(16),
    timeTol_(lengthTol),
    line0_(16),
    line1_(16),
    order_(16),
    faceTimes_(16),
    negTimes_(16),
    triPoints_(3, Zero),
    triTimes_(3, Zero),
    localFace_(identity(3))
{
    clearStorage();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::cutFaceAdvect::calcSubFace
(
    const label facei,
    const vector& normal,
    const point& base
)
{
    clearStorage();
    return cutByPlane
    (
        facei,
        normal,
        base,
        lengthTol*mag(normal)*sqrt(mag(mesh_.faceAreas()[facei]))
    );
}


Foam::label Foam::cutFaceAdvect::calcSubFace
(
    const label facei,
    const label sign,
    const scalar cutValue
)
{
    // A fresh cut; the vertex times stay
    cutFace::clearStorage();
    return cutMeshFace
    (
        facei,
        [&](const label i) { return sign*pTimes_[i] - cutValue; },
        timeTol_,
        false
    );
}


Foam::label Foam::cutFaceAdvect::calcSubFace
(
    const face& f,
    const UList<point>& points,
    const UList<scalar>& values,
    const scalar cutValue
)
{
    clearStorage();

    label first = -1;
    const label nSubmerged = setPointStatus
    (
        f,
        [&](const label i) { return values[f[i]] - cutValue; },
        timeTol_,
        first
    );
    return classify
    (
        f,
        points,
        nSubmerged,
        first,
        f.centre(points),
        f.areaNormal(points),
        false
    );
}


void Foam::cutFaceAdvect::cutPoints
(
    const label facei,
    const scalar cutValue,
    DynamicList<point>& cutPoints
)
{
    const face& f = mesh_.faces()[facei];
    const pointField& points = mesh_.points();
    appendCrossings
    (
        f.size(),
        [&](const label i) -> const point& { return points[f[i]]; },
        pTimes_,
        cutValue,
        cutPoints
    );
}


void Foam::cutFaceAdvect::cutPoints
(
    const UList<point>& pts,
    const UList<scalar>& f,
    const scalar f0,
    DynamicList<point>& cutPoints
)
{
    appendCrossings
    (
        pts.size(),
        [&](const label i) -> const point& { return pts[i]; },
        f,
        f0,
        cutPoints
    );
}


void Foam::cutFaceAdvect::quadAreaCoeffs
(
    const DynamicList<point>& pf0,
    const DynamicList<point>& pf1,
    scalar& alpha,
    scalar& beta
) const
{
    alpha = 0;
    beta = 0;

    if (pf0.empty() || pf1.empty())
    {
        WarningInFunction
            << "Vertex face was cut at " << pf0 << " and at " << pf1 << endl;
        return;
    }

    point A(pf0[0]);
    point B(pf0[0]);
    point C(pf1[0]);
    point D(pf1[0]);
    if (pf0.size() == 2)
    {
        B = pf0[1];
    }
    else if (pf0.size() > 2)
    {
        WarningInFunction
            << "Vertex face was cut at pf0 = " << pf0 << endl;
    }
    if (pf1.size() == 2)
    {
        D = pf1[1];
    }
    else if (pf1.size() > 2)
    {
        WarningInFunction
            << "Vertex face was cut at pf1 = " << pf1 << endl;
    }

    // Go round the quadrilateral ABCD
    if (((B - A) & (D - C)) > 0)
    {
        std::swap(C, D);
    }

    // Degenerate when no side or height reaches 1e-14 of its size
    const scalar tol = lengthTol*max
    (
        max(mag(B - A), mag(D - C)),
        max(mag(C - A), mag(D - A))
    );

    const scalar Bx = mag(B - A);
    vector xhat;
    if (Bx > tol)
    {
        xhat = (B - A)/Bx;
    }
    else if (mag(C - D) > tol)
    {
        xhat = (C - D)/mag(C - D);
    }
    else
    {
        return;
    }

    vector yhat = (D - A);
    yhat -= ((yhat & xhat)*xhat);
    if (mag(yhat) <= tol)
    {
        return;
    }
    yhat /= mag(yhat);

    const scalar Cx = (C - A) & xhat;
    const scalar Cy = mag((C - A) & yhat);
    const scalar Dx = (D - A) & xhat;
    const scalar Dy = mag((D - A) & yhat);

    alpha = 0.5*((Cx - Bx)*Dy - Dx*Cy);
    beta = 0.5*Bx*(Dy + Cy);
}


Foam::scalar Foam::cutFaceAdvect::timeIntegratedArea
(
    const label facei,
    const scalar dt,
    const scalar magSf,
    const scalar Un0
)
{
    setTimeTol(magSf, Un0);
    const label sign = (Un0 >= 0) ? 1 : -1;
    return integrateArea
    (
        pTimes_,
        dt,
        magSf,
        Un0,
        [&](const scalar t)
        {
            // Submerged where sign*(t - t_i) > 0
            calcSubFace(facei, -sign, -sign*t);
            return mag(subFaceArea_);
        },
        [&](const scalar t, DynamicList<point>& line)
        {
            cutPoints(facei, t, line);
        }
    );
}


Foam::scalar Foam::cutFaceAdvect::timeIntegratedArea
(
    const pointField& fPts,
    const scalarField& pTimes,
    const scalar dt,
    const scalar magSf,
    const scalar Un0
)
{
    setTimeTol(magSf, Un0);
    if (localFace_.size() != fPts.size())
    {
        localFace_ = face(identity(fPts.size()));
    }
    const scalar sign = (Un0 >= 0) ? 1 : -1;
    return integrateArea
    (
        pTimes,
        dt,
        magSf,
        Un0,
        [&](const scalar t)
        {
            // Submerged where sign*(t - t_i) > 0
            negTimes_.setSize(pTimes.size());
            forAll(pTimes, i)
            {
                negTimes_[i] = -sign*pTimes[i];
            }
            calcSubFace(localFace_, fPts, negTimes_, -sign*t);
            return mag(subFaceArea_);
        },
        [&](const scalar t, DynamicList<point>& line)
        {
            cutPoints(fPts, pTimes, t, line);
        }
    );
}


Foam::scalar Foam::cutFaceAdvect::timeIntegratedFaceFlux
(
    const label facei,
    const vector& x0,
    const vector& n0,
    const scalar Un0,
    const scalar dt,
    const scalar phi,
    const scalar magSf
)
{
    clearStorage();

    const face& f = mesh_.faces()[facei];
    const pointField& points = mesh_.points();

    if (mag(Un0)*dt > moveTol*sqrt(magSf))
    {
        setTimeTol(magSf, Un0);
        for (const label pointi : f)
        {
            scalar t = ((points[pointi] - x0) & n0)/Un0;
            if (mag(t) < timeTol_)
            {
                t = 0;
            }
            pTimes_.append(t);
        }

        const vector& Sf = mesh_.faceAreas()[facei];
        if (nShifts(pTimes_) <= 2 && !warped(f, points, Sf))
        {
            return (phi/magSf)*timeIntegratedArea(facei, dt, magSf, Un0);
        }

        const point apex =
            fanApex(f, points, mesh_.faceCentres()[facei], Sf);
        const scalar apexTime = ((apex - x0) & n0)/Un0;
        return fanFaceFlux(facei, apex, apexTime, pTimes_, Un0, dt, phi, magSf);
    }

    // The interface does not move: its submerged fraction at the start
    calcSubFace(facei, -n0, x0);
    const scalar alphaf = mag(subFaceArea_)/magSf;
    if (cutFace::debug)
    {
        WarningInFunction
            << "Un0 is almost zero (" << Un0
            << ") - calculating dVf on face " << facei
            << " using subFaceFraction giving alphaf = " << alphaf << endl;
    }
    return phi*dt*alphaf;
}


Foam::scalar Foam::cutFaceAdvect::timeIntegratedFaceFlux
(
    const label facei,
    const scalarField& times,
    const scalar Un0,
    const scalar dt,
    const scalar phi,
    const scalar magSf
)
{
    clearStorage();
    pTimes_.append(times);
    setTimeTol(magSf, Un0);

    if (nShifts(pTimes_) <= 2)
    {
        return (phi/magSf)*timeIntegratedArea(facei, dt, magSf, Un0);
    }

    // Not simple: the fan about the face's apex, where linear times take
    // their mean
    const point apex = fanApex
    (
        mesh_.faces()[facei],
        mesh_.points(),
        mesh_.faceCentres()[facei],
        mesh_.faceAreas()[facei]
    );
    return fanFaceFlux
    (
        facei, apex, average(times), pTimes_, Un0, dt, phi, magSf
    );
}


void Foam::cutFaceAdvect::isoFacesToFile
(
    const DynamicList<List<point>>& faces,
    const word& fileName,
    const word& fileDir
) const
{
    if (!isDir(fileDir))
    {
        mkDir(fileDir);
    }

    const Foam::fileName file(fileDir/fileName + ".vtk");
    const Foam::fileName partial(file + ".tmp");
    Info<< "Writing file: " << file << endl;

    label nPoints = 0;
    for (const List<point>& f : faces)
    {
        nPoints += f.size();
    }

    {
        OFstream os(partial);
        if (!os.good())
        {
            FatalErrorInFunction
                << "Cannot open " << partial << " for writing"
                << exit(FatalError);
        }

        os  << "# vtk DataFile Version 2.0" << nl
            << fileName << nl
            << "ASCII" << nl
            << "DATASET POLYDATA" << nl
            << "POINTS " << nPoints << " float" << nl;
        for (const List<point>& f : faces)
        {
            for (const point& p : f)
            {
                os  << p.x() << ' ' << p.y() << ' ' << p.z() << nl;
            }
        }

        os  << "POLYGONS " << faces.size() << ' ' << nPoints + faces.size()
            << nl;
        label pointi = 0;
        for (const List<point>& f : faces)
        {
            os  << f.size();
            for (label i = 0; i < f.size(); ++i)
            {
                os  << ' ' << pointi++;
            }
            os  << nl;
        }

        if (!os.good())
        {
            FatalErrorInFunction
                << "Failed writing " << partial
                << exit(FatalError);
        }
    }

    if (!mv(partial, file))
    {
        FatalErrorInFunction
            << "Cannot rename " << partial << " to " << file
            << exit(FatalError);
    }
}


void Foam::cutFaceAdvect::clearStorage()
{
    cutFace::clearStorage();
    weights_.clear();
    pTimes_.clear();
}


// ************************************************************************* //
