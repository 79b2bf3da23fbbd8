/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "correctedConformation.H"

// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

template<class Layer, class Function>
void Foam::correctedConformation<Layer, Function>::construct()
{
    function_ = Function::New(this->stabDict_, *this);
    fullTypeName_ = this->type() + '_' + function_->type();
    init();
}


template<class Layer, class Function>
void Foam::correctedConformation<Layer, Function>::correctSinglePhase
(
    const bool& lastIter
)
{
    const tmp<volScalarField> rA
    (
        conformationEquation::advance
        (
            function_(), this->A_, this->tau_, this->phi_,
            this->createL()(), nullptr, lastIter
        )
    );
    makeGammaSTH(rA());
}


template<class Layer, class Function>
void Foam::correctedConformation<Layer, Function>::correctTwoPhase
(
    const bool& lastIter
)
{
    const tmp<volScalarField> alphaC
    (
        conformationEquation::clippedPhaseFraction(this->alpha_)
    );
    const tmp<volScalarField> rA
    (
        conformationEquation::advance
        (
            function_(), this->A_, this->tau_, this->phi_,
            this->createL()(), &alphaC(), lastIter
        )
    );
    makeGammaSTH(rA(), alphaC());
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

template<class Layer, class Function>
Foam::correctedConformation<Layer, Function>::correctedConformation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation(name, stabDict, modelDict, U, phi),
    correctedRepresentation(name, stabDict, modelDict, U, phi),
    Layer(name, stabDict, modelDict, U, phi)
{}


template<class Layer, class Function>
Foam::correctedConformation<Layer, Function>::correctedConformation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volScalarField& alpha,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation(name, stabDict, modelDict, alpha, U, phi),
    correctedRepresentation(name, stabDict, modelDict, alpha, U, phi),
    Layer(name, stabDict, modelDict, alpha, U, phi)
{}


template<class Layer, class Function>
Foam::correctedConformation<Layer, Function>::correctedConformation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volScalarField& etaS,
    const dimensionedScalar& rho
)
:
    genericRepresentation(name, stabDict, modelDict, U, phi, etaS, rho),
    correctedRepresentation(name, stabDict, modelDict, U, phi, etaS, rho),
    Layer(name, stabDict, modelDict, U, phi, etaS, rho)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Layer, class Function>
Foam::tmp<Foam::fvVectorMatrix>
Foam::correctedConformation<Layer, Function>::divTau(volVectorField& U)
{
    return this->conformationStressTerm(U) + fvmDivTauCorrection(U);
}


template<class Layer, class Function>
Foam::tmp<Foam::fvVectorMatrix>
Foam::correctedConformation<Layer, Function>::divTau
(
    const surfaceScalarField& alphaf,
    volVectorField& U
)
{
    if (this->alphaBSD_ > conformationEquation::bsdThreshold)
    {
        this->updateEtaPEff();
    }
    return
        conformationEquation::stressTermTwoPhase(*this, alphaf, U)
      + fvmDivTauCorrectionRho(U);
}


template<class Layer, class Function>
void Foam::correctedConformation<Layer, Function>::correct
(
    const bool& lastIter
)
{
    this->law().polymerModel::correct();

    if (this->singlePhase_)
    {
        correctSinglePhase(lastIter);
    }
    else
    {
        correctTwoPhase(lastIter);
    }

    this->law().correctThermo();
}


template<class Layer, class Function>
bool Foam::correctedConformation<Layer, Function>::init() const
{
    if (this->pattern_ == genericRepresentation::standard)
    {
        return false;
    }
    return function_->makeCPtr(this->A_, true, true);
}


// ************************************************************************* //
