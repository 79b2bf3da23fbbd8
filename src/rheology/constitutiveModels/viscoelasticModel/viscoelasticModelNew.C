/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "viscoelasticModel.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Table>
typename Table::mapped_type Foam::viscoelasticModel::constructor
(
    const dictionary& dict,
    const Table* table
)
{
    const word modelType(dict.get<word>("type"));

    Info<< "Selecting viscoelastic model " << modelType << endl;

    if (!table || !table->found(modelType))
    {
        FatalIOErrorIn
        (
            "viscoelasticModel::New(const word& name, "
            "const volVectorField&, const surfaceScalarField&)",
            dict
        )   << "Unknown viscoelasticModel type " << modelType << nl << nl
            << "Valid viscoelasticModel types are :" << nl
            << (table ? table->toc() : wordList())
            << exit(FatalIOError);
    }

    return *(table->cfind(modelType));
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::viscoelasticModel> Foam::viscoelasticModel::New
(
    const word& name,
    const dictionary& dict
)
{
    return constructor(dict, dictionaryConstructorTablePtr_)(name, dict);
}


Foam::autoPtr<Foam::viscoelasticModel> Foam::viscoelasticModel::New
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
{
    return constructor(dict, dictionaryUPhiConstructorTablePtr_)
    (
        name, dict, U, phi
    );
}


Foam::autoPtr<Foam::viscoelasticModel> Foam::viscoelasticModel::New
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau
)
{
    return constructor(dict, dictionaryUPhiTauConstructorTablePtr_)
    (
        name, dict, U, phi, tau
    );
}


Foam::autoPtr<Foam::viscoelasticModel> Foam::viscoelasticModel::New
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau,
    volSymmTensorField* const& C
)
{
    return constructor(dict, viscoelasticModelTCConstructorTablePtr_)
    (
        name, dict, U, phi, tau, C
    );
}


Foam::autoPtr<Foam::viscoelasticModel> Foam::viscoelasticModel::New
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau,
    volSymmTensorField* const& C,
    const volScalarField& etaS,
    const dimensionedScalar& rho
)
{
    return constructor(dict, viscoelasticModelTCERConstructorTablePtr_)
    (
        name, dict, U, phi, tau, C, etaS, rho
    );
}


// ************************************************************************* //
