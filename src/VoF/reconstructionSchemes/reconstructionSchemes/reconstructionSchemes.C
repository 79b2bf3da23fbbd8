/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "reconstructionSchemes.H"
#include "calculatedFvPatchFields.H"
#include "zoneDistribute.H"
#include "leastSquareGrad.H"
#include "cutCellPLIC.H"
#include "entryRange.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(reconstructionSchemes, 0);
    defineRunTimeSelectionTable(reconstructionSchemes, components);
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

Foam::word Foam::reconstructionSchemes::freeName
(
    const objectRegistry& db,
    const word& name,
    const word& group,
    const word& type
)
{
    if (!db.found(IOobject::groupName(name, group)))
    {
        return IOobject::groupName(name, group);
    }

    const word stem(name + "_" + type);
    word candidate(IOobject::groupName(stem, group));
    for (label n = 2; db.found(candidate); ++n)
    {
        candidate = IOobject::groupName(stem + Foam::name(n), group);
    }

    if (debug)
    {
        InfoInFunction
            << "Name " << name << " is taken; using " << candidate << endl;
    }

    return candidate;
}


Foam::IOobject Foam::reconstructionSchemes::registryEntry
(
    const word& type,
    const volScalarField& alpha1
)
{
    return IOobject
    (
        freeName(alpha1.db(), "reconstructionScheme", word::null, type),
        alpha1.time().constant(),
        alpha1.db(),
        IOobject::NO_READ,
        IOobject::NO_WRITE
    );
}


bool Foam::reconstructionSchemes::isPrimary() const
{
    return name() == "reconstructionScheme";
}


Foam::IOobject Foam::reconstructionSchemes::fieldEntry
(
    const volScalarField& alpha1,
    const word& name,
    const word& type,
    const IOobject::writeOption wOpt
)
{
    return IOobject
    (
        freeName(alpha1.db(), name, alpha1.group(), type),
        alpha1.time().timeName(),
        alpha1.db(),
        IOobject::NO_READ,
        wOpt
    );
}


bool Foam::reconstructionSchemes::skipReconstruction(const bool forceUpdate)
{
    if (alreadyReconstructed(forceUpdate))
    {
        return true;
    }

    if (mesh().topoChanging() && interfaceCell_.size() != mesh().nCells())
    {
        interfaceCell_.setSize(mesh().nCells(), false);
    }

    return false;
}


Foam::label Foam::reconstructionSchemes::interfaceReserve(const label nCells)
{
    const label n = label(0.2*nCells);
    return (n > 0 && n < 64) ? 64 : n;
}


void Foam::reconstructionSchemes::resetInterface()
{
    normal_ == dimensionedVector(dimArea, Zero);
    centre_ == dimensionedVector(dimLength, Zero);
}


void Foam::reconstructionSchemes::stencilGradients
(
    const volScalarField& phi,
    const labelUList& cells,
    UList<vector>& gradients
) const
{
    const fvMesh& mesh = this->mesh();
    velmora::leastSquareGrad<scalar> lsGrad("polyDegree1", mesh.geometricD());
    velmora::zoneDistribute& distribute = velmora::zoneDistribute::New(mesh);

    distribute.setUpCommforZone(interfaceCell_, false);
    const Map<vector> remoteC
    (
        distribute.getDatafromOtherProc(interfaceCell_, mesh.C())
    );
    const Map<scalar> remotePhi
    (
        distribute.getDatafromOtherProc(interfaceCell_, phi)
    );

    DynamicList<vector> offsets(100);
    DynamicList<scalar> values(100);

    forAll(cells, i)
    {
        const label celli = cells[i];
        const point& x = mesh.C()[celli];
        const labelList& stencil = distribute.getStencil()[celli];

        offsets.clear();
        values.clear();
        forAll(stencil, k)
        {
            offsets.append
            (
                distribute.getStencilPosition(mesh.C(), remoteC, celli, k)
              - x
            );
            values.append
            (
                distribute.getStencilValue(phi, remotePhi, celli, k)
            );
        }

        gradients[i] = lsGrad.grad(offsets, values);
    }
}


void Foam::reconstructionSchemes::storePlaneCut
(
    const label celli,
    const cutCell& cutter
)
{
    if (cutter.cellStatus() == 0 && mag(cutter.faceArea()) != 0)
    {
        normal_[celli] = cutter.faceArea();
        centre_[celli] = cutter.faceCentre();
    }
    else
    {
        normal_[celli] = Zero;
        centre_[celli] = Zero;
    }
}


void Foam::reconstructionSchemes::mapAlphaFromPlanes() const
{
    const fvMesh& mesh = this->mesh();
    cutCellPLIC cutter(mesh);

    forAll(normal_, celli)
    {
        const scalar magN = mag(normal_[celli]);
        if (magN == 0)
        {
            continue;
        }
        const vector n(normal_[celli]/magN);
        const scalar cutValue = (centre_[celli] - mesh.C()[celli]) & n;
        cutter.calcSubCell(celli, cutValue, n);
        alpha1_[celli] = cutter.VolumeOfFluid();
    }

    alpha1_.correctBoundaryConditions();
    alpha1_.oldTime() == alpha1_;
    alpha1_.oldTime().correctBoundaryConditions();
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::reconstructionSchemes::reconstructionSchemes
(
    const word& type,
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict
)
:
    IOdictionary(registryEntry(type, alpha1)),
    reconstructionSchemesCoeffs_(dict),
    timeIndex_(0),
    unforcedCalls_(0),
    alpha1_(alpha1),
    phi_(phi),
    U_(U),
    normal_
    (
        fieldEntry
        (
            alpha1,
            "interfaceNormal",
            type,
            isPrimary() ? IOobject::AUTO_WRITE : IOobject::NO_WRITE
        ),
        alpha1.mesh(),
        dimensionedVector(dimArea, Zero),
        calculatedFvPatchVectorField::typeName
    ),
    centre_
    (
        fieldEntry
        (
            alpha1,
            "interfaceCentre",
            type,
            isPrimary() ? IOobject::AUTO_WRITE : IOobject::NO_WRITE
        ),
        alpha1.mesh(),
        dimensionedVector(dimLength, Zero),
        calculatedFvPatchVectorField::typeName
    ),
    interfaceCell_(alpha1.mesh().nCells(), false),
    interfaceLabels_()
{
    interfaceLabels_.reserve(interfaceReserve(alpha1.mesh().nCells()));
}


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

Foam::scalar Foam::reconstructionSchemes::surfCellTol(const dictionary& dict)
{
    // From 0.5 on no cell would count as an interface cell
    return entryRange::open(0, 0.5).getOrDefault<scalar>
    (
        dict,
        "surfCellTol",
        1e-8
    );
}


Foam::scalar Foam::reconstructionSchemes::isoFaceTol(const dictionary& dict)
{
    return entryRange::open(0, 0.5).getOrDefault<scalar>
    (
        dict,
        "isoFaceTol",
        1e-8
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::reconstructionSchemes::alreadyReconstructed
(
    bool forceUpdate
) const
{
    const Time& runTime = alpha1_.time();
    const label timeIndex = runTime.timeIndex();

    // Any change of the index (not only an increase): a sub-cycle numbers
    // its steps beyond the outer index and gives it back at its end
    if (timeIndex_ != timeIndex)
    {
        timeIndex_ = timeIndex;
        unforcedCalls_ = 0;
        return false;
    }

    if (forceUpdate)
    {
        unforcedCalls_ = 0;
        return false;
    }

    if (runTime.subCycling())
    {
        return false;
    }

    ++unforcedCalls_;

    return unforcedCalls_ > 1;
}


// ************************************************************************* //
