/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "uncorrectedConformation.H"

// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

template<class Layer, class Function>
void Foam::uncorrectedConformation<Layer, Function>::construct()
{
    if (!this->singlePhase_)
    {
        conformationEquation::rejectTwoPhase(this->type(), this->stabDict_);
    }
    function_ = Function::New(this->stabDict_, *this);
    fullTypeName_ = this->type() + '_' + function_->type();
    init();
}


template<class Layer, class Function>
void Foam::uncorrectedConformation<Layer, Function>::correctSinglePhase
(
    const bool& lastIter
)
{
    conformationEquation::advance
    (
        function_(), this->A_, this->tau_, this->phi_, this->createL()(),
        nullptr, lastIter
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

template<class Layer, class Function>
Foam::uncorrectedConformation<Layer, Function>::uncorrectedConformation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation(name, stabDict, modelDict, U, phi),
    Layer(name, stabDict, modelDict, U, phi)
{}


template<class Layer, class Function>
Foam::uncorrectedConformation<Layer, Function>::uncorrectedConformation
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
    Layer(name, stabDict, modelDict, alpha, U, phi)
{}


template<class Layer, class Function>
Foam::uncorrectedConformation<Layer, Function>::uncorrectedConformation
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
    Layer(name, stabDict, modelDict, U, phi, etaS, rho)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Layer, class Function>
Foam::tmp<Foam::fvVectorMatrix>
Foam::uncorrectedConformation<Layer, Function>::divTau(volVectorField& U)
{
    return this->conformationStressTerm(U);
}


template<class Layer, class Function>
void Foam::uncorrectedConformation<Layer, Function>::correct
(
    const bool& lastIter
)
{
    // Never reached for one phase of two (stopped at construction)
    if (!this->singlePhase_)
    {
        return;
    }

    this->law().polymerModel::correct();
    correctSinglePhase(lastIter);
    this->law().correctThermo();
}


template<class Layer, class Function>
bool Foam::uncorrectedConformation<Layer, Function>::init() const
{
    if (this->pattern_ == genericRepresentation::standard)
    {
        return false;
    }
    return function_->makeCPtr(this->A_, true, true);
}


// ************************************************************************* //
