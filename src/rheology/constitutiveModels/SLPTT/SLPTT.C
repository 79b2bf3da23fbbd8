/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "SLPTT.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(SLPTT, 0);
    addToViscoelasticModelTables(SLPTT);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volVectorField& Foam::SLPTT::g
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
            return (rL*(1 + epsilon*(tr(C) - 3)))*vector(1, -1, 0);
        },
        rLambda()
    );
    return g;
}


const Foam::volVectorField& Foam::SLPTT::h() const
{
    return OldroydBh();
}


Foam::volVectorField Foam::SLPTT::h(const volScalarField& alpha1) const
{
    return OldroydBh(alpha1);
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>> Foam::SLPTT::tauEqn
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
        rLambda()
       *((epsilon_*lambdaByEtaP())*tr(tau) + one_),
        one_
    );
}


bool Foam::SLPTT::read(const dictionary& dict)
{
    viscoelasticDataModel::read(dict);
    epsilon_ = readCoeff(dict, "epsilon", dimless, bound::nonNegative);
    return true;
}


// ************************************************************************* //
