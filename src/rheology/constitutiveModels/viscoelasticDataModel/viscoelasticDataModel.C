/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "viscoelasticDataModel.H"
#include "fvm.H"
#include "fvc.H"
#include "coefficientFields.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(viscoelasticDataModel, 0);
}

const Foam::dimensionedScalar Foam::viscoelasticDataModel::one_
(
    "1",
    dimless,
    1.0
);


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::viscoelasticDataModel::viscoelasticDataModel
(
    const word& name,
    const dictionary& dict
)
:
    viscoelasticModel(name, dict),
    rho_(propertyModelTools::readDensity(dict))
{}


Foam::viscoelasticDataModel::viscoelasticDataModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    viscoelasticModel(name, dict, U, phi),
    rho_(propertyModelTools::readDensity(dict))
{
    selectThermo();
}


Foam::viscoelasticDataModel::viscoelasticDataModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau
)
:
    viscoelasticModel(name, dict, U, phi, tau),
    rho_(propertyModelTools::readDensity(dict))
{
    selectThermo();
}


Foam::viscoelasticDataModel::viscoelasticDataModel
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volSymmTensorField& tau,
    volSymmTensorField* const& C
)
:
    viscoelasticModel(name, dict, U, phi, tau, C),
    rho_(propertyModelTools::readDensity(dict))
{
    selectThermo();
}


Foam::viscoelasticDataModel::viscoelasticDataModel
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
:
    viscoelasticModel(name, dict, U, phi, tau, C, etaS, rho),
    rho_(rho)
{
    selectThermo();
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::viscoelasticDataModel::~viscoelasticDataModel()
{
    deleteAllData();
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::viscoelasticDataModel::selectThermo()
{
    const dictionary& thermoDict = dict_.subDict("thermoProperties");

    thermoModelPtr_ = thermoModel::New
    (
        thermoDict.get<word>("thermoModel"),
        thermoDict,
        *this,
        U_,
        phi_
    );
}


Foam::autoPtr<Foam::volVectorField>
Foam::viscoelasticDataModel::newCoeffField
(
    const word& fieldName,
    const dimensionSet& dims
) const
{
    // Not registered: "g" would clash with the gravity of two-phase cases,
    // and nothing looks these fields up by name.  The triples are not
    // geometric vectors: no symmetry or wedge patch may reflect them
    return autoPtr<volVectorField>
    (
        new volVectorField
        (
            IOobject
            (
                fieldName + name_,
                U_.time().timeName(),
                U_.mesh(),
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            U_.mesh(),
            dimensionedVector(dims, Zero),
            coefficientFields::patchFieldTypes(U_.mesh()),
            coefficientFields::actualPatchTypes(U_.mesh())
        )
    );
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

void Foam::viscoelasticDataModel::makegPtr() const
{
    if (!gPtr_.valid())
    {
        gPtr_ = newCoeffField("g", dimless);
    }
}


void Foam::viscoelasticDataModel::makehPtr() const
{
    if (!hPtr_.valid())
    {
        hPtr_ = newCoeffField("h", tau_.dimensions());
    }
}


Foam::volVectorField& Foam::viscoelasticDataModel::gField() const
{
    makegPtr();
    return *gPtr_;
}


Foam::volVectorField& Foam::viscoelasticDataModel::hField() const
{
    makehPtr();
    return *hPtr_;
}


const Foam::volSymmTensorField& Foam::viscoelasticDataModel::C() const
{
    if (!hasC_ || !CPtrRef_)
    {
        FatalErrorInFunction
            << "The " << type() << " model"
            << (name_.empty() ? string() : string(" " + name_)).c_str()
            << " needs the conformation tensor field, but "
            << (hasC_ ? "its owner has not created it yet." : "has none.")
            << nl << "    Create the conformation field before asking the "
            << "model for its coefficients."
            << exit(FatalError);
    }

    return *CPtrRef_;
}


const Foam::volVectorField& Foam::viscoelasticDataModel::OldroydBh() const
{
    volVectorField& h = hField();
    setValues
    (
        h,
        [](const scalar G) { return vector(-G, G, 0); },
        etaPByLambda()
    );
    return h;
}


Foam::volVectorField Foam::viscoelasticDataModel::OldroydBh
(
    const volScalarField& alpha1
) const
{
    const volScalarField& G = etaPByLambda();
    autoPtr<volVectorField> hPtr
    (
        newCoeffField("h", alpha1.dimensions()*G.dimensions())
    );
    setValues
    (
        hPtr(),
        [](const scalar a, const scalar G) { return vector(-a*G, a*G, 0); },
        alpha1,
        G
    );
    return hPtr();
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>>
Foam::viscoelasticDataModel::stressEquation
(
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const tmp<volScalarField>& k,
    const dimensionedScalar& factor,
    const tmp<volSymmTensorField>& S
) const
{
    // The matrix first: allocated before the explicit side's temporaries,
    // its large arrays reuse freed memory instead of fresh pages
    tmp<fvMatrix<symmTensor>> tEqn
    (
        fvm::ddt(tau) + fvm::div(phi, tau, "div(phi,tau)")
    );
    fvMatrix<symmTensor>& eqn = tEqn.ref();
    const scalarField& V = tau.mesh().V();

    // The implicit relaxation k tau on the diagonal, as adding fvm::Sp
    // would, without a matrix of its own
    checkMethod
    (
        eqn,
        dimensioned<symmTensor>("Sp", k().dimensions()*tau.dimensions(), Zero),
        "+"
    );
    const scalarField& kValues = k().primitiveField();
    scalarField& diag = eqn.diag();
    forAll(diag, celli)
    {
        diag[celli] += V[celli]*kValues[celli];
    }
    k.clear();

    if (S.valid())
    {
        eqn += S;
    }

    // Explicit side from the current fields, added cell by cell to the
    // matrix source (as "==" of a field would: V times the value); only
    // the internal values of the gradient are used
    const tmp<volTensorField> tGradU(fvc::grad(U, "grad(U)"));
    const volTensorField& gradU = tGradU();
    const volScalarField& G = etaPByLambda();

    checkMethod
    (
        eqn,
        dimensioned<symmTensor>
        (
            "source",
            factor.dimensions()*G.dimensions()*gradU.dimensions(),
            Zero
        ),
        "=="
    );

    const scalar f = factor.value();
    Field<symmTensor>& source = eqn.source();
    forAll(source, celli)
    {
        const tensor& L = gradU[celli];
        source[celli] +=
            V[celli]
           *(
                (f*G[celli])*twoSymm(L)
              + twoSymm(tau[celli] & L)
            );
    }

    return tEqn;
}


Foam::dimensionedScalar Foam::viscoelasticDataModel::readCoeff
(
    const dictionary& dict,
    const word& key,
    const dimensionSet& dims,
    const bound lower
)
{
    // The checked reader: other dimensions end the run with the file and
    // key named, not with OpenFOAM's abort
    const dimensionedScalar coeff
    (
        propertyModelTools::readCoeff(dict, key, dims)
    );
    const scalar value = coeff.value();

    const char* required = nullptr;
    switch (lower)
    {
        case bound::none:
            break;
        case bound::nonNegative:
            if (!(value >= 0)) required = "non-negative";
            break;
        case bound::positive:
            if (!(value > 0)) required = "positive";
            break;
        case bound::aboveOne:
            if (!(value > 1)) required = "greater than 1";
            break;
    }

    if (required)
    {
        propertyModelTools::refuseValue(coeff, dict, required);
    }

    return coeff;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volVectorField& Foam::viscoelasticDataModel::g
(
    const volTensorField&,
    const volSymmTensorField&
) const
{
    FatalErrorIn
    (
        "const volTensorField& g(const volTensorField& t,"
        "const GeometricField<symmTensor, fvPatchField, volMesh>& sT) const"
    )   << "Not implemented" << abort(FatalError);

    return NullObjectRef<volVectorField>();
}


const Foam::volVectorField& Foam::viscoelasticDataModel::h() const
{
    FatalErrorIn
    (
        "const GeometricField<vector, fvPatchField, volMesh>& h( ) const"
    )   << "Not implemented" << abort(FatalError);

    return NullObjectRef<volVectorField>();
}


Foam::volVectorField Foam::viscoelasticDataModel::h
(
    const volScalarField&
) const
{
    FatalErrorIn
    (
        "GeometricField<vector, fvPatchField, volMesh> h( "
        "const GeometricField<scalar, fvPatchField, volMesh>& alpha1) const"
    )   << "Not implemented" << abort(FatalError);

    return volVectorField(NullObjectRef<volVectorField>());
}


Foam::tmp<Foam::fvMatrix<Foam::symmTensor>>
Foam::viscoelasticDataModel::tauEqn
(
    volSymmTensorField&,
    const surfaceScalarField&,
    const volVectorField&
)
{
    FatalErrorIn
    (
        "tmp<fvMatrix<symmTensor> > tauEqn( "
        "GeometricField<symmTensor, fvPatchField, volMesh>& tau,"
        "const surfaceScalarField& phi, "
        "const GeometricField<vector, fvPatchField, volMesh>& U)"
    )   << "Not implemented" << abort(FatalError);

    return tmp<fvMatrix<symmTensor>>();
}


void Foam::viscoelasticDataModel::correctThermo()
{
    thermoModelPtr_->correct();
}


bool Foam::viscoelasticDataModel::read(const dictionary& dict)
{
    viscoelasticModel::read(dict);

    if (dict_.found("rho"))
    {
        rho_ = propertyModelTools::readDensity(dict_);
    }

    thermoModelPtr_->read(dict.subDict("thermoProperties"));

    return true;
}


void Foam::viscoelasticDataModel::deleteAllData()
{
    gPtr_.clear();
    hPtr_.clear();
}


void Foam::viscoelasticDataModel::deleteG()
{
    gPtr_.clear();
}


// ************************************************************************* //
