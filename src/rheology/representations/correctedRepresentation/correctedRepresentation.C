/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "correctedRepresentation.H"
#include "fvc.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(correctedRepresentation, 0);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::correctedRepresentation::makeCorrGamma() const
{
    corrGammaPtr_.reset
    (
        new surfaceSymmTensorField
        (
            IOobject
            (
                "corrGamma(" + tau_.name() + ')',
                U_.time().timeName(),
                U_.mesh(),
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            U_.mesh(),
            dimensionedSymmTensor("0", tau_.dimensions()*dimTime, Zero)
        )
    );
}


void Foam::correctedRepresentation::storeGamma
(
    const tmp<surfaceSymmTensorField>& tGamma,
    const volScalarField& rA
) const
{
    if (corrGammaPtr_.valid())
    {
        corrGammaPtr_() = tGamma;
    }
    else
    {
        corrGammaPtr_.reset(tGamma.ptr());
    }

    if (rAAPtr_.valid())
    {
        rAAPtr_() = rA;
    }
    else
    {
        rAAPtr_.reset(new volScalarField(rA));
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

#define correctedRepresentationInit                                           \
    snFactor_(0.995),                                                         \
    overrelax_(1e-300),                                                       \
    corrGammaPtr_(nullptr),                                                   \
    rAAPtr_(nullptr),                                                         \
    correctionVectorsPtr_(nullptr),                                           \
    SfGammaPtr_(nullptr),                                                     \
    SfGammaSnPtr_(nullptr)

Foam::correctedRepresentation::correctedRepresentation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation(name, stabDict, modelDict, U, phi),
    correctedRepresentationInit
{
    makeCorrGamma();
}


Foam::correctedRepresentation::correctedRepresentation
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
    correctedRepresentationInit
{
    makeCorrGamma();
}


Foam::correctedRepresentation::correctedRepresentation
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
    correctedRepresentationInit
{
    makeCorrGamma();
}

#undef correctedRepresentationInit


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::correctedRepresentation::~correctedRepresentation()
{
    clearAllData();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::correctedRepresentation::clearData() const
{
    correctionVectorsPtr_.clear();
    rAAPtr_.clear();
    SfGammaPtr_.clear();
    SfGammaSnPtr_.clear();
}


void Foam::correctedRepresentation::clearAllData() const
{
    clearData();
    corrGammaPtr_.clear();
}


void Foam::correctedRepresentation::makeGammaSTH
(
    const volScalarField& rA
) const
{
    storeGamma(createCorrGammaSTH(rA), rA);
}


void Foam::correctedRepresentation::makeGammaSTH
(
    const volScalarField& rA,
    const volScalarField& s
) const
{
    storeGamma(createCorrGammaSTH(rA, s), rA);
}


void Foam::correctedRepresentation::makeGammaST
(
    const volScalarField& rA
) const
{
    storeGamma(createCorrGammaST(rA), rA);
}


void Foam::correctedRepresentation::makeSf() const
{
    tmp<surfaceVectorField> tSfGamma(U_.mesh().Sf() & corrGammaPtr_());
    if (SfGammaPtr_.valid())
    {
        SfGammaPtr_() = tSfGamma;
    }
    else
    {
        SfGammaPtr_.reset(tSfGamma.ptr());
    }
}


void Foam::correctedRepresentation::makeSfGammaSn() const
{
    const fvMesh& mesh = U_.mesh();
    tmp<surfaceScalarField> tSn
    (
        (dimensionedScalar("snFactor", dimless, snFactor_)*(mesh.Sf() & corrGammaPtr_()))
      & (mesh.Sf()/mesh.magSf())
    );
    if (SfGammaSnPtr_.valid())
    {
        SfGammaSnPtr_() = tSn;
    }
    else
    {
        SfGammaSnPtr_.reset(tSn.ptr());
    }
}


void Foam::correctedRepresentation::makeCorrectionVectorsD() const
{
    const fvMesh& mesh = tau_.mesh();

    correctionVectorsPtr_.reset
    (
        new surfaceVectorField
        (
            IOobject
            (
                "correctionVectors(" + tau_.name() + ')',
                mesh.pointsInstance(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensionedVector("0", dimless, Zero)
        )
    );
    surfaceVectorField& c = correctionVectorsPtr_();

    const surfaceScalarField& delta = mesh.nonOrthDeltaCoeffs();
    const volVectorField& x = mesh.C();
    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();

    forAll(owner, facei)
    {
        c[facei] = -(x[neighbour[facei]] - x[owner[facei]])*delta[facei];
    }

    surfaceVectorField::Boundary& cbf = c.boundaryFieldRef();
    forAll(cbf, patchi)
    {
        const fvPatch& p = mesh.boundary()[patchi];
        if (p.coupled())
        {
            cbf[patchi] = -p.delta()*delta.boundaryField()[patchi];
        }
        else
        {
            cbf[patchi] = Zero;
        }
    }
}


const Foam::surfaceVectorField&
Foam::correctedRepresentation::correctionVectors() const
{
    if (!correctionVectorsPtr_.valid())
    {
        makeCorrectionVectorsD();
    }
    return correctionVectorsPtr_();
}


Foam::tmp<Foam::fvVectorMatrix>
Foam::correctedRepresentation::fvmDivTauCorrection(volVectorField& U) const
{
    return couplingMatrix(U, true);
}


Foam::tmp<Foam::fvVectorMatrix>
Foam::correctedRepresentation::fvmDivTauCorrectionRho(volVectorField& U) const
{
    return couplingMatrix(U, false);
}


Foam::tmp<Foam::surfaceVectorField>
Foam::correctedRepresentation::ddtFluxCorrect
(
    const surfaceVectorField& phiTau
) const
{
    if (!rAAPtr_.valid())
    {
        return genericRepresentation::ddtFluxCorrect(phiTau);
    }

    const volSymmTensorField tauByRho(tau_/law().rho());
    return fvc::interpolate(rAAPtr_())*fvc::ddtCorr(tauByRho, phiTau);
}


const Foam::volScalarField& Foam::correctedRepresentation::rAA() const
{
    if (!rAAPtr_.valid())
    {
        const fvMesh& mesh = tau_.mesh();
        rAAPtr_.reset
        (
            new volScalarField
            (
                IOobject
                (
                    "rAA_(" + A_.name() + ')',
                    mesh.pointsInstance(),
                    mesh,
                    IOobject::NO_READ,
                    IOobject::NO_WRITE
                ),
                mesh,
                dimensionedScalar("0", dimTime, Zero)
            )
        );
    }
    return rAAPtr_();
}


bool Foam::correctedRepresentation::read
(
    const dictionary& stabDict,
    const dictionary& modelDict
)
{
    genericRepresentation::read(stabDict, modelDict);
    stabDict.readIfPresent("overrelax", overrelax_);
    return true;
}


// ************************************************************************* //
