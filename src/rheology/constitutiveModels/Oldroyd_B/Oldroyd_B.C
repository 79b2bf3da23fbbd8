/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "Oldroyd_B.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(Oldroyd_B, 0);
    addToViscoelasticModelTables(Oldroyd_B);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volVectorField& Foam::Oldroyd_B::g
(
    const volTensorField&,
    const volSymmTensorField&
) const
{
    volVectorField& g = gField();
    setValues
    (
        g,
        [](const scalar rL) { return vector(rL, -rL, 0); },
        rLambda()
    );
    return g;
}


const Foam::volVectorField& Foam::Oldroyd_B::h() const
{
    return OldroydBh();
}


Foam::volVectorField Foam::Oldroyd_B::h(const volScalarField& alpha1) const
{
    return OldroydBh(alpha1);
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>> Foam::Oldroyd_B::tauEqn
(
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volVectorField& U
)
{
    return stressEquation(tau, phi, U, rLambda(), one_);
}


bool Foam::Oldroyd_B::read(const dictionary& dict)
{
    return viscoelasticDataModel::read(dict);
}


// ************************************************************************* //
