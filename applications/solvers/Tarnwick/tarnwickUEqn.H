// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Momentum matrix: mixture viscosity on the faces (weighted by the area
// fractions) and the polymer stress of phase 1.  The momentum predictor
// takes the surface-tension and gravity forces as face forces, in the same
// form as the pressure equation (balanced force).

MRF.correctBoundaryVelocity(U);

const volVectorField gradMuf(fvc::grad(mixture.muf()));

fvVectorMatrix UEqn
(
    fvm::ddt(rho, U)
  + fvm::div(rhoPhi, U)
  + MRF.DDt(rho, U)
  - (fvc::grad(U) & gradMuf)
  - fvm::laplacian(mixture.muf(), U)
  - mixture.divTau(areaFractions.alphaf(), U)
 ==
    fvOptions(rho, U)
);

UEqn.relax();

fvOptions.constrain(UEqn);

if (pimple.momentumPredictor())
{
    solve
    (
        UEqn
     ==
        fvc::reconstruct
        (
            (
                forces.surfaceTensionForce()
              + forces.accelerationForce()
              - fvc::snGrad(p_rgh)
            )*mesh.magSf()
        )
    );

    fvOptions.correct(U);
}
