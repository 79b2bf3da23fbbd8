// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reconstruct the interface once before the first step and write the face
// area fractions of the start time

reconstructionSchemes& interface = advector->surf();

interface.reconstruct(true);

areaFractions.calcAreaFractions(alpha1, interface);

areaFractions.alphaf().write();
