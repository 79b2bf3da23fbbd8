// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Bring the old-time levels up to the current time index, then set them
// back to those of the beginning of the time step

rho.oldTime() == rhoStepStart();
U.oldTime() == UStepStart();
phi.oldTime() == phiStepStart();
if (Uf.valid() && UfStepStart.valid())
{
    Uf().oldTime() == UfStepStart();
}
