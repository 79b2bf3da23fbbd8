/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "incompressibleTwoPhaseMixtureVelmora.H"
#include "conformationEquation.H"
#include "propertyModelTools.H"
#include "fieldChecks.H"
#include "calculatedFvPatchFields.H"
#include "surfaceInterpolate.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(incompressibleTwoPhaseMixtureVelmora, 0);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

using namespace Foam;

const word multiModeName("multiMode");


//- A phase fraction limited to [0, 1] (a field of any kind)
template<class FieldType>
tmp<FieldType> limited(const FieldType& a)
{
    return min(max(a, scalar(0)), scalar(1));
}


//- a*x1 + (1 - a)*x2: the blend of two phase properties
template<class Fraction, class Prop1, class Prop2>
auto blend(const Fraction& a, const Prop1& x1, const Prop2& x2)
    -> decltype(a*x1 + (scalar(1) - a)*x2)
{
    return a*x1 + (scalar(1) - a)*x2;
}


//- Stop unless the representation named in stabDict can carry one phase
//  of two.  A name of the plain table only (a stress-based representation)
//  would otherwise be reported as unknown.
void checkTwoPhaseSupport(const dictionary& stabDict)
{
    const word type(stabDict.get<word>("representation"));
    const auto* alphaTable =
        representation::representationAlphaConstructorTablePtr_;
    const auto* plainTable =
        representation::representationConstructorTablePtr_;

    if
    (
        !(alphaTable && alphaTable->found(type))
     && plainTable && plainTable->found(type)
    )
    {
        conformationEquation::rejectTwoPhase(type, stabDict);
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::IOobject Foam::incompressibleTwoPhaseMixtureVelmora::dictIO
(
    const volVectorField& U
)
{
    return IOobject
    (
        "transportProperties",
        U.time().constant(),
        U.db(),
        IOobject::MUST_READ_IF_MODIFIED,
        IOobject::NO_WRITE
    );
}


const Foam::dictionary&
Foam::incompressibleTwoPhaseMixtureVelmora::checkedPhases
(
    const dictionary& dict
)
{
    const wordList phases(dict.get<wordList>("phases"));

    if (phases.size() != 2 || phases[0] == phases[1])
    {
        FatalIOErrorInFunction(dict)
            << "Entry 'phases' of dictionary " << dict.name()
            << " must name two different phases (phase 1 viscoelastic,"
            << " phase 2 generalised-Newtonian), not " << phases
            << exit(FatalIOError);
    }

    return dict;
}


const Foam::dictionary&
Foam::incompressibleTwoPhaseMixtureVelmora::phaseDict(const label phase) const
{
    return subDict(phase == 1 ? phase1Name() : phase2Name());
}


Foam::autoPtr<Foam::ViscosityModel>
Foam::incompressibleTwoPhaseMixtureVelmora::newEta2() const
{
    const dictionary& viscosityDict =
        phaseDict(2).subDict("viscosityProperties");

    autoPtr<ViscosityModel> model
    (
        ViscosityModel::New
        (
            viscosityDict.get<word>("viscosityModel"),
            viscosityDict,
            U_,
            phi_,
            "eta2"
        )
    );
    model->correct();

    return model;
}


const Foam::volScalarField&
Foam::incompressibleTwoPhaseMixtureVelmora::etaS() const
{
    // The representation keeps the solvent viscosity up to date itself;
    // its accessor is non-const only for lazily built fields
    return const_cast<representation&>(*representation_).etaS();
}


Foam::tmp<Foam::surfaceScalarField>
Foam::incompressibleTwoPhaseMixtureVelmora::faceFraction
(
    const char* caller
) const
{
    if (alpha1f_.valid() && alpha1f_->timeIndex() >= alpha1().timeIndex())
    {
        Info<< "Using stored alpha1f_ field for " << caller << "()." << endl;
        return tmp<surfaceScalarField>(*alpha1f_);
    }

    return limited(fvc::interpolate(alpha1())());
}


Foam::tmp<Foam::surfaceScalarField>
Foam::incompressibleTwoPhaseMixtureVelmora::faceViscosity
(
    const surfaceScalarField& a
) const
{
    return blend(a, fvc::interpolate(etaS()), fvc::interpolate(eta2()));
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::incompressibleTwoPhaseMixtureVelmora::
incompressibleTwoPhaseMixtureVelmora
(
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    IOdictionary(dictIO(U)),
    transportModel(),
    twoPhaseMixture(U.mesh(), checkedPhases(*this)),
    U_(U),
    phi_(phi),
    representation_(),
    eta2Ptr_(newEta2()),
    rho1_(propertyModelTools::readDensity(phaseDict(1).subDict("rheology"))),
    rho2_(propertyModelTools::readDensity(phaseDict(2))),
    nu_
    (
        IOobject
        (
            "nu",
            U.time().timeName(),
            U.db(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        U.mesh(),
        dimensionedScalar(dimViscosity, Zero),
        calculatedFvPatchScalarField::typeName
    ),
    alpha1f_()
{
    // A phase fraction that is not finite or lies outside [0, 1] would end
    // the run in a floating-point exception or lose phase volume unnoticed
    fieldChecks::requireFinite(alpha1());
    if (fieldChecks::boundFraction(alpha1()))
    {
        alpha2() == scalar(1) - alpha1();
    }

    Info<< "Starting to construct rheologicalModel" << nl << endl;
    readUpdateAlpha();

    calcNu();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField>
Foam::incompressibleTwoPhaseMixtureVelmora::mu() const
{
    const tmp<volScalarField> ta(limited(alpha1()));

    return tmp<volScalarField>::New("mu", blend(ta(), etaS(), eta2()));
}


Foam::tmp<Foam::scalarField>
Foam::incompressibleTwoPhaseMixtureVelmora::mu(const label patchi) const
{
    const scalarField& alpha1p = alpha1().boundaryField()[patchi];
    const tmp<scalarField> ta(limited(alpha1p));

    return blend
    (
        ta(),
        etaS().boundaryField()[patchi],
        eta2().boundaryField()[patchi]
    );
}


Foam::tmp<Foam::surfaceScalarField>
Foam::incompressibleTwoPhaseMixtureVelmora::muf() const
{
    const tmp<surfaceScalarField> ta(faceFraction("muf"));

    return tmp<surfaceScalarField>::New("muf", faceViscosity(ta()));
}


Foam::tmp<Foam::surfaceScalarField>
Foam::incompressibleTwoPhaseMixtureVelmora::nuf() const
{
    const tmp<surfaceScalarField> ta(faceFraction("nuf"));
    const surfaceScalarField& a = ta();

    return tmp<surfaceScalarField>::New
    (
        "nuf",
        faceViscosity(a)/blend(a, representation_->rhos(), rho2_)
    );
}


const Foam::surfaceScalarField&
Foam::incompressibleTwoPhaseMixtureVelmora::alpha1f() const
{
    if (!alpha1f_.valid())
    {
        correctAlpha1f(fvc::interpolate(alpha1())());
    }

    return *alpha1f_;
}


void Foam::incompressibleTwoPhaseMixtureVelmora::correctAlpha1f
(
    const surfaceScalarField& af
) const
{
    alpha1f_.clear();
    alpha1f_.reset
    (
        new surfaceScalarField
        (
            IOobject
            (
                "alpha1f",
                alpha1().time().timeName(),
                alpha1().mesh(),
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            limited(af)
        )
    );

    // Created now, whatever the age of af
    alpha1f_->timeIndex() = alpha1().time().timeIndex();
}


void Foam::incompressibleTwoPhaseMixtureVelmora::correct()
{
    correctViscosities();
    calcNu();
}


void Foam::incompressibleTwoPhaseMixtureVelmora::correctViscosities()
{
    representation_->correctSolvent();
    correctViscosity2();
}


void Foam::incompressibleTwoPhaseMixtureVelmora::correctViscosity2()
{
    eta2Ptr_->correct();
}


void Foam::incompressibleTwoPhaseMixtureVelmora::calcNu()
{
    const volScalarField limitedAlpha1("limitedAlpha1", limited(alpha1()));

    nu_ = mu()/blend(limitedAlpha1, rho1_, rho2_);
}


bool Foam::incompressibleTwoPhaseMixtureVelmora::readUpdateAlpha()
{
    representation_.clear();

    const dictionary stabilization(phaseDict(1).subDict("stabilization"));
    checkTwoPhaseSupport(stabilization);

    const bool multiMode =
        stabilization.get<word>("representation") == multiModeName;

    dictionary rheology;
    if (!multiMode)
    {
        rheology = phaseDict(1).subDict("rheology");
    }

    representation_ = representation::New
    (
        word::null,
        stabilization,
        multiMode ? dictionary::null : rheology,
        alpha1(),
        U_,
        phi_
    );

    return true;
}


bool Foam::incompressibleTwoPhaseMixtureVelmora::read()
{
    if (!regIOobject::read())
    {
        return false;
    }

    const word eta2Type
    (
        phaseDict(2).subDict("viscosityProperties").get<word>("viscosityModel")
    );

    if (eta2Type != eta2Ptr_->name())
    {
        Info<< "Changing phase 2 viscosity model:" << nl
            << "    " << eta2Ptr_->name() << " to " << eta2Type << endl;

        // The old model goes first, so that "eta2" is free for the new one
        eta2Ptr_.clear();
        eta2Ptr_ = newEta2();
    }

    Info<< "Reading rheological model " << endl;

    const dictionary stabilization(phaseDict(1).subDict("stabilization"));

    if (stabilization.get<word>("representation") == multiModeName)
    {
        representation_->read(stabilization);
    }
    else
    {
        representation_->read
        (
            stabilization,
            phaseDict(1).subDict("rheology")
        );
    }

    return true;
}


// ************************************************************************* //
