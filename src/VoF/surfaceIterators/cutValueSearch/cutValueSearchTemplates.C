/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutValueSearch.H"

#include <algorithm>

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class CutAt, class SlopeAt>
Foam::label Foam::cutValueSearch::find
(
    const cutCell& cutter,
    const scalar alpha,
    const scalar tol,
    const label maxIter,
    const CutAt& cutAt,
    const SlopeAt& slopeAt,
    const bool slopes
)
{
    std::sort(levels_.begin(), levels_.end());
    if (levels_.empty())
    {
        cutAt(0);
        return cutter.cellStatus();
    }
    const scalar span = levels_.last() - levels_.first();
    const scalar narrow = 1e-14*span;

    // A lone extreme vertex: its neighbouring level lies clear of it
    const bool loneLo =
        levels_.size() > 1 && levels_[1] - levels_.first() > narrow;
    const bool loneHi =
        levels_.size() > 1
     && levels_.last() - levels_[levels_.size() - 2] > narrow;

    // Each level once: a second cut at a level gives the same fraction
    // (the points of a 2-D cell come in pairs at equal levels)
    levels_.resize
    (
        std::unique(levels_.begin(), levels_.end()) - levels_.begin()
    );
    const label nLevels = levels_.size();

    // Nearly empty or full: a cut clear of the cell
    if (alpha < tol)
    {
        cutAt(levels_.last() + span);
        return cutter.cellStatus();
    }
    if (alpha > 1 - tol)
    {
        cutAt(levels_.first() - span);
        return cutter.cellStatus();
    }

    // Bracket [aLo, aHi] of the cut value with its fractions fLo > alpha >
    // fHi (and their slopes, where known), narrowed by every cut, and the
    // best cut so far.  At a lone extreme vertex the section, and so the
    // slope, vanishes.
    scalar aLo = levels_.first();
    scalar fLo = 1;
    scalar sLo = 0;
    bool knownLo = slopes && loneLo;
    scalar aHi = levels_.last();
    scalar fHi = 0;
    scalar sHi = 0;
    bool knownHi = slopes && loneHi;
    scalar bestT = aLo;
    scalar bestError = GREAT;
    scalar lastT = aLo;

    // Cut at t; returns the fraction
    auto fraction = [&](const scalar t)
    {
        cutAt(t);
        lastT = t;
        const scalar f = cutter.VolumeOfFluid();
        if (mag(f - alpha) < bestError)
        {
            bestError = mag(f - alpha);
            bestT = t;
        }
        if (f > alpha && t > aLo)
        {
            aLo = t;
            fLo = f;
            knownLo = slopes;
            sLo = slopes ? slopeAt() : 0;
        }
        else if (f < alpha && t < aHi)
        {
            aHi = t;
            fHi = f;
            knownHi = slopes;
            sHi = slopes ? slopeAt() : 0;
        }
        return f;
    };

    // Leave the best cut in the cutter
    auto finish = [&]()
    {
        if (lastT != bestT)
        {
            cutAt(bestT);
        }
        return cutter.cellStatus();
    };

    // Bisection over the vertex levels (midpoint index rounded up)
    label lo = 0;
    label hi = nLevels - 1;
    while (hi - lo > 1)
    {
        const label k = (lo + hi + 1)/2;
        const scalar f = fraction(levels_[k]);
        if (f > alpha)
        {
            lo = k;
        }
        else if (f < alpha)
        {
            hi = k;
        }
        else
        {
            return cutter.cellStatus();
        }
    }

    if (aHi - aLo < narrow)
    {
        cutAt(aLo);
        return cutter.cellStatus();
    }
    if (mag(fLo - fHi) < tol)
    {
        cutAt(0.5*(aLo + aHi));
        return cutter.cellStatus();
    }

    // Cubic model on x = (t - a0)/delta in [0, 1]: from the values and
    // slopes at the bracket ends when both slopes are known, else through
    // the ends and two cuts inside (at the thirds, or the second halfway
    // into what the first one left)
    const scalar a0 = aLo;
    const scalar delta = aHi - aLo;
    scalar c[4];
    scalar xStart = 1.0/3.0;
    if (knownLo && knownHi)
    {
        const scalar m0 = delta*sLo;
        const scalar m1 = delta*sHi;
        c[0] = fLo;
        c[1] = m0;
        c[2] = 3*(fHi - fLo) - 2*m0 - m1;
        c[3] = 2*(fLo - fHi) + m0 + m1;
        xStart = (fLo - alpha)/(fLo - fHi);
    }
    else
    {
        scalar x[4] = {0, 1.0/3.0, 2.0/3.0, 1};
        scalar f[4] = {fLo, 0, 0, fHi};
        for (label k = 1; k < 3; ++k)
        {
            scalar t = a0 + x[k]*delta;
            if (!(t > aLo && t < aHi))
            {
                t = 0.5*(aLo + aHi);
            }
            x[k] = (t - a0)/delta;
            f[k] = fraction(t);
            if (f[k] == alpha)
            {
                return cutter.cellStatus();
            }
        }
        if (x[2] < x[1])
        {
            std::swap(x[1], x[2]);
            std::swap(f[1], f[2]);
        }
        cubicThrough(x, f, c);
        xStart = x[1];
    }

    scalar a = a0 + delta*cubicRoot
    (
        c,
        alpha,
        (aLo - a0)/delta,
        (aHi - a0)/delta,
        xStart,
        10*maxIter
    );
    a = min(max(a, aLo), aHi);
    scalar g = fraction(a) - alpha;
    if (mag(g) <= tol || maxIter <= 0)
    {
        return finish();
    }

    // Secant steps from the root and the bracket end across the target;
    // a step that would leave the bracket, or follows a step that did not
    // halve the error, bisects the bracket instead
    scalar s = (g > 0) ? aHi : aLo;
    scalar gs = ((g > 0) ? fHi : fLo) - alpha;
    bool bisect = false;
    for (label iter = 0; iter < maxIter; ++iter)
    {
        scalar q = (gs != g) ? (a*gs - s*g)/(gs - g) : aLo - 1;
        if (bisect || !(q > aLo && q < aHi))
        {
            q = 0.5*(aLo + aHi);
        }
        const scalar gq = fraction(q) - alpha;
        if (mag(gq) <= tol || aHi - aLo < narrow)
        {
            break;
        }
        bisect = mag(gq) > 0.5*min(mag(g), mag(gs));
        a = s;
        g = gs;
        s = q;
        gs = gq;
    }

    return finish();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class CutAt>
Foam::label Foam::cutValueSearch::search
(
    const cutCell& cutter,
    const scalar alpha,
    const scalar tol,
    const label maxIter,
    const CutAt& cutAt
)
{
    return find
    (
        cutter, alpha, tol, maxIter, cutAt, []() { return scalar(0); }, false
    );
}


template<class CutAt, class SlopeAt>
Foam::label Foam::cutValueSearch::search
(
    const cutCell& cutter,
    const scalar alpha,
    const scalar tol,
    const label maxIter,
    const CutAt& cutAt,
    const SlopeAt& slopeAt
)
{
    return find(cutter, alpha, tol, maxIter, cutAt, slopeAt, true);
}


// ************************************************************************* //
