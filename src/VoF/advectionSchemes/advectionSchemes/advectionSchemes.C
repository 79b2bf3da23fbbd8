/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "advectionSchemes.H"
#include "entryRange.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(advectionSchemes, 0);
    defineRunTimeSelectionTable(advectionSchemes, components);
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

Foam::IOobject Foam::advectionSchemes::schemeIO(const volScalarField& alpha1)
{
    if (alpha1.db().foundObject<advectionSchemes>(typeName))
    {
        FatalErrorInFunction
            << "An advection scheme is already registered in "
            << alpha1.db().name() << "; only one scheme per mesh can be"
            << " created (phase fraction " << alpha1.name() << ')'
            << exit(FatalError);
    }

    return IOobject
    (
        typeName,
        alpha1.time().constant(),
        alpha1.db(),
        IOobject::NO_READ,
        IOobject::NO_WRITE
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::advectionSchemes::advectionSchemes
(
    const word& type,
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    IOdictionary(schemeIO(alpha1)),
    modelDict_(alpha1.mesh().solverDict(alpha1.name())),
    alpha1_(alpha1),
    phi_(phi),
    U_(U),
    alphaPhi_
    (
        IOobject
        (
            "alphaPhi_",
            alpha1.time().timeName(),
            alpha1.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        alpha1.mesh(),
        dimensionedScalar(dimVolume/dimTime, Zero)
    ),
    surf_(reconstructionSchemes::New(alpha1_, phi_, U_, modelDict_))
{}


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

Foam::label Foam::advectionSchemes::nAlphaSubCycles
(
    const dictionary& alphaControls
)
{
    return entryRange::atLeast(1).get<label>(alphaControls, "nAlphaSubCycles");
}


// ************************************************************************* //
