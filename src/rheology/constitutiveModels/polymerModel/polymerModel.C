/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "polymerModel.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(polymerModel, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::polymerModel::polymerModel(const dictionary& dict)
:
    dict_(dict.subDict("polymerProperties")),
    name_(typeName),
    U_(NullObjectRef<volVectorField>()),
    phi_(NullObjectRef<surfaceScalarField>()),
    tau_(NullObjectRef<volSymmTensorField>()),
    selectedLambdaMin_(VGREAT)
{}


Foam::polymerModel::polymerModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    dict_(dict.subDict("polymerProperties")),
    name_(name),
    U_(U),
    phi_(phi),
    tau_(NullObjectRef<volSymmTensorField>()),
    etaPModel_
    (
        ViscosityModel::New
        (
            dict_.get<word>("viscosityModel"),
            dict_,
            U,
            phi,
            "etaP" + name
        )
    ),
    lambdaModel_
    (
        relaxationModel::New
        (
            dict_.get<word>("relaxationModel"),
            dict_,
            U,
            phi,
            "lambda" + name
        )
    ),
    selectedLambdaMin_(VGREAT)
{
    correct();
}


Foam::polymerModel::polymerModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau
)
:
    dict_(dict.subDict("polymerProperties")),
    name_(name),
    U_(U),
    phi_(phi),
    tau_(tau),
    selectedLambdaMin_(VGREAT)
{
    correct();
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::polymerModel::~polymerModel()
{
    clearAll();
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::polymerModel::store(autoPtr<mType>& ptr, const tmp<mType>& tfld)
{
    if (ptr.valid())
    {
        *ptr = tfld;
    }
    else
    {
        ptr.reset(new mType(tfld));
    }
}


void Foam::polymerModel::readUpdate()
{
    // Both old models go first, so that the new ones can register their
    // fields under the same names
    clearModels();

    Info<< nl << "Updating polymer model " << name_ << endl;

    etaPModel_ = ViscosityModel::New
    (
        dict_.get<word>("viscosityModel"),
        dict_,
        U_,
        phi_,
        "etaP" + name_
    );
    lambdaModel_ = relaxationModel::New
    (
        dict_.get<word>("relaxationModel"),
        dict_,
        U_,
        phi_,
        "lambda" + name_
    );

    // Shear-dependent models have no field before their first correction
    etaPModel_->correct();
    lambdaModel_->correct();

    Info<< "Calculating polymer data" << nl << endl;

    calcSelectedData();
}


void Foam::polymerModel::calcSelectedData()
{
    selectedLambdaMin_ = VGREAT;
    updatePData();
}


void Foam::polymerModel::clearModels()
{
    etaPModel_.clear();
    lambdaModel_.clear();
}


void Foam::polymerModel::clearData()
{
    rLambdaPtr_.clear();
    etaPByLambdaPtr_.clear();
    lambdaByEtaPPtr_.clear();
}


void Foam::polymerModel::clearAll()
{
    clearModels();
    clearData();
}


void Foam::polymerModel::refuseLambda
(
    const scalar value,
    const char* why
) const
{
    FatalIOErrorInFunction(dict_)
        << "Non-positive relaxation time " << value
        << " in the field " << lambdaModel_->lambda(false).name()
        << " of relaxation model " << lambdaModel_->name()
        << " (entry relaxationModel of " << dict_.name() << ")." << nl
        << why << exit(FatalIOError);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volScalarField& Foam::polymerModel::etaP() const
{
    return etaPModel_->eta(true);
}


const Foam::volScalarField& Foam::polymerModel::etaP
(
    const bool& stabilize
) const
{
    return etaPModel_->eta(stabilize);
}


const Foam::volScalarField& Foam::polymerModel::lambda() const
{
    return lambdaModel_->lambda(true);
}


const Foam::volScalarField& Foam::polymerModel::lambda
(
    const bool& stabilize
) const
{
    return lambdaModel_->lambda(stabilize);
}


const Foam::polymerModel::mType& Foam::polymerModel::rLambda() const
{
    if (!rLambdaPtr_.valid())
    {
        calcRLambda();
    }
    return *rLambdaPtr_;
}


const Foam::polymerModel::mType& Foam::polymerModel::etaPByLambda() const
{
    if (!etaPByLambdaPtr_.valid())
    {
        if (!etaPModel_.valid())
        {
            FatalErrorInFunction
                << nl << "No relaxation and/or viscosity model constructed for "
                << name_ << nl
                << "Can not compute the fraction eta/lambda. Aborting..."
                << abort(FatalError);
        }
        calcEtaPByLambda();
    }
    return *etaPByLambdaPtr_;
}


const Foam::polymerModel::mType& Foam::polymerModel::lambdaByEtaP() const
{
    if (!lambdaByEtaPPtr_.valid())
    {
        if (!etaPModel_.valid())
        {
            FatalErrorInFunction
                << "No relaxation and/or viscosity model constructed for "
                << "polymer model " << name_ << nl
                << "Can not compute the fraction eta/lambda. Aborting..."
                << abort(FatalError);
        }
        calcLambdaByEtaP();
    }
    return *lambdaByEtaPPtr_;
}


void Foam::polymerModel::correct()
{
    correctViscosity();
    correctRelaxation();
    updatePData();
}


void Foam::polymerModel::updatePData()
{
    calcRLambda();
    calcEtaPByLambda();
    calcLambdaByEtaP();
}


void Foam::polymerModel::correctViscosity()
{
    if (!etaPModel_.valid())
    {
        readUpdate();
    }
    etaPModel_->correct();
}


void Foam::polymerModel::correctRelaxation()
{
    if (!lambdaModel_.valid())
    {
        readUpdate();
    }
    lambdaModel_->correct();
}


void Foam::polymerModel::calcRLambda() const
{
    if (selectedLambdaMin_ == VGREAT)
    {
        selectedLambdaMin_ = min(lambdaModel_->lambda(false)).value();
    }

    const volScalarField& lambdaStab = lambdaModel_->lambda(true);

    const scalar minLambda = min(lambdaStab).value();
    if (minLambda <= 0)
    {
        refuseLambda(minLambda, "The relaxation time must be positive.");
    }

    store
    (
        rLambdaPtr_,
        dimensionedScalar("1", dimless, 1.0)/lambdaStab
    );
}


void Foam::polymerModel::requirePositiveLambda() const
{
    if (selectedLambdaMin_ <= propertyModelTools::tiny)
    {
        refuseLambda
        (
            selectedLambdaMin_,
            "A conformation representation (log or root of the conformation"
            " tensor) needs a positive relaxation time: it relaxes the"
            " conformation at the rate 1/lambda.\n"
            "Values up to 1e-15 stand for zero, which only the stress"
            " representations take."
        );
    }
}


void Foam::polymerModel::calcEtaPByLambda() const
{
    store(etaPByLambdaPtr_, etaPModel_->eta()*rLambda());
}


void Foam::polymerModel::calcLambdaByEtaP() const
{
    const volScalarField& eta = etaPModel_->eta();

    // Floor the divisor: a zero polymer viscosity would otherwise divide
    // by zero here
    store
    (
        lambdaByEtaPPtr_,
        lambdaModel_->lambda()
       /max(eta, dimensionedScalar("small", eta.dimensions(), 1e-15))
    );
}


bool Foam::polymerModel::read(const dictionary& dict)
{
    dict_ = dict.subDict("polymerProperties");

    const word etaType(dict_.get<word>("viscosityModel"));
    const word lambdaType(dict_.get<word>("relaxationModel"));

    if
    (
        etaType == etaPModel_->name()
     && lambdaType == lambdaModel_->name()
    )
    {
        etaPModel_->read(dict_);
        lambdaModel_->read(dict_);

        // The new coefficients pass the checks of a selection at once: the
        // relaxation time is computed anew (a shear-dependent one takes
        // them only at its next correction), the viscosity is left to the
        // next correction (a relaxed one would take two steps)
        lambdaModel_->correct();
        calcSelectedData();
    }
    else
    {
        Info<< "Changing polymer models:" << nl
            << "    " << etaPModel_->name() << " to " << etaType << nl
            << "    " << lambdaModel_->name() << " to " << lambdaType << endl;

        readUpdate();
    }

    return true;
}


// ************************************************************************* //
