// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Momentum matrix and the pressure correctors of one outer iteration (or
// of one time sub-step of it)

{
    #include "tarnwickUEqn.H"

    while (pimple.correct())
    {
        #include "tarnwickPEqn.H"
    }
}
