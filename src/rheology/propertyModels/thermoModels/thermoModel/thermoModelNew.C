/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "thermoModel.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::thermoModel> Foam::thermoModel::New
(
    const word& name,
    const dictionary& dict,
    const viscoelasticDataModel& model,
    const volVectorField& U,
    const surfaceScalarField& phi
)
{
    const word modelType(dict.get<word>("thermoModel"));

    Info<< "Selecting thermo model " << modelType << endl;

    auto cstrIter = dictionaryUPhiConstructorTablePtr_->cfind(modelType);

    if (!cstrIter.found())
    {
        FatalIOErrorIn
        (
            "thermoModel::New(const volVectorField&, const surfaceScalarField&)",
            dict
        )   << "Unknown thermoModel type " << modelType << nl << nl
            << "Valid  thermoModels are : " << nl
            << dictionaryUPhiConstructorTablePtr_->sortedToc()
            << exit(FatalIOError);
    }

    return autoPtr<thermoModel>(cstrIter()(name, dict, model, U, phi));
}


// ************************************************************************* //
