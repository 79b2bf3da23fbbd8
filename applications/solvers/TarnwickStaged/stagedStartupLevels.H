// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Start-up of TarnwickStaged: the window of staged steps with the kept
// old-time levels (stagedStartup.H), and the old-old levels of the
// velocity, flux and face velocity for the first sub-step of each
// sub-stepped outer iteration (second-order time schemes)

#include "stagedStartup.H"

stagedOldOldTime<volVectorField> UOldOld;
stagedOldOldTime<surfaceScalarField> phiOldOld;
stagedOldOldTime<surfaceVectorField> UfOldOld;
