// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Momentum equation; the fluid stress (solvent and polymer, per unit
// density) comes from the rheology

MRF.correctBoundaryVelocity(U);

tmp<fvVectorMatrix> tUEqn
(
    fvm::ddt(U)
  + fvm::div(phi, U)
  + MRF.DDt(U)
  - rheology.divTau(U)
 ==
    fvOptions(U)
);
fvVectorMatrix& UEqn = tUEqn.ref();

UEqn.relax();

fvOptions.constrain(UEqn);

if (pimple.momentumPredictor())
{
    solve(UEqn == -fvc::grad(p));

    fvOptions.correct(U);
}
