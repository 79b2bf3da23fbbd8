/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "propertyModelTools.H"
#include "fvc.H"
#include "OStringStream.H"
#include "fieldChecks.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

// Run read() on the entry key of dict.  OpenFOAM's readers abort on a
// dimension mismatch and report an unreadable value against the bare entry
// stream: let them throw, and report any failure as an input error on this
// dictionary and key.
template<class Read>
void readEntryOf
(
    const Foam::dictionary& dict,
    const Foam::word& key,
    const Foam::string& expected,
    const Read& read
)
{
    using namespace Foam;

    if (!dict.found(key, keyType::LITERAL))
    {
        FatalIOErrorIn("Foam::propertyModelTools::readEntryOf", dict)
            << "Entry '" << key << "' not found in dictionary "
            << dict.name() << exit(FatalIOError);
    }

    const bool throwingIO = FatalIOError.throwExceptions(true);
    const bool throwing = FatalError.throwExceptions(true);

    bool failed = false;
    std::string failure;
    try
    {
        read();
    }
    catch (const error& err)
    {
        failed = true;
        failure = err.message();
    }

    FatalIOError.throwExceptions(throwingIO);
    FatalError.throwExceptions(throwing);

    if (failed)
    {
        FatalIOErrorIn("Foam::propertyModelTools::readEntryOf", dict)
            << "Cannot read entry '" << key << "' of dictionary "
            << dict.name() << nl
            << "    expected " << expected.c_str() << ", found" << nl
            << "    " << *dict.findEntry(key, keyType::LITERAL) << nl
            << "    " << failure.c_str() << exit(FatalIOError);
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::dimensionedScalar Foam::propertyModelTools::readCoeff
(
    const dictionary& dict,
    const word& key,
    const dimensionSet& dims
)
{
    OStringStream expected;
    expected << "a value with dimensions " << dims;

    dimensionedScalar coeff(key, dims, Zero);
    readEntryOf
    (
        dict,
        key,
        expected.str(),
        [&]() { coeff = dimensionedScalar(key, dims, dict); }
    );

    // An entry may rename the value ("lambda myName 0.5"): keep the key
    coeff.name() = key;

    return coeff;
}


Foam::scalar Foam::propertyModelTools::readValue
(
    const dictionary& dict,
    const word& key
)
{
    scalar value = 0;
    readEntryOf
    (
        dict,
        key,
        "a number",
        [&]() { value = dict.get<scalar>(key); }
    );

    return value;
}


Foam::dimensionedScalar Foam::propertyModelTools::readDensity
(
    const dictionary& dict
)
{
    const dimensionedScalar rho(readCoeff(dict, "rho", dimDensity));

    if (!(rho.value() > 0))
    {
        refuseValue(rho, dict, "positive");
    }

    return rho;
}


bool Foam::propertyModelTools::checkDimensions
(
    const dimensionedScalar& coeff,
    const dimensionSet& expected,
    const char* origin
)
{
    if (coeff.dimensions() == expected)
    {
        return true;
    }

    WarningIn(origin)
        << "(const Foam::dimensionedScalar&)" << nl << nl
        << "    " << coeff.name() << " has wrong dimensions!" << nl
        << "    " << coeff.name() << " dimensions are: "
        << coeff.dimensions() << nl
        << "    " << coeff.name() << " dimensions should be: "
        << expected << endl;

    return false;
}


void Foam::propertyModelTools::overrideZero
(
    dimensionedScalar& coeff,
    const char* origin
)
{
    if (mag(coeff.value()) < tiny)
    {
        WarningIn(origin)
            << "    A zero value for " << coeff.name() << " is not allowed."
            << nl
            << "    Trying to override " << coeff.name() << " with "
            << Foam::name(tiny).c_str() << endl;

        coeff.value() = tiny;
    }
}


void Foam::propertyModelTools::requireNonZero
(
    const dimensionedScalar& a,
    const dictionary& dict,
    const char* origin
)
{
    if (mag(a.value()) < tiny)
    {
        FatalIOErrorIn(origin, dict)
            << "    Entry '" << a.name() << "' of dictionary " << dict.name()
            << " is " << a.value() << ": it divides the exponent of the law"
            << " and must not be zero." << exit(FatalIOError);
    }
}


void Foam::propertyModelTools::refuseValue
(
    const dimensionedScalar& coeff,
    const dictionary& dict,
    const char* required
)
{
    FatalIOErrorIn("Foam::propertyModelTools::refuseValue", dict)
        << "Invalid value " << coeff.value() << " of entry '" << coeff.name()
        << "' in dictionary " << dict.name() << nl
        << "    " << coeff.name() << " must be " << required << "."
        << exit(FatalIOError);
}


void Foam::propertyModelTools::requireNonNegative
(
    const dimensionedScalar& coeff,
    const dictionary& dict
)
{
    if (!(coeff.value() >= 0))
    {
        refuseValue(coeff, dict, "non-negative");
    }
}


void Foam::propertyModelTools::checkSurfaceTension(const dictionary& dict)
{
    if (dict.isDict("sigma"))
    {
        const dictionary& sigmaDict = dict.subDict("sigma");

        if (sigmaDict.getOrDefault<word>("type", word::null) == "constant")
        {
            checkSurfaceTension(sigmaDict);
        }
        return;
    }

    requireNonNegative
    (
        readCoeff(dict, "sigma", dimMass/sqr(dimTime)),
        dict
    );
}


Foam::tmp<Foam::volScalarField> Foam::propertyModelTools::strainRate
(
    const volVectorField& U,
    const char* origin
)
{
    if (isNull(U))
    {
        FatalErrorIn(origin)
            << "    No reference to velocity. Cannot compute the strain rate."
            << nl
            << "    Use a constructor with reference to velocity." << nl
            << "    Aborting..." << abort(FatalError);
    }

    return sqrt(2.0)*mag(symm(fvc::grad(U)));
}


bool Foam::propertyModelTools::makeField
(
    autoPtr<volScalarField>& ptr,
    const word& name,
    const volVectorField& U,
    const dimensionedScalar& value,
    const word& patchType
)
{
    if (isNull(U))
    {
        FatalErrorInFunction
            << "    No reference to velocity. Cannot create the field "
            << name << "." << nl
            << "    Use a constructor with reference to velocity." << nl
            << "    Aborting..." << exit(FatalError);
    }

    if (U.db().found(name))
    {
        FatalErrorInFunction
            << "    Cannot register the field " << name << ": "
            << U.db().name() << " already holds an object of that name." << nl
            << "    Destroy the model that owns it before selecting a new"
            << " one." << nl
            << "    Aborting..." << exit(FatalError);
    }

    IOobject io
    (
        name,
        U.time().timeName(),
        U.db(),
        IOobject::READ_IF_PRESENT,
        IOobject::AUTO_WRITE
    );
    const bool fromFile = io.typeHeaderOk<volScalarField>(true);

    ptr.reset(new volScalarField(io, U.mesh(), value, patchType));

    if (fromFile)
    {
        fieldChecks::requireFinite(*ptr);
    }

    return fromFile;
}


Foam::volScalarField& Foam::propertyModelTools::fieldOf
(
    autoPtr<volScalarField>& ptr,
    const word& name
)
{
    if (!ptr.valid())
    {
        FatalErrorInFunction
            << "    The model holds no field " << name
            << ": it was built without velocity." << nl
            << "    Use a constructor with reference to velocity." << nl
            << "    Aborting..." << exit(FatalError);
    }

    return *ptr;
}


Foam::volScalarField& Foam::propertyModelTools::computedField
(
    autoPtr<volScalarField>& ptr,
    const char* origin,
    const char* message
)
{
    if (!ptr.valid())
    {
        FatalErrorIn(origin) << message << abort(FatalError);
    }

    return *ptr;
}


void Foam::propertyModelTools::adoptConstant
(
    dimensionedScalar& coeff,
    const dimensionedScalar& coeffNew,
    autoPtr<volScalarField>& ptr,
    const char* what,
    const bool force
)
{
    if
    (
        coeffNew.value() <= coeff.value() + VSMALL
     && coeff.value() <= coeffNew.value() + VSMALL
    )
    {
        return;
    }

    coeff = coeffNew;

    if (ptr.valid())
    {
        Info<< "Overwriting " << what << ' ' << ptr->name()
            << " with constant value " << coeff.value() << endl;

        if (force)
        {
            *ptr == coeff;
        }
        else
        {
            *ptr = coeff;
        }
    }
}


void Foam::propertyModelTools::floorField
(
    volScalarField& fld,
    const scalar minValue
)
{
    scalarField& values = fld.primitiveFieldRef();
    values = max(values, minValue);

    volScalarField::Boundary& bf = fld.boundaryFieldRef();

    forAll(bf, patchi)
    {
        if (!bf[patchi].coupled())
        {
            scalarField& pf = bf[patchi];
            pf = max(pf, minValue);
        }
    }

    fld.correctBoundaryConditions();
}


void Foam::propertyModelTools::shiftField
(
    volScalarField& fld,
    const scalar delta
)
{
    fld.primitiveFieldRef() += delta;

    volScalarField::Boundary& bf = fld.boundaryFieldRef();

    forAll(bf, patchi)
    {
        if (!bf[patchi].coupled())
        {
            bf[patchi] = scalarField(bf[patchi] + delta);
        }
    }

    fld.correctBoundaryConditions();
}


void Foam::propertyModelTools::replaceField
(
    autoPtr<volScalarField>& ptr,
    const volScalarField& newField
)
{
    if (ptr.valid())
    {
        *ptr == newField;
    }
    else
    {
        ptr.reset(new volScalarField(newField));
    }

    ptr->correctBoundaryConditions();
}


// ************************************************************************* //
