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
    - its explicit counterpart div((D c) & sGrad(U)), c the correction
      vectors and sGrad the interpolated cell gradient of U, handed to the
      matrix as its face-flux correction when U is flux-required;
    - kinematic form only, explicit coupling terms:
        - 2 grad(U)^T & div(Gamma & Sf)/rho
        + div(Sf & ((sGrad^T + sGrad) & Gamma/rho))
        + reconstruct(Gamma & Sf) & laplacian(U)/rho.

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
    const surfaceVectorField B(Dc & sGrad);
    M += fvc::div(B);

    if (kinematic)
    {
        const volVectorField dG(fvc::div(SfGamma));

        volTensorField gradCorr
        (
            IOobject
            (
                "gradCorr(" + U.name() + ')',
                tau_.time().timeName(),
                tau_.mesh(),
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            gradU.T()
        );

        const volVectorField dGByRho(dG/rho);
        const volTensorField gradUByRho(gradCorr.T()/rho);
        M -= gradCorr & dGByRho;
        M -= dG & gradUByRho;

        const surfaceTensorField twoD(sGrad.T() + sGrad);
        const surfaceSymmTensorField GammaByRho(corrGammaPtr_()/rho);
        const surfaceTensorField twoDGamma(twoD & GammaByRho);
        const surfaceVectorField F1(mesh.Sf() & twoDGamma);

        const surfaceScalarField gOne
        (
            IOobject
            (
                "gOne",
                U.instance(),
                U.db(),
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensionedScalar("1", dimless, 1)
        );
        const volVectorField lapUByRho(fvc::laplacian(gOne, U)/rho);
        const volTensorField Gamma(fvc::reconstruct(SfGamma));

        M += fvc::div(F1) + (Gamma & lapUByRho);
    }

    if (mesh.fluxRequired(U.name()))
    {
        M.faceFluxCorrectionPtr() = new surfaceVectorField(B);
    }

    SfGammaPtr_.clear();
    SfGammaSnPtr_.clear();

    return tM;
}


// ************************************************************************* //
