/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "simpleFlowGenerator.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(simpleFlowGenerator, 0);
    defineRunTimeSelectionTable(simpleFlowGenerator, word);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

// Fatal error unless io holds its name in its registry
void checkRegistered(Foam::regIOobject& io)
{
    if (!io.checkIn())
    {
        FatalErrorInFunction
            << "Cannot register " << io.name() << " of the test flow in "
            << io.db().name() << ": an object of that name is already "
            << "registered there" << Foam::exit(Foam::FatalError);
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::IOobject Foam::simpleFlowGenerator::dictIO
(
    const fvMesh& mesh,
    const bool registered
)
{
    return IOobject
    (
        "simpleFlowProperties",
        mesh.time().constant(),
        mesh,
        IOobject::MUST_READ_IF_MODIFIED,
        IOobject::NO_WRITE,
        registered
    );
}


template<class FieldType>
FieldType* Foam::simpleFlowGenerator::newField(const word& name) const
{
    const dimensionSet dims
    (
        name == "U" ? dimVelocity : dimVelocity/dimLength
    );

    FieldType* fieldPtr = new FieldType
    (
        IOobject
        (
            name,
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        mesh_,
        dimensioned<typename FieldType::value_type>(dims, Zero)
    );

    autoPtr<FieldType> guard(fieldPtr);
    checkRegistered(*fieldPtr);

    return guard.release();
}


template<class FieldType>
FieldType* Foam::simpleFlowGenerator::generated
(
    autoPtr<FieldType>& fieldPtr
) const
{
    if (!fieldPtr.valid())
    {
        generateFlow();
    }
    return fieldPtr.get();
}


void Foam::simpleFlowGenerator::makeD() const
{
    if (!DPtr_.valid())
    {
        DPtr_.reset(newField<volSymmTensorField>("D"));
    }
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

void Foam::simpleFlowGenerator::readCoeffs
(
    dictionary& coeffs,
    dimensionedScalar& rate,
    dimensionedScalar& lengthScale
) const
{
    coeffs = optionalSubDict(type() + "Coeffs");
    rate = dimensionedScalar(rate.name(), dimVelocity/dimLength, coeffs);
    lengthScale = dimensionedScalar("lengthScale", dimLength, coeffs);
    checkLengthScale(lengthScale);
}


void Foam::simpleFlowGenerator::checkLengthScale
(
    const dimensionedScalar& lengthScale
)
{
    if (!(lengthScale.value() > 1e-300))
    {
        FatalErrorInFunction
            << "lengthScale = " << lengthScale.value() << " is not > 0 " << nl
            << exit(FatalError);
    }
}


void Foam::simpleFlowGenerator::setFlow
(
    const tensor& L,
    const scalar rateFactor
) const
{
    generateBasicFields();

    volVectorField& U = *UPtr_;
    U.primitiveFieldRef() = mesh_.C().primitiveField() & L;

    volVectorField::Boundary& Ubf = U.boundaryFieldRef();
    forAll(Ubf, patchi)
    {
        Ubf[patchi] == (mesh_.C().boundaryField()[patchi] & L);
    }

    *LPtr_ == dimensionedTensor("L", LPtr_->dimensions(), L);

    // D follows every regeneration of L
    makeD();
    *DPtr_ == symm(*LPtr_);

    *ratePtr_ == sqrt(rateFactor*(*DPtr_ && *DPtr_));
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::simpleFlowGenerator::simpleFlowGenerator(const fvMesh& mesh)
:
    IOdictionary(dictIO(mesh, true)),
    mesh_(mesh),
    UPtr_(nullptr),
    LPtr_(nullptr),
    DPtr_(nullptr),
    ratePtr_(nullptr)
{
    checkRegistered(*this);
    clearFlowData();
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::simpleFlowGenerator::~simpleFlowGenerator()
{
    clearFlowData();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::volVectorField* Foam::simpleFlowGenerator::UPtr() const
{
    return generated(UPtr_);
}


const Foam::volVectorField& Foam::simpleFlowGenerator::U() const
{
    return *UPtr();
}


Foam::volVectorField& Foam::simpleFlowGenerator::URef() const
{
    return *UPtr();
}


Foam::volTensorField* Foam::simpleFlowGenerator::LPtr() const
{
    return generated(LPtr_);
}


const Foam::volTensorField& Foam::simpleFlowGenerator::L() const
{
    return *LPtr();
}


Foam::volTensorField& Foam::simpleFlowGenerator::LRef() const
{
    return *LPtr();
}


Foam::volSymmTensorField* Foam::simpleFlowGenerator::DPtr() const
{
    if (!DPtr_.valid())
    {
        // Generating the flow makes D from the new L
        const volTensorField& L = this->L();

        if (!DPtr_.valid())
        {
            makeD();
            *DPtr_ == symm(L);
        }
    }
    return DPtr_.get();
}


const Foam::volSymmTensorField& Foam::simpleFlowGenerator::D() const
{
    return *DPtr();
}


Foam::volScalarField* Foam::simpleFlowGenerator::ratePtr() const
{
    return generated(ratePtr_);
}


const Foam::volScalarField& Foam::simpleFlowGenerator::rate() const
{
    return *ratePtr();
}


Foam::volScalarField& Foam::simpleFlowGenerator::rateRef() const
{
    return *ratePtr();
}


void Foam::simpleFlowGenerator::generateBasicFields() const
{
    if (mesh_.changing())
    {
        clearFlowData();
    }

    if (!UPtr_.valid())
    {
        UPtr_.reset(newField<volVectorField>("U"));
    }
    if (!LPtr_.valid())
    {
        LPtr_.reset(newField<volTensorField>("L"));
    }
    if (!ratePtr_.valid())
    {
        ratePtr_.reset(newField<volScalarField>("rate"));
    }
}


void Foam::simpleFlowGenerator::clearFlowData() const
{
    UPtr_.clear();
    LPtr_.clear();
    DPtr_.clear();
    ratePtr_.clear();
}


bool Foam::simpleFlowGenerator::read()
{
    return regIOobject::read();
}


// ************************************************************************* //
