// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The time-step limits maxCo and maxDeltaT of controlDict, as just read,
// must be positive.

fieldChecks::checkTimeStepLimits(runTime, maxCo, maxDeltaT);
