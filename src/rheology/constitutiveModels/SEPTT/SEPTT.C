/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "SEPTT.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(SEPTT, 0);
    addToViscoelasticModelTables(SEPTT);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volVectorField& Foam::SEPTT::g
(
    const volTensorField& eigenVectors,
    const volSymmTensorField& eigenValues
) const
{
    const scalar epsilon = epsilon_.value();

    volVectorField& g = gField();
    setFromConformation
    (
        g,
        eigenVectors,
        eigenValues,
        [epsilon](const symmTensor& C, const scalar rL)
        {
            return (rL*exp(epsilon*(tr(C) - 3)))*vector(1, -1, 0);
        },
        rLambda()
    );
    return g;
}


const Foam::volVectorField& Foam::SEPTT::h() const
{
    return OldroydBh();
}


Foam::volVectorField Foam::SEPTT::h(const volScalarField& alpha1) const
{
    return OldroydBh(alpha1);
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>> Foam::SEPTT::tauEqn
(
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volVectorField& U
)
{
    return stressEquation
    (
        tau,
        phi,
        U,
        rLambda()*exp((epsilon_*lambdaByEtaP())*tr(tau)),
        one_
    );
}


bool Foam::SEPTT::read(const dictionary& dict)
{
    viscoelasticDataModel::read(dict);
    epsilon_ = readCoeff(dict, "epsilon", dimless, bound::nonNegative);
    return true;
}


// ************************************************************************* //
