/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "HFStencil.H"
#include "zoneDistribute.H"
#include "processorPolyPatch.H"
#include "wedgePolyPatch.H"
#include "emptyPolyPatch.H"
#include "mathematicalConstants.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

using namespace Foam;

scalar toRadians(const scalar deg)
{
    return deg*constant::mathematical::pi/180.0;
}

vector unitVector(const vector& v)
{
    const scalar magV = mag(v);
    return magV > 0 ? v/magV : v;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::HFStencil::HFStencil(const fvMesh& mesh, const scalar angleTol)
:
    mesh_(mesh),
    cellStencils_(mesh.nCells()),
    isCuboid_(mesh.nCells(), false),
    inZone_(mesh.nCells(), false),
    twoDim_(mesh.nGeometricD() == 2),
    angleTol_(angleTol)
{
    if (mesh.nGeometricD() < 2)
    {
        FatalErrorInFunction
            << "The Height Function Method only works on grids with atleast "
            << nl << "two dimensions"
            << exit(FatalError);
    }

    findCuboids();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::HFStencil::findCuboids()
{
    const scalar cosTol = Foam::cos(toRadians(angleTol_));
    const scalar sinTol = Foam::cos(toRadians(90 - angleTol_));

    const cellList& cells = mesh_.cells();
    const vectorField& C = mesh_.cellCentres();
    const vectorField& Cf = mesh_.faceCentres();

    forAll(cells, celli)
    {
        isCuboid_[celli] = false;

        const cell& c = cells[celli];
        if (c.size() != 6)
        {
            continue;
        }

        // Reference: the face direction with the largest x component (the
        // later face on a tie)
        vector ref(Zero);
        scalar largestX = -GREAT;
        for (const label facei : c)
        {
            const vector d(unitVector(Cf[facei] - C[celli]));
            if (d.x() >= largestX)
            {
                largestX = d.x();
                ref = d;
            }
        }

        bool cuboid = true;
        for (const label facei : c)
        {
            const scalar cosA = mag(unitVector(Cf[facei] - C[celli]) & ref);
            if (cosA >= sinTol && cosA <= cosTol)
            {
                cuboid = false;
                break;
            }
        }
        isCuboid_[celli] = cuboid;
    }

    // Cells on physical boundaries have no complete block
    for (const polyPatch& pp : mesh_.boundaryMesh())
    {
        if
        (
            isA<processorPolyPatch>(pp)
         || isA<wedgePolyPatch>(pp)
         || isA<emptyPolyPatch>(pp)
        )
        {
            continue;
        }
        for (const label celli : pp.faceCells())
        {
            isCuboid_[celli] = false;
        }
    }
}


Foam::label Foam::HFStencil::calcPosInStencil
(
    const vector& cellCentre,
    const vector& otherCentre
) const
{
    vector v(otherCentre - cellCentre);
    const scalar magV = mag(v);
    if (magV != 0)
    {
        v /= magV;
    }
    const scalar s = Foam::sin(toRadians(angleTol_));

    labelVector ijk;
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        ijk[d] = (v[d] <= -s) ? 0 : (v[d] >= s ? 2 : 1);
    }

    if (!twoDim_)
    {
        return ijk.x() + 3*ijk.y() + 9*ijk.z();
    }

    // The solved directions in the order x, y, z become I and J
    const Vector<label>& geomD = mesh_.geometricD();
    label IJ[2] = {1, 1};
    label n = 0;
    for (direction d = 0; d < vector::nComponents && n < 2; ++d)
    {
        if (geomD[d] == 1)
        {
            IJ[n++] = ijk[d];
        }
    }
    return IJ[0] + 3*IJ[1];
}


void Foam::HFStencil::sortStencilToIJKFormat
(
    const label celli,
    const labelList& globalLabels,
    const UList<vector>& centres,
    const vector&
)
{
    labelList& stencil = cellStencils_[celli];
    stencil.setSize(stencilSize());
    stencil = -1;

    const vector& own = mesh_.cellCentres()[celli];
    forAll(globalLabels, i)
    {
        stencil[calcPosInStencil(own, centres[i])] = globalLabels[i];
    }
}


Foam::label Foam::HFStencil::getCellLabel
(
    const label celli,
    const labelVector& ijk
) const
{
    if (!isCuboid_[celli] || !inZone_[celli] || (twoDim_ && ijk.z() != 0))
    {
        return -1;
    }
    return cellStencils_[celli][ijk.x() + 3*ijk.y() + 9*ijk.z()];
}


void Foam::HFStencil::updateStencil(const boolList& nextToInterface)
{
    if (mesh_.topoChanging() || isCuboid_.size() != mesh_.nCells())
    {
        isCuboid_.setSize(mesh_.nCells());
        findCuboids();
        cellStencils_ = List<labelList>(mesh_.nCells());
        inZone_.setSize(mesh_.nCells());
    }
    else if (mesh_.moving())
    {
        cellStencils_ = List<labelList>(mesh_.nCells());
    }

    velmora::zoneDistribute& distribute = velmora::zoneDistribute::New(mesh_);
    distribute.setUpCommforZone(nextToInterface, true);
    const Map<vector> remoteCentres
    (
        distribute.getDatafromOtherProc(nextToInterface, mesh_.C())
    );

    const labelListList& stencils = distribute.getStencil();
    DynamicList<vector> centres(27);

    forAll(cellStencils_, celli)
    {
        inZone_[celli] = false;
        if (!nextToInterface[celli] || !isCuboid_[celli])
        {
            continue;
        }
        if (cellStencils_[celli].empty())
        {
            const labelList& labels = stencils[celli];
            if (labels.size() != stencilSize())
            {
                isCuboid_[celli] = false;
                continue;
            }

            centres.clear();
            for (const label gblIdx : labels)
            {
                centres.append
                (
                    distribute.getValue(mesh_.C(), remoteCentres, gblIdx)
                );
            }
            sortStencilToIJKFormat(celli, labels, centres, Zero);
            if (cellStencils_[celli].found(-1))
            {
                cellStencils_[celli].clear();
                isCuboid_[celli] = false;
                continue;
            }
        }
        inZone_[celli] = true;
    }
}


Foam::Map<Foam::scalar> Foam::HFStencil::getDatafromOtherProc
(
    const boolList& nextToInterface,
    const volScalarField& field
) const
{
    return velmora::zoneDistribute::New(mesh_).getDatafromOtherProc
    (
        nextToInterface,
        field
    );
}


// ************************************************************************* //
