/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "PP_B.H"
#include "PomPomFunctions.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(PP_B, 0);
    addToViscoelasticModelTables(PP_B);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::PP_B::readCoeffs(const dictionary& dict)
{
    lambdaS_ = readCoeff(dict, "lambdaS", dimTime, bound::positive);
    q_ = readCoeff(dict, "q", dimless, bound::positive);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volVectorField& Foam::PP_B::g
(
    const volTensorField& eigenVectors,
    const volSymmTensorField& eigenValues
) const
{
    const PomPom::relaxationFunction fInv(lambdaS_, q_);

    volVectorField& g = gField();
    setFromConformation
    (
        g,
        eigenVectors,
        eigenValues,
        [&fInv](const symmTensor& C, const scalar rL, const scalar lambda)
        {
            const scalar F = rL*fInv(C, lambda);
            return vector(F, -F, 0);
        },
        rLambda(),
        lambda()
    );
    return g;
}


const Foam::volVectorField& Foam::PP_B::h() const
{
    return OldroydBh();
}


Foam::volVectorField Foam::PP_B::h(const volScalarField& alpha1) const
{
    return OldroydBh(alpha1);
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>> Foam::PP_B::tauEqn
(
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volVectorField& U
)
{
    const volScalarField fInv
    (
        PomPom::stressRelaxation
        (
            tau,
            lambda(),
            lambdaByEtaP(),
            lambdaS_,
            q_,
            dimensionedScalar(dimless, Zero)
        )
    );

    // (1/f)(I - C)/lambda relaxes tau = (etaP/lambda)(C - I) as
    // -(1/f) tau/lambda: no isotropic term
    return stressEquation(tau, phi, U, rLambda()*fInv, one_);
}


bool Foam::PP_B::read(const dictionary& dict)
{
    viscoelasticDataModel::read(dict);
    readCoeffs(dict);
    return true;
}


// ************************************************************************* //
