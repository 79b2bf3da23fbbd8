/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The implicit coupling matrices of correctedRepresentation.

    With Gamma_n = 0.995 (Sf & Gamma) & n, Gamma_t = Gamma & Sf - Gamma_n n
    and D = 2 (Gamma_n + |Gamma_t|) (divided by rho in the kinematic form):
    - implicit part: the uncorrected face diffusion of U with coefficient D
      and the non-orthogonal delta coefficients, written directly into the
      matrix;
    - its explicit counterpart div(B) on the current U, with
      B = (D c) & sGrad(U) on internal and coupled faces (c the correction
      vectors, sGrad the interpolated cell gradient of U) and
      B = -D snGrad(U) on the other patches; handed to the matrix as its
      face-flux correction when U is flux-required.

    Applied to the velocity they were built on, the two parts differ only by
    the compact face gradient (U_N - U_P) delta against the interpolated
    cell gradient: nothing for a velocity that is linear over the stencil, a
    second-order difference otherwise.  The matrix therefore couples the
    momentum and stress iterations and moves a converged solution by that
    difference at most.  Both forms have these two parts and nothing else;
    the kinematic one is the dynamic one divided by rho.  Explicit terms
    such as grad(U)^T & div(Gamma & Sf), div(Sf & ((sGrad^T + sGrad) &
    Gamma)) or reconstruct(Gamma & Sf) & laplacian(U) do not vanish at a
    converged, non-uniform velocity: they would act as an extra stress and
    move the converged flow (in the steady channel flows of the conformation
    representations by 20 to 50 % of the centreline velocity, on every
    mesh), so none is added.

\*---------------------------------------------------------------------------*/

#include "correctedRepresentation.H"
#include "fvc.H"
#include "fvm.H"

// Products of fields are formed from named fields: OpenFOAM reuses the
// storage of a temporary operand of the result's type, which corrupts
// inner products computed in place.

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::tmp<Foam::fvVectorMatrix> Foam::correctedRepresentation::couplingMatrix
(
    volVectorField& U,
    const bool kinematic
) const
{
    const fvMesh& mesh = U.mesh();

    makeSfGammaSn();
    makeSf();

    if (mesh.changing() || !correctionVectorsPtr_.valid())
    {
        correctionVectorsPtr_.clear();
        Info<< "Updating correction vectors" << endl;
        makeCorrectionVectorsD();
    }

    const dimensionedScalar& rho = law().rho();
    const dimensionedScalar rhoScale
    (
        kinematic ? rho : dimensionedScalar("1", dimless, 1)
    );

    const surfaceScalarField& delta = mesh.nonOrthDeltaCoeffs();
    const surfaceVectorField& SfGamma = SfGammaPtr_();
    const surfaceScalarField& Gn = SfGammaSnPtr_();
    const surfaceVectorField Gt(SfGamma - Gn*(mesh.Sf()/mesh.magSf()));
    const surfaceScalarField D(2*(Gn + mag(Gt))/rhoScale);

    tmp<fvVectorMatrix> tM
    (
        new fvVectorMatrix(U, delta.dimensions()*D.dimensions()*U.dimensions())
    );
    fvVectorMatrix& M = tM.ref();

    // Implicit part: uncorrected diffusion with coefficient D
    M.upper() = D.primitiveField()*delta.primitiveField();
    M.negSumDiag();

    forAll(U.boundaryField(), patchi)
    {
        const fvPatchVectorField& pU = U.boundaryField()[patchi];
        const fvsPatchScalarField& pD = D.boundaryField()[patchi];

        if (pU.coupled())
        {
            const fvsPatchScalarField& pDelta = delta.boundaryField()[patchi];
            M.internalCoeffs()[patchi] = pD*pU.gradientInternalCoeffs(pDelta);
            M.boundaryCoeffs()[patchi] =
               -pD*pU.gradientBoundaryCoeffs(pDelta);
        }
        else
        {
            M.internalCoeffs()[patchi] = pD*pU.gradientInternalCoeffs();
            M.boundaryCoeffs()[patchi] = -pD*pU.gradientBoundaryCoeffs();
        }
    }

    // Its explicit counterpart on the current velocity
    const word gradName("divGradCorr(" + U.name() + ')');
    const volTensorField gradU(fvc::grad(U, gradName));

    surfaceTensorField sGrad
    (
        IOobject
        (
            "sGrad(" + U.name() + ')',
            tau_.time().timeName(),
            tau_.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        mesh,
        dimensionedTensor("0", U.dimensions()/dimLength, Zero)
    );
    sGrad = fvc::interpolate(gradU, "interpolate(" + sGrad.name() + ')');

    const surfaceVectorField Dc(D*correctionVectorsPtr_());
    surfaceVectorField B(Dc & sGrad);

    // On the patches that are not coupled the implicit part is the
    // patch's own face gradient: the counterpart takes the same, so that
    // the two cancel once U has converged
    forAll(B.boundaryField(), patchi)
    {
        const fvPatchVectorField& pU = U.boundaryField()[patchi];
        if (!pU.coupled())
        {
            B.boundaryFieldRef()[patchi] =
               -D.boundaryField()[patchi]*pU.snGrad();
        }
    }
    M += fvc::div(B);

    if (mesh.fluxRequired(U.name()))
    {
        M.faceFluxCorrectionPtr() = new surfaceVectorField(B);
    }

    SfGammaPtr_.clear();
    SfGammaSnPtr_.clear();

    return tM;
}


// ************************************************************************* //
