/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rheologicalModel.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(rheologicalModel, 0);
}

static const Foam::word multiModeName("multiMode");


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::IOobject Foam::rheologicalModel::dictIO(const volVectorField& U)
{
    return IOobject
    (
        "viscoelasticProperties",
        U.time().constant(),
        U.db(),
        IOobject::MUST_READ_IF_MODIFIED,
        IOobject::NO_WRITE
    );
}


const Foam::dictionary& Foam::rheologicalModel::selectionDicts()
{
    stabilization_ = subDict("stabilization");

    if (stabilization_.get<word>("representation") == multiModeName)
    {
        return dictionary::null;
    }

    rheology_ = subDict("rheology");
    return rheology_;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::rheologicalModel::rheologicalModel
(
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    IOdictionary(dictIO(U)),
    stabilization_(subDict("stabilization")),
    rheology_(),
    U_(U),
    phi_(phi),
    alpha_(NullObjectRef<volScalarField>()),
    representation_()
{
    Info<< "Starting to construct rheologicalModel" << nl << endl;
    readUpdate();
}


Foam::rheologicalModel::rheologicalModel
(
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volScalarField& alpha
)
:
    IOdictionary(dictIO(U)),
    stabilization_(subDict("stabilization")),
    rheology_(),
    U_(U),
    phi_(phi),
    alpha_(alpha),
    representation_()
{
    Info<< "Starting to construct rheologicalModel" << nl << endl;
    readUpdateAlpha();
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::rheologicalModel> Foam::rheologicalModel::New
(
    const volVectorField& U,
    const surfaceScalarField& phi
)
{
    return autoPtr<rheologicalModel>(new rheologicalModel(U, phi));
}


Foam::autoPtr<Foam::rheologicalModel> Foam::rheologicalModel::New
(
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volScalarField& alpha
)
{
    return autoPtr<rheologicalModel>(new rheologicalModel(U, phi, alpha));
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::rheologicalModel::readUpdate()
{
    representation_.clear();
    const dictionary& modelDict = selectionDicts();
    representation_ =
        representation::New(word::null, stabilization_, modelDict, U_, phi_);
    return true;
}


bool Foam::rheologicalModel::readUpdateAlpha()
{
    representation_.clear();
    const dictionary& modelDict = selectionDicts();
    representation_ = representation::New
    (
        word::null, stabilization_, modelDict, alpha_, U_, phi_
    );
    return true;
}


bool Foam::rheologicalModel::read()
{
    const bool ok = regIOobject::read();

    if (ok)
    {
        Info<< "Reading rheological model " << endl;

        const dictionary& modelDict = selectionDicts();
        if (&modelDict == &dictionary::null)
        {
            representation_->read(stabilization_);
        }
        else
        {
            representation_->read(stabilization_, rheology_);
        }
    }

    return ok;
}


// ************************************************************************* //
