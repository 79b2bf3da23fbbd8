/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "stressRepresentation.H"
#include "fvm.H"
#include "fvc.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(stressRepresentation, 0);
}

// The law whose own coefficient is called alpha
static const Foam::word lawWithAlpha("XPP-A");


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::stressRepresentation::stressRepresentation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation
    (
        name, modelDict, U, phi, bsdDict(stabDict, modelDict)
    )
{}


Foam::stressRepresentation::stressRepresentation
(
    const word& name,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    genericRepresentation(name, U, phi)
{}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

Foam::tmp<Foam::fvVectorMatrix> Foam::stressRepresentation::divTauT
(
    volVectorField& U,
    const volScalarField& etaS
) const
{
    return bsdStressTerm
    (
        tau_, etaPEff_, etaPEff_ + etaS, "laplacian(etaPEff+etaS,U)",
        law().rho(), U
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::dictionary& Foam::stressRepresentation::bsdDict
(
    const dictionary& stabDict,
    const dictionary& modelDict
)
{
    // A missing "type" is reported by the law's selector
    if (modelDict.lookupOrDefault<word>("type", word::null) == lawWithAlpha)
    {
        return stabDict;
    }
    return modelDict;
}


Foam::tmp<Foam::fvVectorMatrix>
Foam::stressRepresentation::divTau(volVectorField& U)
{
    law().solventModel::correct();
    return divTauT(U, etaS());
}


const Foam::volSymmTensorField& Foam::stressRepresentation::A() const
{
    return tau_;
}


Foam::volSymmTensorField& Foam::stressRepresentation::ARef()
{
    return tau_;
}


bool Foam::stressRepresentation::read(const dictionary& stabDict)
{
    return representation::read(stabDict);
}


bool Foam::stressRepresentation::read
(
    const dictionary& stabDict,
    const dictionary& modelDict
)
{
    representation::read(stabDict, modelDict);
    law().read(modelDict);

    alphaBSD_ = bsdDict(stabDict, modelDict).get<scalar>("alpha");
    updateEtaPEff();

    return true;
}


// ************************************************************************* //
