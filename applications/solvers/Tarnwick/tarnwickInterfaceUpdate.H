// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// First half of an outer iteration: the mesh (in the first outer iteration,
// or in every one with moveMeshOuterCorrectors), then the phase fraction
// and its dependants (in the first and in every non-final outer iteration).
// With -overwrite only the mesh is updated.

if (pimple.firstIter() || moveMeshOuterCorrectors)
{
    #include "tarnwickMoveMesh.H"
}

if (!overwrite && (pimple.firstIter() || !pimple.finalIter()))
{
    #include "tarnwickAlphaAdvance.H"
}
