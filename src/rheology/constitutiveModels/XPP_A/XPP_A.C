/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "XPP_A.H"
#include "PomPomFunctions.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(XPP_A, 0);
    addToViscoelasticModelTables(XPP_A);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::XPP_A::readCoeffs(const dictionary& dict)
{
    lambdaS_ = readCoeff(dict, "lambdaS", dimTime, bound::positive);
    q_ = readCoeff(dict, "q", dimless, bound::positive);
    alpha_ = readCoeff(dict, "alpha", dimless);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volVectorField& Foam::XPP_A::g
(
    const volTensorField& eigenVectors,
    const volSymmTensorField& eigenValues
) const
{
    const scalar alpha = alpha_.value();
    const PomPom::relaxationFunction fInv(lambdaS_, q_, alpha);

    volVectorField& g = gField();
    setFromConformation
    (
        g,
        eigenVectors,
        eigenValues,
        [&fInv, alpha]
        (const symmTensor& C, const scalar rL, const scalar lambda)
        {
            return vector
            (
                rL*(1 - alpha),
                rL*(2*alpha - fInv(C, lambda)),
                rL*(-alpha)
            );
        },
        rLambda(),
        lambda()
    );
    return g;
}


const Foam::volVectorField& Foam::XPP_A::h() const
{
    return OldroydBh();
}


Foam::volVectorField Foam::XPP_A::h(const volScalarField& alpha1) const
{
    return OldroydBh(alpha1);
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>> Foam::XPP_A::tauEqn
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
            alpha_
        )
    );
    const dimensionedSymmTensor I("I", dimless, symmTensor::I);

    return stressEquation
    (
        tau,
        phi,
        U,
        rLambda()*fInv,
        one_,
        rLambda()
       *(
            (alpha_*lambdaByEtaP())*symm(tau & tau)
          + (etaPByLambda()*(fInv - 1))*I
        )
    );
}


bool Foam::XPP_A::read(const dictionary& dict)
{
    viscoelasticDataModel::read(dict);
    readCoeffs(dict);
    return true;
}


// ************************************************************************* //
