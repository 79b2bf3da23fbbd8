// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testMain.H"
