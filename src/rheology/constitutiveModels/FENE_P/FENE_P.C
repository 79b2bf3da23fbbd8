/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "FENE_P.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(FENE_P, 0);
    addToViscoelasticModelTables(FENE_P);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::FENE_P::readCoeffs(const dictionary& dict)
{
    // b <= 1 puts the pole of f at or below the rest state tr(C) = 3
    b_ = readCoeff(dict, "b", dimless, bound::aboveOne);
    eq_ = dimensionedScalar("eq", dimless, b_.value()/(b_.value() - 1));
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volVectorField& Foam::FENE_P::g
(
    const volTensorField& eigenVectors,
    const volSymmTensorField& eigenValues
) const
{
    const scalar b = b_.value();
    const scalar eq = eq_.value();

    volVectorField& g = gField();
    setFromConformation
    (
        g,
        eigenVectors,
        eigenValues,
        [b, eq](const symmTensor& C, const scalar rL)
        {
            return rL*vector(eq, -3/(3 - tr(C)/b), 0);
        },
        rLambda()
    );
    return g;
}


const Foam::volVectorField& Foam::FENE_P::h() const
{
    if (!hasC_)
    {
        FatalErrorInFunction
            << nl
            << "    The FENE_P model is constructed with no reference to" << nl
            << "    the conformation tensor. Try to construct the model" << nl
            << "    using a different representation pattern." << nl
            << endl << exit(FatalError);
    }

    const scalar b = b_.value();
    const scalar eq = eq_.value();

    volVectorField& h = hField();
    setValues
    (
        h,
        [b, eq](const symmTensor& C, const scalar G)
        {
            return G*vector(-eq, 3/(3 - tr(C)/b), 0);
        },
        C(),
        etaPByLambda()
    );
    return h;
}


Foam::volVectorField Foam::FENE_P::h(const volScalarField& alpha1) const
{
    return OldroydBh(alpha1);
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>> Foam::FENE_P::tauEqn
(
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volVectorField& U
)
{
    // k = f/lambda with f written in terms of tau
    const dimensionedScalar three("3", dimless, 3);

    return stressEquation
    (
        tau,
        phi,
        U,
        rLambda() + (etaPByLambda()*eq_ + tr(tau)/three)/(etaP()*b_),
        eq_
    );
}


bool Foam::FENE_P::read(const dictionary& dict)
{
    viscoelasticDataModel::read(dict);
    readCoeffs(dict);
    return true;
}


// ************************************************************************* //
