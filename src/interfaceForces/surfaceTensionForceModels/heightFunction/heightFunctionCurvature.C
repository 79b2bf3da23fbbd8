/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "heightFunctionCurvature.H"
#include "fitParaboloidCurvature.H"
#include "reconstructionSchemes.H"
#include "interfaceForcesTools.H"
#include "zoneDistribute.H"
#include "calculatedFvPatchFields.H"
#include "surfaceInterpolate.H"
#include "PstreamBuffers.H"
#include "addToRunTimeSelectionTable.H"

#include <algorithm>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{
    defineTypeNameAndDebug(heightFunction, 0);
    addToRunTimeSelectionTable
    (
        surfaceTensionForceModel,
        heightFunction,
        components
    );
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

using namespace Foam;

//- Layers a column may add beyond its interface cell on each side
const label maxLayers = 6;

//- Tolerance of a full or empty end
const scalar fullTol = 1e-6;

//- "angleTol" of dict, in (0, 45) degrees
scalar readAngleTol(const dictionary& dict)
{
    const scalar angleTol = dict.getOrDefault<scalar>("angleTol", 0.001);

    if (angleTol <= 0 || angleTol >= 45)
    {
        FatalIOErrorInFunction(dict)
            << "angleTol " << angleTol << " (degrees) out of range: the "
            << "cuboid test needs 0 < angleTol < 45"
            << exit(FatalIOError);
    }
    return angleTol;
}

//- Whether an end is still waiting for the cells of another processor
bool pendingEnd
(
    const twoDimFDStencil::columnEnd& e,
    const globalIndex& numbering
)
{
    return
        e.nextLabel != -1
     && !numbering.isLocal(e.nextLabel)
     && e.layerCount <= maxLayers;
}

//- Whether an end reached a full or an empty cell
bool finishedEnd(const twoDimFDStencil::columnEnd& e)
{
    return e.endAlpha < fullTol || e.endAlpha > 1 - fullTol;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceTensionForceModels::heightFunction::heightFunction
(
    const dictionary& dict,
    const volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    surfaceTensionForceModel(typeName, dict, alpha1, phi, U),
    deltaN_(deltaN(alpha1.mesh())),
    mesh_(fitParaboloid::checkMesh(alpha1.mesh(), typeName, dict)),
    stencil_(mesh_, readAngleTol(dict)),
    markIntRegion_(alpha1.mesh()),
    twoDim_(alpha1.mesh().nGeometricD() == 2)
{}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField>
Foam::surfaceTensionForceModels::heightFunction::diagnosticField
(
    const word& name
) const
{
    return tmp<volScalarField>
    (
        new volScalarField
        (
            IOobject
            (
                interfaceForcesTools::registrationName(mesh_, name),
                mesh_.time().timeName(),
                mesh_,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh_,
            dimensionedScalar(dimless, Zero),
            calculatedFvPatchScalarField::typeName
        )
    );
}


void Foam::surfaceTensionForceModels::heightFunction::writeAtWriteTime
(
    const volScalarField& fld
) const
{
    if (mesh_.time().writeTime())
    {
        fld.write();
    }
}


bool Foam::surfaceTensionForceModels::heightFunction::validColumn
(
    const twoDimFDStencil& column
)
{
    return
        mag
        (
            column.end(HFStencil::positive).endAlpha
          - column.end(HFStencil::negative).endAlpha
        ) > 1 - fullTol;
}


Foam::labelList
Foam::surfaceTensionForceModels::heightFunction::columnDirections
(
    const vector& n
) const
{
    // Normal components of the solved directions (x, y, z order); the
    // direction index is the position in that list
    DynamicList<scalar> components(3);
    const Vector<label>& geomD = mesh_.geometricD();
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        if (!twoDim_ || geomD[d] == 1)
        {
            components.append(mag(n[d])/mag(n));
        }
    }

    labelList order(identity(components.size()));
    std::stable_sort
    (
        order.begin(),
        order.end(),
        [&](const label a, const label b)
        {
            return components[a] > components[b];
        }
    );
    return order;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::surfaceTensionForceModels::heightFunction::fullColumn
(
    const scalar alpha,
    const scalar tol
)
{
    return alpha >= 1 - tol || alpha < tol;
}


void Foam::surfaceTensionForceModels::heightFunction::nextCell
(
    const label celli,
    const HFStencil::orientation o,
    twoDimFDStencil& column
) const
{
    column.end(o).nextLabel =
        stencil_.getCellLabel(celli, column.nextCell(o));
}


void Foam::surfaceTensionForceModels::heightFunction::getStencilValues
(
    const Map<scalar>& remote,
    const labelList& labels,
    DynamicField<scalar>& values
) const
{
    const velmora::zoneDistribute& distribute =
        velmora::zoneDistribute::New(mesh_);

    values.clear();
    for (const label gblIdx : labels)
    {
        values.append(distribute.getValue(alpha1_, remote, gblIdx));
    }
}


void Foam::surfaceTensionForceModels::heightFunction::computeColumns
(
    const Map<scalar>& remote,
    const label celli,
    const HFStencil::orientation o,
    twoDimFDStencil& column
) const
{
    const globalIndex& numbering =
        velmora::zoneDistribute::New(mesh_).globalNumbering();

    twoDimFDStencil::columnEnd& e = column.end(o);
    if (celli >= 0)
    {
        nextCell(celli, o, column);
    }

    // layerCount: counter of the next layer to add, so that a walk handed
    // to another processor adds as many layers there as a serial walk
    DynamicField<scalar> values(27);
    for (label i = e.layerCount; i <= maxLayers; ++i)
    {
        e.layerCount = i;
        const label c = e.nextLabel;

        if (c == -1)
        {
            e.endAlpha = 0.5;
            return;
        }
        if (!numbering.isLocal(c))
        {
            return;
        }

        const label l = numbering.toLocal(c);
        if (l >= mesh_.nCells() || !stencil_.inZone_[l])
        {
            e.endAlpha = 0.5;
            return;
        }

        getStencilValues(remote, stencil_.cellStencils_[l], values);
        e.endAlpha = column.addColumnHeight(values);
        if (fullColumn(e.endAlpha, fullTol))
        {
            return;
        }
        nextCell(l, o, column);
    }

    e.layerCount = maxLayers + 1;
}


Foam::scalar Foam::surfaceTensionForceModels::heightFunction::calcCurvature
(
    const scalarField& coeffs
)
{
    return fitParaboloid::calcCurvature(coeffs);
}


void Foam::surfaceTensionForceModels::heightFunction::exchangeStencils
(
    const List<List<twoDimFDStencil>>& send,
    List<twoDimFDStencil>& received
)
{
    received.clear();
    if (!Pstream::parRun())
    {
        return;
    }

    PstreamBuffers pBufs
    (
        Pstream::commsTypes::nonBlocking,
        UPstream::msgType(),
        UPstream::worldComm,
        IOstream::BINARY
    );

    forAll(send, proci)
    {
        if (proci != Pstream::myProcNo())
        {
            UOPstream os(proci, pBufs);
            os  << send[proci];
        }
    }
    pBufs.finishedSends();

    DynamicList<twoDimFDStencil> all;
    forAll(send, proci)
    {
        if (proci != Pstream::myProcNo())
        {
            UIPstream is(proci, pBufs);
            List<twoDimFDStencil> columns(is);
            all.append(columns);
        }
    }
    received.transfer(all);
}


void Foam::surfaceTensionForceModels::heightFunction::correct()
{
    const reconstructionSchemes& surf =
        reconstructedInterface<reconstructionSchemes>();

    correctFrom(surf.interfaceCell(), surf.normal(), surf.centre());
}


void Foam::surfaceTensionForceModels::heightFunction::correctFrom
(
    const boolList& interfaceCells,
    const volVectorField& normal,
    const volVectorField& centre
)
{
    deltaFunctionModel_->calculateDeltaFunction();

    const label nCells = mesh_.nCells();
    boolList interfaceCell(interfaceCells);
    interfaceCell.setSize(nCells, false);

    const scalar Delta = average(mag(mesh_.delta())).value();

    // Band of five point rings, stencils and remote phase fractions
    tmp<volScalarField> tcellDist(diagnosticField("cellDistField"));
    boolList nextToInterface(nCells, false);
    markIntRegion_.markCellsNearSurf
    (
        interfaceCell,
        5,
        nextToInterface,
        tcellDist.ref()
    );
    writeAtWriteTime(tcellDist());

    stencil_.updateStencil(nextToInterface);

    tmp<volScalarField> tisCuboid(diagnosticField("isCuboidField"));
    forAll(stencil_.isCuboid_, celli)
    {
        tisCuboid.ref()[celli] = stencil_.isCuboid_[celli] ? 1 : 0;
    }
    writeAtWriteTime(tisCuboid());

    const Map<scalar> remote
    (
        stencil_.getDatafromOtherProc(nextToInterface, alpha1_)
    );

    tmp<volScalarField> tfound(diagnosticField("foundHeightField"));
    volScalarField& foundHeight = tfound.ref();

    const globalIndex& numbering =
        velmora::zoneDistribute::New(mesh_).globalNumbering();

    List<List<twoDimFDStencil>> send(Pstream::nProcs());
    List<DynamicList<twoDimFDStencil>> sendLists(Pstream::nProcs());
    Map<twoDimFDStencil> waiting;
    DynamicList<label> waitingOrder;
    DynamicField<scalar> values(27);

    // Local columns
    forAll(interfaceCell, celli)
    {
        const vector& n = normal[celli];
        if (!interfaceCell[celli] || mag(n) == 0)
        {
            K_[celli] = 0;
            continue;
        }
        if (!stencil_.isCuboid_[celli])
        {
            continue;
        }

        for (const label dir : columnDirections(n))
        {
            twoDimFDStencil column(twoDim_, dir, numbering.toGlobal(celli));
            column.end(HFStencil::positive).layerCount = 1;
            column.end(HFStencil::negative).layerCount = 1;

            getStencilValues(remote, stencil_.cellStencils_[celli], values);
            column.addColumnHeight(values);
            computeColumns(remote, celli, HFStencil::positive, column);
            computeColumns(remote, celli, HFStencil::negative, column);

            if (validColumn(column))
            {
                foundHeight[celli] = 1;
                K_[celli] = column.calcCurvature(Delta);
                break;
            }

            // A column waiting for other processors: each end pending or
            // finished, at least one pending
            const twoDimFDStencil::columnEnd& e0 =
                column.end(HFStencil::positive);
            const twoDimFDStencil::columnEnd& e1 =
                column.end(HFStencil::negative);
            const bool p0 = pendingEnd(e0, numbering);
            const bool p1 = pendingEnd(e1, numbering);
            if
            (
                (p0 || p1)
             && (p0 || finishedEnd(e0))
             && (p1 || finishedEnd(e1))
            )
            {
                const label key = 3*celli + dir;
                if (waiting.insert(key, column))
                {
                    waitingOrder.append(key);
                }
                const label proc0 =
                    p0 ? numbering.whichProcID(e0.nextLabel) : -1;
                const label proc1 =
                    p1 ? numbering.whichProcID(e1.nextLabel) : -1;
                if (p0)
                {
                    sendLists[proc0].append(column);
                }
                if (p1 && proc1 != proc0)
                {
                    sendLists[proc1].append(column);
                }
            }
        }
    }

    // Continue the columns of other processors and return the finished
    // ones to their owners
    forAll(sendLists, proci)
    {
        send[proci].transfer(sendLists[proci]);
    }
    List<twoDimFDStencil> received;
    exchangeStencils(send, received);
    send = List<List<twoDimFDStencil>>(Pstream::nProcs());
    forAll(sendLists, proci)
    {
        sendLists[proci].clear();
    }

    const HFStencil::orientation sides[2] =
        {HFStencil::positive, HFStencil::negative};

    for (twoDimFDStencil& r : received)
    {
        r.heights() = 0;

        bool local[2];
        for (const HFStencil::orientation o : sides)
        {
            const label next = r.end(o).nextLabel;
            local[o] = (next != -1 && numbering.isLocal(next));
        }

        bool finished = false;
        for (const HFStencil::orientation o : sides)
        {
            if (local[o])
            {
                computeColumns(remote, -1, o, r);
                finished = finished || finishedEnd(r.end(o));
            }
            else
            {
                r.end(o).nextLabel = -1;
            }
        }

        if (finished)
        {
            sendLists[numbering.whichProcID(r.cellLabel())].append(r);
        }
    }

    forAll(sendLists, proci)
    {
        send[proci].transfer(sendLists[proci]);
    }
    List<twoDimFDStencil> replies;
    exchangeStencils(send, replies);

    for (const twoDimFDStencil& r : replies)
    {
        const label key = 3*numbering.toLocal(r.cellLabel()) + r.dir();
        auto iter = waiting.find(key);
        if (!iter.found())
        {
            continue;
        }
        twoDimFDStencil& column = *iter;
        for (const HFStencil::orientation o : sides)
        {
            if (r.end(o).nextLabel != -1)
            {
                column.end(o) = r.end(o);
            }
        }
        column.heights() += r.heights();
    }

    // Completed columns; the first direction tried wins, as in a serial
    // run, so the earlier ones are visited last
    forAllReverse(waitingOrder, i)
    {
        const twoDimFDStencil& column = waiting[waitingOrder[i]];
        if (validColumn(column))
        {
            const label celli = numbering.toLocal(column.cellLabel());
            foundHeight[celli] = 1;
            K_[celli] = column.calcCurvature(Delta);
        }
    }

    // Interface cells without a valid column: paraboloid fit
    boolList fallback(nCells, false);
    forAll(fallback, celli)
    {
        fallback[celli] = interfaceCell[celli] && foundHeight[celli] == 0;
    }
    fitParaboloid::fitInterfaceCells(mesh_, fallback, normal, centre, K_);
    writeAtWriteTime(foundHeight);

    // One ring around the interface: curvature of the nearest centre.  The
    // rings are marked level by level, so the first ring of the five-ring
    // marking is the one-ring band.
    const scalarField& ringLevel = tcellDist();
    boolList band(nCells, false);
    forAll(band, celli)
    {
        band[celli] = nextToInterface[celli] && ringLevel[celli] <= 1;
    }
    fitParaboloid::nearestInterfaceCurvature
    (
        band,
        interfaceCell,
        centre,
        K_
    );

    K_.correctBoundaryConditions();
    Kf_ = fvc::interpolate(K_);
}


void Foam::surfaceTensionForceModels::heightFunction::correctContactAngle
(
    surfaceVectorField::Boundary& nHatb,
    surfaceVectorField::Boundary& gradAlphaf
)
{
    applyContactAngle(nHatb, gradAlphaf, deltaN_);
}


// ************************************************************************* //
