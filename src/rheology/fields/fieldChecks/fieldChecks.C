/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fieldChecks.H"
#include <cmath>
#include <cstdio>
#include <cstdlib>

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

using namespace Foam;

//- Distance of a by which it lies outside [0, 1] (negative inside)
inline scalar outside(const scalar a)
{
    return max(-a, a - 1);
}

//- Clip a to [0, 1]; true when it changed
inline bool clipToUnit(scalar& a)
{
    const scalar clipped = min(max(a, scalar(0)), scalar(1));
    const bool changed = (clipped != a);
    a = clipped;
    return changed;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::string Foam::fieldChecks::shortText(const scalar x)
{
    // The fewest significant digits that read back as x
    char buf[32];
    for (int digits = 1; digits <= 17; ++digits)
    {
        std::snprintf(buf, sizeof(buf), "%.*g", digits, x);
        if (!std::isfinite(x) || std::strtod(buf, nullptr) == x)
        {
            break;
        }
    }
    return string(buf);
}


void Foam::fieldChecks::refuseNonFinite
(
    const regIOobject& fld,
    const string& value,
    const string& where
)
{
    const string bound(shortText(maxMagnitude));

    FatalIOError
    (
        "Foam::fieldChecks::requireFinite(const GeometricField&)",
        __FILE__,
        __LINE__,
        fld.objectPath(),
        -1,
        -1
    )   << "Value " << value.c_str() << " of field " << fld.name()
        << " in " << where.c_str() << " is not a finite number of magnitude"
        << " at most " << bound.c_str() << nl
        << "    Every value of a field read at start must be finite, with"
        << " each component in [-" << bound.c_str() << ", " << bound.c_str()
        << "] (so that squares and products of values stay finite)."
        << exit(FatalIOError);
}


bool Foam::fieldChecks::boundFraction(volScalarField& alpha, const scalar tol)
{
    // The value furthest outside [0, 1], internal or on a non-coupled patch
    scalar worst = -GREAT;
    label worstIndex = -1;
    label worstPatch = -1;

    const scalarField& cells = alpha.primitiveField();
    forAll(cells, celli)
    {
        if (outside(cells[celli]) > worst)
        {
            worst = outside(cells[celli]);
            worstIndex = celli;
        }
    }

    const volScalarField::Boundary& bf = alpha.boundaryField();
    forAll(bf, patchi)
    {
        if (bf[patchi].coupled())
        {
            continue;
        }
        forAll(bf[patchi], facei)
        {
            if (outside(bf[patchi][facei]) > worst)
            {
                worst = outside(bf[patchi][facei]);
                worstIndex = facei;
                worstPatch = patchi;
            }
        }
    }

    if (worst > tol)
    {
        const scalar value =
            worstPatch == -1
          ? cells[worstIndex]
          : bf[worstPatch][worstIndex];

        OStringStream where;
        where << (worstPatch == -1 ? "cell " : "face ") << worstIndex;
        if (worstPatch != -1)
        {
            where << " of patch " << bf[worstPatch].patch().name();
        }

        FatalIOError
        (
            "Foam::fieldChecks::boundFraction(volScalarField&, const scalar)",
            __FILE__,
            __LINE__,
            alpha.objectPath(),
            -1,
            -1
        )   << "Value " << shortText(value).c_str() << " of the phase"
            << " fraction " << alpha.name() << " in " << where.str().c_str()
            << " lies outside [0, 1]"
            << nl
            << "    A phase fraction read at start must lie in [0, 1]"
            << " (values outside by at most " << shortText(tol).c_str()
            << " are clipped)."
            << exit(FatalIOError);
    }

    // Every rank takes part in the reductions below
    if (!returnReduce(worst > 0, orOp<bool>()))
    {
        return false;
    }

    const scalarField& V = alpha.mesh().V();
    const scalar volume0 = gSum(V*cells);

    label nCells = 0;
    for (scalar& a : alpha.primitiveFieldRef())
    {
        nCells += clipToUnit(a);
    }

    label nFaces = 0;
    volScalarField::Boundary& bfRef = alpha.boundaryFieldRef();
    forAll(bfRef, patchi)
    {
        if (!bfRef[patchi].coupled())
        {
            for (scalar& a : bfRef[patchi])
            {
                nFaces += clipToUnit(a);
            }
        }
    }
    alpha.correctBoundaryConditions();

    const scalar volume1 = gSum(V*alpha.primitiveField());

    Info<< "Clipped " << alpha.name() << " to [0, 1] in "
        << returnReduce(nCells, sumOp<label>()) << " cells and "
        << returnReduce(nFaces, sumOp<label>()) << " boundary faces: phase"
        << " volume " << volume0 << " -> " << volume1 << " (change "
        << volume1 - volume0 << ')' << endl;

    return true;
}


void Foam::fieldChecks::checkTimeStepLimits
(
    const Time& runTime,
    const scalar maxCo,
    const scalar maxDeltaT
)
{
    const std::pair<const char*, scalar> limits[] =
        {{"maxCo", maxCo}, {"maxDeltaT", maxDeltaT}};

    for (const auto& limit : limits)
    {
        if (!(limit.second > 0))
        {
            FatalIOErrorInFunction(runTime.controlDict())
                << "Invalid " << limit.first << ' ' << limit.second << " in "
                << runTime.controlDict().name() << ": the time-step"
                << " adjustment needs " << limit.first << " > 0"
                << exit(FatalIOError);
        }
    }
}


// ************************************************************************* //
