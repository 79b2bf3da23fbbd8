/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "zoneDistribute.H"
#include "coupledPolyPatch.H"
#include "globalMeshData.H"
#include "globalIndexAndTransform.H"

#include <algorithm>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace velmora
{
    defineTypeName(zoneDistribute);
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::velmora::zoneDistribute::sortStencils()
{
    const globalIndex& gi = globalNumbering();

    forAll(stencil_, celli)
    {
        labelList& st = stencil_[celli];
        const label own = gi.toGlobal(celli);

        const label ownPos = st.find(own);
        if (ownPos == -1)
        {
            st.append(own);
            Swap(st[0], st.last());
        }
        else
        {
            Swap(st[0], st[ownPos]);
        }
        std::sort(st.begin() + 1, st.end());
    }
}


void Foam::velmora::zoneDistribute::findTransforms()
{
    const fvMesh& mesh = this->mesh();
    const globalIndexAndTransform& globalTransforms =
        mesh.globalData().globalTransforms();

    transforms_ = globalTransforms.transformPermutations();
    nullTransform_ = globalTransforms.nullTransformIndex();

    if (globalTransforms.nIndependentTransforms() == 0)
    {
        return;
    }

    // Only a cell with a point on a transforming patch has an image in
    // its stencil
    boolList nearTransform(mesh.nCells(), false);
    for (const polyPatch& pp : mesh.boundaryMesh())
    {
        const auto* cpp = dynamic_cast<const coupledPolyPatch*>(&pp);
        if (cpp && (!cpp->parallel() || cpp->separated()))
        {
            for (const label pointi : pp.meshPoints())
            {
                for (const label celli : mesh.pointCells()[pointi])
                {
                    nearTransform[celli] = true;
                }
            }
        }
    }

    const volVectorField& C = mesh.C();
    setUpCommforZone(nearTransform, false);
    const Map<vector> remoteC(getDatafromOtherProc(nearTransform, C));

    forAll(nearTransform, celli)
    {
        if (!nearTransform[celli])
        {
            continue;
        }

        const labelList& st = stencil_[celli];
        labelList memberTransform(st.size(), nullTransform_);
        bool transformed = false;

        forAll(st, k)
        {
            const point x(getValue(C, remoteC, st[k]));
            scalar nearest = magSqr(x - C[celli]);

            forAll(transforms_, t)
            {
                const scalar d =
                    magSqr(transforms_[t].transformPosition(x) - C[celli]);
                if (d < nearest)
                {
                    nearest = d;
                    memberTransform[k] = t;
                }
            }
            transformed = transformed || memberTransform[k] != nullTransform_;
        }

        if (transformed)
        {
            memberTransforms_.insert(celli, memberTransform);
        }
    }
}


void Foam::velmora::zoneDistribute::checkZone(const boolList& zone)
{
    if (!Pstream::parRun())
    {
        return;
    }

    bool differs = (zone_.size() != mesh().nCells());
    for (label celli = 0; !differs && celli < zone_.size(); ++celli)
    {
        const bool inZone = (celli < zone.size() && zone[celli]);
        differs = (inZone != zone_[celli]);
    }

    reduce(differs, orOp<bool>());

    if (differs)
    {
        setUpCommforZone(zone, false);
    }
}


const Foam::vectorTensorTransform*
Foam::velmora::zoneDistribute::memberTransform
(
    const label celli,
    const label k
) const
{
    if (memberTransforms_.empty())
    {
        return nullptr;
    }

    const auto iter = memberTransforms_.cfind(celli);
    if (!iter.found() || (*iter)[k] == nullTransform_)
    {
        return nullptr;
    }

    return &transforms_[(*iter)[k]];
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::velmora::zoneDistribute::zoneDistribute(const fvMesh& mesh)
:
    MeshObject<fvMesh, Foam::TopologicalMeshObject, zoneDistribute>(mesh),
    stencil_(mesh),
    transforms_(),
    nullTransform_(-1),
    cellNumbering_(mesh.nCells()),
    memberTransforms_(),
    zone_(),
    remoteIndices_(),
    sendIndices_(),
    mapPtr_()
{
    sortStencils();
    findTransforms();
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::velmora::zoneDistribute&
Foam::velmora::zoneDistribute::New(const fvMesh& mesh)
{
    // Another object under the name would leave ours unregistered, and a
    // new one built on every call
    if
    (
        mesh.thisDb().found(typeName)
     && !mesh.thisDb().foundObject<zoneDistribute>(typeName)
    )
    {
        FatalErrorInFunction
            << "Cannot create the stencils of mesh " << mesh.name()
            << ": the name " << typeName << " is taken by an object of type "
            << mesh.thisDb().lookupObject<regIOobject>(typeName).type()
            << exit(FatalError);
    }

    return const_cast<zoneDistribute&>
    (
        MeshObject<fvMesh, Foam::TopologicalMeshObject, zoneDistribute>::New
        (
            mesh
        )
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::velmora::zoneDistribute::isCell(const label gblIdx) const
{
    const globalIndex& gi = globalNumbering();
    const label proci = gi.whichProcID(gblIdx);

    return gblIdx - gi.offset(proci) < cellNumbering_.localSize(proci);
}


void Foam::velmora::zoneDistribute::updateStencil(const boolList&)
{}


void Foam::velmora::zoneDistribute::setUpCommforZone
(
    const boolList& zone,
    const bool updateStencil
)
{
    if (updateStencil)
    {
        this->updateStencil(zone);
    }

    const label nCells = mesh().nCells();
    zone_.setSize(nCells);
    forAll(zone_, celli)
    {
        zone_[celli] = (celli < zone.size() && zone[celli]);
    }

    remoteIndices_.clear();
    sendIndices_.clear();
    mapPtr_.clear();

    if (!Pstream::parRun())
    {
        return;
    }

    const globalIndex& gi = globalNumbering();

    labelHashSet remote;
    forAll(zone_, celli)
    {
        if (zone_[celli])
        {
            for (const label gblIdx : stencil_[celli])
            {
                if (!gi.isLocal(gblIdx))
                {
                    remote.insert(gblIdx);
                }
            }
        }
    }

    // Ascending global indices come grouped by processor
    remoteIndices_ = remote.sortedToc();

    const label nProcs = Pstream::nProcs();
    labelListList wanted(nProcs);
    labelListList constructMap(nProcs);
    {
        labelList nWanted(nProcs, Zero);
        for (const label gblIdx : remoteIndices_)
        {
            ++nWanted[gi.whichProcID(gblIdx)];
        }
        forAll(wanted, proci)
        {
            wanted[proci].setSize(nWanted[proci]);
            constructMap[proci].setSize(nWanted[proci]);
            nWanted[proci] = 0;
        }
        forAll(remoteIndices_, i)
        {
            const label proci = gi.whichProcID(remoteIndices_[i]);
            wanted[proci][nWanted[proci]] = remoteIndices_[i];
            constructMap[proci][nWanted[proci]] = i;
            ++nWanted[proci];
        }
    }

    // What the other processors want from this one
    labelListList requested;
    Pstream::exchange<labelList, label>(wanted, requested);

    labelListList subMap(nProcs);
    label nSend = 0;
    for (const labelList& req : requested)
    {
        nSend += req.size();
    }
    sendIndices_.setSize(nSend);
    nSend = 0;
    forAll(requested, proci)
    {
        subMap[proci].setSize(requested[proci].size());
        forAll(requested[proci], i)
        {
            sendIndices_[nSend] = gi.toLocal(requested[proci][i]);
            subMap[proci][i] = nSend++;
        }
    }

    mapPtr_.reset
    (
        new mapDistribute
        (
            remoteIndices_.size(),
            std::move(subMap),
            std::move(constructMap)
        )
    );
}


Foam::point Foam::velmora::zoneDistribute::getStencilPosition
(
    const volVectorField& positions,
    const Map<vector>& valuesFromOtherProc,
    const label celli,
    const label k
) const
{
    const point p
    (
        getValue(positions, valuesFromOtherProc, stencil_[celli][k])
    );

    const vectorTensorTransform* transform = memberTransform(celli, k);
    if (transform && p != vector::zero)
    {
        return transform->transformPosition(p);
    }
    return p;
}


Foam::Map<Foam::List<Foam::point>> Foam::velmora::zoneDistribute::getPositions
(
    const boolList& zone,
    const volVectorField& positions
)
{
    const Map<vector> remote(getDatafromOtherProc(zone, positions));

    return gatherStencils<point>
    (
        zone,
        [&](const label celli, const label k)
        {
            return getStencilPosition(positions, remote, celli, k);
        }
    );
}


// ************************************************************************* //
