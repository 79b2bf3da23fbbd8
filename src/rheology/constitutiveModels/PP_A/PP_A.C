/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "PP_A.H"
#include "PomPomFunctions.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(PP_A, 0);
    addToViscoelasticModelTables(PP_A);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::PP_A::readCoeffs(const dictionary& dict)
{
    lambdaS_ = readCoeff(dict, "lambdaS", dimTime, bound::positive);
    q_ = readCoeff(dict, "q", dimless, bound::positive);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volVectorField& Foam::PP_A::g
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
            return vector(rL, -(rL*fInv(C, lambda)), 0);
        },
        rLambda(),
        lambda()
    );
    return g;
}


const Foam::volVectorField& Foam::PP_A::h() const
{
    return OldroydBh();
}


Foam::volVectorField Foam::PP_A::h(const volScalarField& alpha1) const
{
    return OldroydBh(alpha1);
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>> Foam::PP_A::tauEqn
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
    const dimensionedSymmTensor I("I", dimless, symmTensor::I);

    return stressEquation
    (
        tau,
        phi,
        U,
        rLambda()*fInv,
        one_,
        rLambda()*((etaPByLambda()*(fInv - 1))*I)
    );
}


bool Foam::PP_A::read(const dictionary& dict)
{
    viscoelasticDataModel::read(dict);
    readCoeffs(dict);
    return true;
}


// ************************************************************************* //
