/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "geometricAdvection.H"
#include "processorPolyPatch.H"
#include "cyclicPolyPatch.H"
#include "emptyPolyPatch.H"
#include "syncTools.H"
#include "upwind.H"
#include "PstreamBuffers.H"
#include "entryRange.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::advection::geometricAdvection::geometricAdvection
(
    const word& type,
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const bool rateForm,
    const label maxBoundIter,
    const bool reportBoundCap
)
:
    advectionSchemes(type, alpha1, phi, U),
    mesh_(alpha1.mesh()),
    alpha1Internal_(alpha1.ref()),
    cpuTimeUsed_(0),
    nAlphaBounds_
    (
        entryRange::atLeast(0).getOrDefault<label>
        (
            modelDict_,
            "nAlphaBounds",
            3
        )
    ),
    isoFaceTol_(reconstructionSchemes::isoFaceTol(modelDict_)),
    surfCellTol_(reconstructionSchemes::surfCellTol(modelDict_)),
    writeIsoFaces_(modelDict_.getOrDefault<bool>("writeIsoFaces", false)),
    surfaceCells_(label(0.2*mesh_.nCells())),
    faceCutter_(mesh_, alpha1),
    boundarySurfaceFaces_(label(0.2*mesh_.nBoundaryFaces())),
    boundaryX0_(label(0.2*mesh_.nBoundaryFaces())),
    boundaryN0_(label(0.2*mesh_.nBoundaryFaces())),
    boundaryUn0_(label(0.2*mesh_.nBoundaryFaces())),
    processorPatches_(mesh_.boundaryMesh().size()),
    cyclicPatches_(mesh_.boundaryMesh().size()),
    procPatchFaces_(mesh_.boundaryMesh().size()),
    rateForm_(rateForm),
    maxBoundIter_(maxBoundIter),
    reportBoundCap_(reportBoundCap)
{
    // Read again at every step; refused here already when out of range
    snapTol();

    if (Pstream::parRun())
    {
        computeMeshData();
    }

    // Cyclic patches are exchanged in serial runs too
    setProcessorPatches();
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

void Foam::advection::geometricAdvection::computeMeshData() const
{
    mesh_.C();
    mesh_.V();
    mesh_.Cf();
    mesh_.Sf();
    mesh_.magSf();
    mesh_.boundaryMesh().patchID();
    mesh_.cellPoints();
    mesh_.cellCells();
    mesh_.cells();
}


const Foam::scalarField& Foam::advection::geometricAdvection::oldAlpha()
{
    // A newly created old-time field keeps the field's time index of its
    // creation: synchronise it, or the next change of alpha1 in this step
    // would be stored as the old-time value
    alpha1_.oldTime();
    alpha1_.storeOldTimes();
    return alpha1_.oldTime().primitiveField();
}


Foam::bitSet Foam::advection::geometricAdvection::surfaceCellBand() const
{
    bitSet band(mesh_.nCells());
    band.set(surfaceCells_);
    extendMarkedCells(band);
    return band;
}


Foam::label Foam::advection::geometricAdvection::facePatch
(
    const label facei
) const
{
    const polyBoundaryMesh& patches = mesh_.boundaryMesh();
    const label patchi = patches.patchID()[facei - mesh_.nInternalFaces()];

    if (patchi < 0 || patchi >= patches.size())
    {
        FatalErrorInFunction
            << "Cannot find patch for face " << facei
            << abort(FatalError);
    }

    return patchi;
}


void Foam::advection::geometricAdvection::setProcessorPatches()
{
    const polyBoundaryMesh& patches = mesh_.boundaryMesh();

    procPatchFaces_.clear();
    procPatchFaces_.setSize(patches.size());
    processorPatches_.clear();
    cyclicPatches_.clear();

    forAll(patches, patchi)
    {
        if (patches[patchi].empty())
        {
            continue;
        }
        if (isA<processorPolyPatch>(patches[patchi]))
        {
            processorPatches_.append(patchi);
        }
        else if (isA<cyclicPolyPatch>(patches[patchi]))
        {
            cyclicPatches_.append(patchi);
        }
    }
}


void Foam::advection::geometricAdvection::checkIfOnProcPatch
(
    const label facei
)
{
    if (mesh_.isInternalFace(facei))
    {
        return;
    }

    const polyPatch& pp = mesh_.boundaryMesh()[facePatch(facei)];

    if
    (
        !pp.empty()
     && (isA<processorPolyPatch>(pp) || isA<cyclicPolyPatch>(pp))
    )
    {
        procPatchFaces_[pp.index()].append(facei - pp.start());
    }
}


Foam::DynamicList<Foam::label>
Foam::advection::geometricAdvection::syncProcPatches
(
    surfaceScalarField& f,
    const bool returnSyncedFaces
)
{
    DynamicList<label> syncedFaces;
    const polyBoundaryMesh& patches = mesh_.boundaryMesh();
    surfaceScalarField::Boundary& fb = f.boundaryFieldRef();

    // Periodic pairs: mirror onto the matching face of the other half
    for (const label patchi : cyclicPatches_)
    {
        const cyclicPolyPatch& cpp =
            refCast<const cyclicPolyPatch>(patches[patchi]);
        const label nbrPatchi = cpp.neighbPatchID();

        for (const label i : procPatchFaces_[patchi])
        {
            fb[nbrPatchi][i] = -fb[patchi][i];
            if (returnSyncedFaces)
            {
                syncedFaces.append(patches[nbrPatchi].start() + i);
            }
        }
        procPatchFaces_[patchi].clear();
    }

    if (!Pstream::parRun())
    {
        return syncedFaces;
    }

    PstreamBuffers pBufs(Pstream::commsTypes::nonBlocking);

    for (const label patchi : processorPatches_)
    {
        const processorPolyPatch& ppp =
            refCast<const processorPolyPatch>(patches[patchi]);
        const labelUList& faces = procPatchFaces_[patchi];

        scalarList values(faces.size());
        forAll(faces, i)
        {
            values[i] = fb[patchi][faces[i]];
        }

        UOPstream toNbr(ppp.neighbProcNo(), pBufs);
        toNbr << faces << values;
    }

    pBufs.finishedSends();

    const int debugOn = debugLevel();

    for (const label patchi : processorPatches_)
    {
        const processorPolyPatch& ppp =
            refCast<const processorPolyPatch>(patches[patchi]);

        labelList faces;
        scalarList values;
        {
            UIPstream fromNbr(ppp.neighbProcNo(), pBufs);
            fromNbr >> faces >> values;
        }

        if (returnSyncedFaces)
        {
            for (const label i : faces)
            {
                syncedFaces.append(ppp.start() + i);
            }
        }

        if (debugOn)
        {
            Pout<< "Received at time = " << mesh_.time().value()
                << ": surfCellFacesOnProcPatch = " << faces << nl
                << "Received at time = " << mesh_.time().value()
                << ": dVfPatch = " << values << endl;
        }

        forAll(faces, i)
        {
            fb[patchi][faces[i]] = -values[i];
        }
    }

    if (debugOn)
    {
        for (const label patchi : processorPatches_)
        {
            Pout<< "time = " << mesh_.time().value() << ": localFlux = "
                << fb[patchi] << endl;
        }
    }

    for (const label patchi : processorPatches_)
    {
        procPatchFaces_[patchi].clear();
    }

    return syncedFaces;
}


Foam::scalar Foam::advection::geometricAdvection::netFlux
(
    const surfaceScalarField& f,
    const label celli
) const
{
    scalar sum = 0;
    const labelUList& own = mesh_.faceOwner();

    for (const label facei : mesh_.cells()[celli])
    {
        const scalar value = faceValue(f, facei);
        sum += (own[facei] == celli ? value : -value);
    }

    return sum;
}


void Foam::advection::geometricAdvection::setDownwindFaces
(
    const label celli,
    DynamicList<label>& downwindFaces
) const
{
    if (debugLevel())
    {
        InfoInFunction << endl;
    }

    const labelUList& own = mesh_.faceOwner();
    downwindFaces.clear();

    for (const label facei : mesh_.cells()[celli])
    {
        const scalar phif = faceValue(phi_, facei);
        if (own[facei] == celli ? phif >= 0 : phif < 0)
        {
            downwindFaces.append(facei);
        }
    }

    downwindFaces.shrink();
}


void Foam::advection::geometricAdvection::upwindFlux
(
    surfaceScalarField& F
) const
{
    const tmp<surfaceScalarField> alphaUp
    (
        upwind<scalar>(mesh_, phi_).interpolate(alpha1_)
    );

    if (rateForm_)
    {
        F = alphaUp()*phi_;
    }
    else
    {
        F = alphaUp()*phi_*mesh_.time().deltaT();
    }
}


void Foam::advection::geometricAdvection::extendMarkedCells
(
    bitSet& markedCell
) const
{
    bitSet markedFace(mesh_.nFaces());
    const cellList& cells = mesh_.cells();

    for (const label celli : markedCell)
    {
        markedFace.set(cells[celli]);
    }

    syncTools::syncFaceList(mesh_, markedFace, orEqOp<unsigned int>());

    const labelUList& own = mesh_.faceOwner();
    const labelUList& nei = mesh_.faceNeighbour();

    for (const label facei : markedFace)
    {
        markedCell.set(own[facei]);
        if (mesh_.isInternalFace(facei))
        {
            markedCell.set(nei[facei]);
        }
    }
}


Foam::scalar Foam::advection::geometricAdvection::snapTol() const
{
    // From 0.5 on every value would snap to 0 or 1
    return entryRange::closedOpen(0, 0.5).getOrDefault<scalar>
    (
        modelDict_,
        "snapTol",
        0
    );
}


void Foam::advection::geometricAdvection::applyBruteForceBounding()
{
    bool alpha1Changed = false;

    const scalar snapTol = this->snapTol();
    if (snapTol > 0)
    {
        const volScalarField above(alpha1_ - (1 - snapTol));
        alpha1_ =
            pos0(above)
          + neg(above)*pos0(alpha1_ - snapTol)*alpha1_;
        alpha1Changed = true;
    }

    if (modelDict_.getOrDefault<bool>("clip", true))
    {
        alpha1_ = min(scalar(1), max(scalar(0), alpha1_));
        alpha1Changed = true;
    }

    if (alpha1Changed)
    {
        alpha1_.correctBoundaryConditions();
    }
}


void Foam::advection::geometricAdvection::writeBoundsLine() const
{
    Info<< type() << ": After conservative bounding: min(alpha) = "
        << gMin(alpha1Internal_) << ", max(alpha) = 1 + "
        << gMax(alpha1Internal_) - 1 << endl;
}


void Foam::advection::geometricAdvection::addCpuTime(const scalar startTime)
{
    const scalar now = mesh_.time().elapsedCpuTime();
    cpuTimeUsed_ += now - startTime;

    if (debugLevel())
    {
        Info<< type() << ": time consumption = "
            << label(100*cpuTimeUsed_/(now + 1e-15)) << "%" << endl;
    }
}


// ************************************************************************* //
