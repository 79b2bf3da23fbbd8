/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    TarnwickStaged

Description
    Tarnwick with a staged start-up: in each of the first maxSubcycles time
    steps of a run, the momentum and pressure solution of every outer
    iteration runs as nTimeSubcycles time sub-steps (both keys in the
    PIMPLE dictionary), while the interface, density, surface forces,
    polymer stress and turbulence are updated once per outer iteration with
    the full time step.  Every sub-stepped outer iteration starts from the
    old-time density, velocity and flux of the beginning of the time step;
    with a second-order time scheme (backward) its first sub-step also
    starts from the old-old levels that n steps of the sub-step length would
    have (stagedOldOldTime).

    Without the two keys the program runs exactly as Tarnwick, whose step
    files it shares.

\*---------------------------------------------------------------------------*/

#define tarnwickExtraStartup "stagedStartup.H"
#define tarnwickMomentumPressureStep "stagedMomentumPressure.H"

#include "stagedOldOldTime.H"
#include "tarnwickProgram.H"

// ************************************************************************* //
