// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Help note and the option of the two-phase programs

argList::addNote
(
    "Solver for two incompressible, isothermal immiscible fluids using"
    " isoAdvector phase-fraction based interface capturing.\n"
    "With optional mesh motion and mesh topology changes including adaptive"
    " re-meshing.\n"
    "The solver is derived from interFoam"
);

argList::addBoolOption
(
    "overwrite",
    "Update and overwrite the existing mesh useful for adaptive mesh"
    " refinement"
);
