/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::fieldChecks

Description
    Checks of the fields a program reads at start, so that a faulty value in
    a field file ends the run with an input error naming the file and the
    cell instead of a floating-point exception somewhere later (curvature,
    pressure solver, eigen-decomposition):

      - requireFinite: every component of every internal and boundary value
        is a finite number of magnitude at most maxMagnitude (1e150), so
        that squares and products of two values stay finite;
      - boundFraction: a phase fraction lies in [0, 1]; values outside by
        more than a tolerance are refused, smaller excursions are clipped
        and the change of the phase volume is logged;

    and of the time-step limits of controlDict (checkTimeStepLimits).

SourceFiles
    fieldChecks.C
    fieldChecksTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef fieldChecks_H
#define fieldChecks_H

#include "volFields.H"
#include "Time.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fieldChecks
{

//- Largest magnitude of a value component read at start: its square and
//  the product of two such values stay finite
constexpr scalar maxMagnitude = 1e150;

//- Default tolerance of boundFraction
constexpr scalar fractionTol = 1e-6;


//- Fatal input error naming the file of fld and the first cell (or face)
//  whose value has a component that is not a finite number of magnitude
//  at most maxMagnitude; internal values first, then patch by patch
template<class Type, template<class> class PatchField, class GeoMesh>
void requireFinite(const GeometricField<Type, PatchField, GeoMesh>& fld);

//- Shortest text that reads back as x, whatever the precision of the
//  output streams (1e+150 rather than 9.9999999999999998e+149)
string shortText(const scalar x);

//- Fatal input error on the file of fld: the value (as text) at where
//  (e.g. "cell 4") is not finite or too large; used by requireFinite
void refuseNonFinite
(
    const regIOobject& fld,
    const string& value,
    const string& where
);

//- Bring the phase fraction alpha into [0, 1]: a value (internal or on a
//  non-coupled patch) below -tol or above 1 + tol is a fatal input error
//  naming the file and the cell or face furthest outside; values outside
//  [0, 1] by at most tol are clipped, with a log line of their number and
//  of the change of the phase volume (collective); true when a value
//  was clipped
bool boundFraction(volScalarField& alpha, const scalar tol = fractionTol);

//- Fatal input error on controlDict unless maxCo and maxDeltaT, as the
//  programs read them, are positive, whether adjustTimeStep is on or not
//  (it may be turned on while the run goes): the adjustment scales the
//  step by maxCo and caps it at maxDeltaT, and a step of zero or less ends
//  in a floating-point exception
void checkTimeStepLimits
(
    const Time& runTime,
    const scalar maxCo,
    const scalar maxDeltaT
);


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fieldChecks
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "fieldChecksTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
