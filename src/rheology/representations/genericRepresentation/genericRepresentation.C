/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "genericRepresentation.H"
#include "fvmLaplacian.H"
#include "fvc.H"
#include "conformationEquation.H"
#include "fieldChecks.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(genericRepresentation, 0);
}

const Foam::Enum<Foam::genericRepresentation::rPattern>
Foam::genericRepresentation::rPatterns_
({
    { rPattern::standard, "standard" },
    { rPattern::conformation, "conformation" },
    { rPattern::conformationNoWrite, "conformationNoWrite" },
});

const Foam::dimensionSet Foam::genericRepresentation::tauDimensions_
(
    1, -1, -2, 0, 0, 0, 0
);


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- The dictionary holding the both-sides-diffusion coefficient
static const dictionary& bsdSource
(
    const dictionary& dict,
    const dictionary& bsdDict
)
{
    return (&bsdDict == &dictionary::null) ? dict : bsdDict;
}

//- Field of the effective polymer viscosity, alpha*etaP
static tmp<volScalarField> bsdViscosity
(
    const scalar alpha,
    const volScalarField& etaP
)
{
    return dimensionedScalar(Foam::name(alpha), dimless, alpha)*etaP;
}

} // End namespace Foam


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::IOobject Foam::genericRepresentation::fieldIO
(
    const word& base,
    const bool read
) const
{
    return IOobject
    (
        base + name_,
        U_.time().timeName(),
        U_.mesh(),
        read ? IOobject::MUST_READ : IOobject::NO_READ,
        read ? IOobject::AUTO_WRITE : IOobject::NO_WRITE
    );
}


void Foam::genericRepresentation::fallbackPattern()
{
    Info<< nl << "    Auto fallback to pattern " << label(conformationNoWrite)
        << ": " << rPatterns_[conformationNoWrite] << endl;
    pattern_ = conformationNoWrite;
}


void Foam::genericRepresentation::applyStandardPattern()
{
    if (pattern_ == standard && !law().nullC())
    {
        law().clearHasC();
    }
}


void Foam::genericRepresentation::updateEtaPEff()
{
    tmp<volScalarField> tEta(bsdViscosity(alphaBSD_, law().etaP()));
    etaPEff_.dimensions().reset(tEta().dimensions());
    etaPEff_ = tEta;
}


void Foam::genericRepresentation::logBSD() const
{
    Info<< nl << "Both-sides diffusion (BSD) coefficient " << alphaBSD_
        << endl;
}


void Foam::genericRepresentation::adoptConformationInputs()
{
    // The conformation relaxes at the rate 1/lambda: no zero stand-in
    law().requirePositiveLambda();

    // One phase of two has no both-sides diffusion: alpha stays zero
    if (singlePhase_)
    {
        alphaBSD_ = stabDict_.get<scalar>("alpha");
    }
    updateEtaPEff();
}


void Foam::genericRepresentation::initConformation()
{
    adoptConformationInputs();

    if (!checkPatterns())
    {
        fallbackPattern();
    }
    checkStartFields();
    applyStandardPattern();
    clearData();
    logBSD();
    conformationEquation::checkPattern(*this);
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

bool Foam::genericRepresentation::checkPatterns()
{
    const word patternName
    (
        stabDict_.lookupOrDefault<word>
        (
            "pattern",
            rPatterns_[conformationNoWrite]
        )
    );

    if (rPatterns_.found(patternName))
    {
        Info<< "Selecting representation pattern " << patternName << endl;
        pattern_ = rPatterns_[patternName];
        return true;
    }

    WarningInFunction
        << "Pattern not found. Valid representation patterns are:" << endl;
    for (const word& validName : rPatterns_.names())
    {
        Info<< "    " << validName << endl;
    }

    return false;
}


bool Foam::genericRepresentation::checkStartFields() const
{
    // Every later use of a field with other dimensions ends in an abort,
    // of one with a value that is not finite in a floating-point
    // exception, that names no file: refuse them here, naming the file
    const auto refuse = [](const volSymmTensorField& fld, const dimensionSet& ds)
    {
        FatalIOError
        (
            "Foam::genericRepresentation::checkStartFields() const",
            __FILE__,
            __LINE__,
            fld.objectPath(),
            -1,
            -1
        )   << "Entry 'dimensions' of the field " << fld.name()
            << " is " << fld.dimensions() << nl
            << "    " << fld.name() << " dimensions should be: " << ds
            << exit(FatalIOError);
    };

    if (tau_.size() && tau_.dimensions() != tauDimensions_)
    {
        refuse(tau_, tauDimensions_);
        return false;
    }
    if (A_.size() && A_.dimensions() != dimless)
    {
        refuse(A_, dimless);
        return false;
    }

    fieldChecks::requireFinite(tau_);
    if (A_.readOpt() != IOobject::NO_READ)
    {
        fieldChecks::requireFinite(A_);
    }

    return true;
}


void Foam::genericRepresentation::clearData()
{
    clearCPtr();
}


Foam::tmp<Foam::volTensorField> Foam::genericRepresentation::createL
(
    const volVectorField& U
) const
{
    tmp<volTensorField> tL
    (
        new volTensorField
        (
            "L(" + U.name() + ')',
            fvc::grad(U, "grad(U)")
        )
    );
    volTensorField& L = tL.ref();
    L.correctBoundaryConditions();

    const dimensionedScalar& zeta = law().zeta();
    if (zeta.value() > 0)
    {
        L -= (0.5*zeta)*(L.T() + L);
    }

    return tL;
}


void Foam::genericRepresentation::readDiagonalization
(
    const dictionary& stabDict
)
{
    const word method(stabDict.get<word>("diag"));

    if (diagonalizePtr_.valid() && diagonalizePtr_->name() == method)
    {
        diagonalizePtr_->read(stabDict);
    }
    else
    {
        diagonalizePtr_.clear();
        diagonalizePtr_ = diagonalize::New(method, stabDict);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::genericRepresentation::genericRepresentation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    representation(name, stabDict, modelDict, U, phi),
    diagonalizePtr_(diagonalize::New(stabDict.get<word>("diag"), stabDict)),
    viscoelasticModelPtr_
    (
        viscoelasticModel::New(name, modelDict, U, phi, tau_, CPtr_)
    ),
    tau_(fieldIO("tau", true), U.mesh()),
    A_(fieldIO("A", true), U.mesh()),
    alphaBSD_(0),
    etaPEff_(fieldIO("etaPEff", false), U.mesh(), tauDimensions_*dimTime),
    CPtr_(nullptr),
    pattern_(conformationNoWrite)
{
    initConformation();
}


Foam::genericRepresentation::genericRepresentation
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volScalarField& alpha,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    representation(name, stabDict, modelDict, alpha, U, phi),
    diagonalizePtr_(diagonalize::New(stabDict.get<word>("diag"), stabDict)),
    viscoelasticModelPtr_
    (
        viscoelasticModel::New(name, modelDict, U, phi, tau_, CPtr_)
    ),
    tau_(fieldIO("tau", true), U.mesh()),
    A_(fieldIO("A", true), U.mesh()),
    alphaBSD_(0),
    etaPEff_(fieldIO("etaPEff", false), U.mesh(), tauDimensions_*dimTime),
    CPtr_(nullptr),
    pattern_(conformationNoWrite)
{
    initConformation();
}


Foam::genericRepresentation::genericRepresentation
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
    representation(name, stabDict, modelDict, U, phi, etaS, rho),
    diagonalizePtr_(diagonalize::New(stabDict.get<word>("diag"), stabDict)),
    viscoelasticModelPtr_
    (
        viscoelasticModel::New
        (
            name, modelDict, U, phi, tau_, CPtr_, etaS, rho
        )
    ),
    tau_(fieldIO("tau", true), U.mesh()),
    A_(fieldIO("A", true), U.mesh()),
    alphaBSD_(0),
    etaPEff_(fieldIO("etaPEff", false), U.mesh(), tauDimensions_*dimTime),
    CPtr_(nullptr),
    pattern_(conformationNoWrite)
{
    initConformation();
}


Foam::genericRepresentation::genericRepresentation
(
    const word& name,
    const dictionary& dict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const dictionary& bsdDict
)
:
    representation(name, U, phi),
    diagonalizePtr_(),
    viscoelasticModelPtr_(viscoelasticModel::New(name, dict, U, phi, tau_)),
    tau_(fieldIO("tau", true), U.mesh()),
    A_(fieldIO("A", false), U.mesh(), dimless),
    alphaBSD_(bsdSource(dict, bsdDict).get<scalar>("alpha")),
    etaPEff_
    (
        fieldIO("etaPEff", false),
        bsdViscosity(alphaBSD_, viscoelasticModelPtr_->etaP())
    ),
    CPtr_(nullptr),
    pattern_(standard)
{
    checkStartFields();
    clearData();
    applyStandardPattern();
    logBSD();
}


Foam::genericRepresentation::genericRepresentation
(
    const word& name,
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    representation(name, U, phi),
    diagonalizePtr_(),
    viscoelasticModelPtr_(),
    tau_(fieldIO("tau", true), U.mesh()),
    A_(fieldIO("A", false), U.mesh(), dimless),
    alphaBSD_(0),
    etaPEff_
    (
        fieldIO("etaPEff", false),
        U.mesh(),
        dimensionedScalar(tauDimensions_*dimTime, Zero)
    ),
    CPtr_(nullptr),
    pattern_(standard)
{
    checkStartFields();
    clearData();
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::genericRepresentation::~genericRepresentation()
{
    clearCPtr();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::genericRepresentation::clearCPtr() const
{
    delete CPtr_;
    CPtr_ = nullptr;
}


// A sub-domain without cells is legal in a decomposed run: the fields are
// handed out whatever their size.

const Foam::volSymmTensorField& Foam::genericRepresentation::tau() const
{
    return tau_;
}


Foam::volSymmTensorField& Foam::genericRepresentation::tauRef()
{
    return tau_;
}


const Foam::volSymmTensorField& Foam::genericRepresentation::A() const
{
    return A_;
}


Foam::volSymmTensorField& Foam::genericRepresentation::ARef()
{
    return A_;
}


const Foam::volSymmTensorField& Foam::genericRepresentation::C() const
{
    return CRef();
}


Foam::volSymmTensorField& Foam::genericRepresentation::CRef() const
{
    if (!CPtr_)
    {
        FatalErrorInFunction
            << "    CPtr_ is empty! Cannot access conformation tensor data."
            << nl << "Aborting..." << nl
            << abort(FatalError);
    }
    return *CPtr_;
}


Foam::tmp<Foam::fvVectorMatrix> Foam::genericRepresentation::divTau
(
    volVectorField& U
)
{
    NotImplemented;
    return nullptr;
}


Foam::tmp<Foam::fvVectorMatrix> Foam::genericRepresentation::divTau
(
    const surfaceScalarField& alphaf,
    volVectorField& U
)
{
    NotImplemented;
    return nullptr;
}


void Foam::genericRepresentation::correctNIC(const bool& lastIter)
{
    NotImplemented;
}


void Foam::genericRepresentation::correct(const bool& lastIter)
{
    NotImplemented;
}


Foam::tmp<Foam::surfaceVectorField>
Foam::genericRepresentation::ddtFluxCorrect
(
    const surfaceVectorField& phiTau
) const
{
    const fvMesh& mesh = tau_.mesh();

    // Same dimensions as the face stress flux it corrects (kinematic)
    return tmp<surfaceVectorField>
    (
        new surfaceVectorField
        (
            IOobject
            (
                "ddtFluxCorrect(" + tau_.name() + ')',
                mesh.pointsInstance(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensionedVector(phiTau.dimensions(), Zero)
        )
    );
}


const Foam::volScalarField& Foam::genericRepresentation::rAA() const
{
    return NullObjectRef<volScalarField>();
}


void Foam::genericRepresentation::correctSolvent()
{
    law().solventModel::correct();
}


void Foam::genericRepresentation::updateSolvent()
{
    law().updateSData();
}


const Foam::volScalarField& Foam::genericRepresentation::etaS()
{
    return law().etaSRef();
}


void Foam::genericRepresentation::replaceEtaS(const volScalarField& etaS)
{
    law().etaSModel().replaceEta(etaS);
}


const Foam::dimensionedScalar& Foam::genericRepresentation::rhos() const
{
    return law().rho();
}


bool Foam::genericRepresentation::read(const dictionary& stabDict)
{
    representation::read(stabDict);
    readDiagonalization(stabDict);
    return true;
}


bool Foam::genericRepresentation::read
(
    const dictionary& stabDict,
    const dictionary& modelDict
)
{
    representation::read(stabDict, modelDict);
    law().read(modelDict);
    adoptConformationInputs();

    readDiagonalization(stabDict);

    if (stabDict.found("pattern"))
    {
        if (!checkPatterns())
        {
            fallbackPattern();
        }
        else
        {
            applyStandardPattern();
        }
    }
    conformationEquation::checkPattern(*this);

    return true;
}


bool Foam::genericRepresentation::resetVicoelasticModel() const
{
    // The owned law is replaced although the call is const
    autoPtr<viscoelasticModel>& lawPtr =
        const_cast<autoPtr<viscoelasticModel>&>(viscoelasticModelPtr_);

    lawPtr.clear();

    if (isNull(etaSExt_))
    {
        lawPtr = viscoelasticModel::New
        (
            name_, modelDict_, U_, phi_, tau_, CPtr_
        );
    }
    else
    {
        lawPtr = viscoelasticModel::New
        (
            name_, modelDict_, U_, phi_, tau_, CPtr_, etaSExt_, rhoExt_
        );
    }

    return true;
}


void Foam::genericRepresentation::relaxEquation
(
    fvSymmTensorMatrix& eqn,
    const bool lastIter
)
{
    if (lastIter)
    {
        const fvMesh& mesh = eqn.psi().mesh();
        const word finalName(eqn.psi().name() + "Final");

        eqn.relax
        (
            mesh.relaxEquation(finalName)
          ? mesh.equationRelaxationFactor(finalName)
          : 1.0
        );
    }
    else
    {
        eqn.relax();
    }
}


Foam::tmp<Foam::fvVectorMatrix> Foam::genericRepresentation::emptyMomentumTerm
(
    volVectorField& U,
    const dimensionSet& viscosityDims
)
{
    tmp<fvVectorMatrix> tEqn
    (
        fvm::laplacian
        (
            dimensionedScalar("0", viscosityDims, 0),
            U,
            "laplacian(etaS,U)"
        )
    );
    tEqn.ref().upper() = 0;
    tEqn.ref().lower() = 0;

    return tEqn;
}


Foam::tmp<Foam::fvVectorMatrix> Foam::genericRepresentation::bsdStressTerm
(
    const volSymmTensorField& tau,
    const volScalarField& etaPEff,
    const tmp<volScalarField>& gamma,
    const word& gammaScheme,
    const dimensionedScalar& rho,
    volVectorField& U
)
{
    tmp<fvVectorMatrix> tEqn(fvm::laplacian(gamma/rho, U, gammaScheme));
    fvVectorMatrix& eqn = tEqn.ref();

    const tmp<volVectorField> tDivTau(fvc::div(tau/rho, "div(tau)"));
    const tmp<volVectorField> tLaplacian
    (
        fvc::laplacian(etaPEff/rho, U, "laplacian(etaPEff,U)")
    );
    const vectorField& divTau = tDivTau().primitiveField();
    const vectorField& laplacian = tLaplacian().primitiveField();

    // As adding the field divTau - laplacian to the matrix
    checkMethod
    (
        eqn,
        dimensioned<vector>("bsd", tDivTau().dimensions(), Zero),
        "+"
    );
    const scalarField& V = U.mesh().V();
    vectorField& source = eqn.source();
    forAll(source, celli)
    {
        source[celli] -= V[celli]*(divTau[celli] - laplacian[celli]);
    }

    return tEqn;
}


Foam::tmp<Foam::fvVectorMatrix>
Foam::genericRepresentation::conformationStressTerm(volVectorField& U)
{
    if (alphaBSD_ > conformationEquation::bsdThreshold)
    {
        updateEtaPEff();
    }

    const bool solvent = singlePhase_ && law().active();
    if (solvent)
    {
        law().solventModel::correct();
    }
    return conformationEquation::stressTerm
    (
        *this, U, solvent ? &etaS() : nullptr
    );
}


// ************************************************************************* //
