/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    Tarnwick

Description
    Transient solver for two immiscible, incompressible, isothermal fluids:
    phase 1 viscoelastic (any polymer-stress representation that supports a
    phase fraction), phase 2 generalized-Newtonian.  The phase fraction is
    advected geometrically from the reconstructed interface (or with MULES,
    as selected in fvSolution), the surface-tension and gravity forces enter
    the face flux of the pressure equation (balanced force), and the face
    area fractions of the reconstructed interface weight the face viscosity
    and the polymer stress:

        ddt(rho, U) + div(rhoPhi, U) - (grad(U) & grad(muf))
      - laplacian(muf, U) - divTau(alphaf, U)
     == -grad(p_rgh) + (fSigma + fg)*|Sf| + fvOptions(rho, U)

    Mesh motion and topology changes (adaptive refinement) remap the phase
    fraction from the reconstructed interface.  Option -overwrite updates
    the mesh once and writes it at the start time.

    The steps live in include files shared with TarnwickStaged.

\*---------------------------------------------------------------------------*/

#include "tarnwickProgram.H"

// ************************************************************************* //
