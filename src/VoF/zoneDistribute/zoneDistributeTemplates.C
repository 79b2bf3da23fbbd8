/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "zoneDistribute.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
Type Foam::velmora::zoneDistribute::localValue
(
    const GeometricField<Type, fvPatchField, volMesh>& phi,
    const label localIdx
) const
{
    const fvMesh& mesh = this->mesh();

    if (localIdx < mesh.nCells())
    {
        return phi[localIdx];
    }

    const label facei = localIdx - mesh.nCells() + mesh.nInternalFaces();
    const polyBoundaryMesh& pbm = mesh.boundaryMesh();
    const label patchi = pbm.whichPatch(facei);

    return phi.boundaryField()[patchi][facei - pbm[patchi].start()];
}


template<class Type, class GetOp>
Foam::Map<Foam::List<Type>> Foam::velmora::zoneDistribute::gatherStencils
(
    const boolList& zone,
    const GetOp& get
) const
{
    const label nCells = mesh().nCells();

    Map<List<Type>> gathered;
    for (label celli = 0; celli < min(nCells, zone.size()); ++celli)
    {
        if (zone[celli])
        {
            List<Type>& values = gathered(celli);
            values.setSize(stencil_[celli].size());
            forAll(values, k)
            {
                values[k] = get(celli, k);
            }
        }
    }

    return gathered;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
Foam::Map<Type> Foam::velmora::zoneDistribute::getDatafromOtherProc
(
    const boolList& zone,
    const GeometricField<Type, fvPatchField, volMesh>& phi
)
{
    checkZone(zone);

    Map<Type> values(2*remoteIndices_.size());

    if (mapPtr_.valid())
    {
        List<Type> buffer(sendIndices_.size());
        forAll(sendIndices_, i)
        {
            buffer[i] = localValue(phi, sendIndices_[i]);
        }

        mapPtr_->distribute(buffer);

        forAll(remoteIndices_, i)
        {
            values.insert(remoteIndices_[i], buffer[i]);
        }
    }

    return values;
}


template<class Type>
Type Foam::velmora::zoneDistribute::getValue
(
    const GeometricField<Type, fvPatchField, volMesh>& phi,
    const Map<Type>& valuesFromOtherProc,
    const label gblIdx
) const
{
    const globalIndex& gi = globalNumbering();

    if (gi.isLocal(gblIdx))
    {
        return localValue(phi, gi.toLocal(gblIdx));
    }

    return valuesFromOtherProc[gblIdx];
}


template<class Type>
Type Foam::velmora::zoneDistribute::getStencilValue
(
    const GeometricField<Type, fvPatchField, volMesh>& phi,
    const Map<Type>& valuesFromOtherProc,
    const label celli,
    const label k
) const
{
    const Type value
    (
        getValue(phi, valuesFromOtherProc, stencil_[celli][k])
    );

    const vectorTensorTransform* transform = memberTransform(celli, k);
    if (transform && transform->hasR())
    {
        return Foam::transform(transform->R(), value);
    }
    return value;
}


template<class Type>
Foam::Map<Foam::List<Type>> Foam::velmora::zoneDistribute::getFields
(
    const boolList& zone,
    const GeometricField<Type, fvPatchField, volMesh>& phi
)
{
    const Map<Type> remote(getDatafromOtherProc(zone, phi));

    return gatherStencils<Type>
    (
        zone,
        [&](const label celli, const label k)
        {
            return getStencilValue(phi, remote, celli, k);
        }
    );
}


// ************************************************************************* //
