// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Face area fractions of the interface as last reconstructed, handed to the
// mixture for its face viscosity; then the polymer stress of phase 1

areaFractions.calcAreaFractions(alpha1, interface);

mixture.correctAlpha1f(areaFractions.alphaf());

mixture.correctPolymer(false);
