/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "solventModel.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(solventModel, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::solventModel::solventModel(const dictionary& dict)
:
    dict_(dict),
    viscosityModelType_(),
    U_(NullObjectRef<volVectorField>()),
    phi_(NullObjectRef<surfaceScalarField>()),
    etaSModel_(),
    active_(false)
{}


Foam::solventModel::solventModel
(
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    dict_(dict.subDict("solventViscosity")),
    viscosityModelType_(dict_.get<word>("viscosityModel")),
    U_(U),
    phi_(phi),
    etaSModel_
    (
        ViscosityModel::New(viscosityModelType_, dict_, U, phi, "etaS")
    ),
    active_(true)
{
    // A shear-dependent model has no field before its first correction;
    // correct now so that etaS() is valid from the start
    etaSModel_->correct();
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::solventModel> Foam::solventModel::New
(
    const dictionary& dict
)
{
    return autoPtr<solventModel>(new solventModel(dict));
}


Foam::autoPtr<Foam::solventModel> Foam::solventModel::New
(
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
{
    return autoPtr<solventModel>(new solventModel(dict, U, phi));
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::solventModel::~solventModel()
{
    clear();
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::solventModel::clear()
{
    etaSModel_.clear();
}


void Foam::solventModel::readUpdate()
{
    // The old model goes first, so that the new one can register its
    // field under the same name
    clear();

    Info<< nl << "Updating solvent model " << viscosityModelType_ << endl;

    etaSModel_ = ViscosityModel::New
    (
        dict_.get<word>("viscosityModel"),
        dict_,
        U_,
        phi_,
        "etaS"
    );
    etaSModel_->correct();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::solventModel::sType& Foam::solventModel::etaS() const
{
    if (!etaSModel_.valid())
    {
        if (!active_)
        {
            FatalErrorInFunction
                << "    A null constructor was used for the solvent model."
                << nl
                << "    The model is set inactive and no viscosity etaS can "
                << "be returned." << nl
                << "    Use a constructor with reference to velocity. " << nl
                << "    Aborting..." << nl
                << abort(FatalError);
        }

        const_cast<solventModel&>(*this).correctViscosity();
    }

    return etaSModel_->eta();
}


void Foam::solventModel::correctViscosity()
{
    if (!etaSModel_.valid())
    {
        if (!active_)
        {
            return;
        }
        readUpdate();
    }

    etaSModel_->correct();
}


bool Foam::solventModel::read(const dictionary& dict)
{
    if (!active_)
    {
        return false;
    }

    dict_ = dict.subDict("solventViscosity");
    viscosityModelType_ = dict_.get<word>("viscosityModel");

    if (viscosityModelType_ != etaSModel_->name())
    {
        Info<< "Changing solvent viscosity model:" << nl
            << "    " << etaSModel_->name() << " to " << viscosityModelType_
            << endl;

        readUpdate();
    }
    else
    {
        etaSModel_->read(dict_);
    }

    return true;
}


// ************************************************************************* //
