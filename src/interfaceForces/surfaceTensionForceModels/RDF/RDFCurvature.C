/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "RDFCurvature.H"
#include "reconstructionSchemes.H"
#include "processorPolyPatch.H"
#include "wedgePolyPatch.H"
#include "syncTools.H"
#include "interpolationCellPoint.H"
#include "indexedOctree.H"
#include "treeDataPoint.H"
#include "Random.H"
#include "plane.H"
#include "fvcGrad.H"
#include "fvcDiv.H"
#include "surfaceInterpolate.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{
    defineTypeNameAndDebug(RDF, 0);
    addToRunTimeSelectionTable(surfaceTensionForceModel, RDF, components);
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

using namespace Foam;

bool hasWedge(const fvMesh& mesh)
{
    for (const polyPatch& pp : mesh.boundaryMesh())
    {
        if (isA<wedgePolyPatch>(pp))
        {
            return true;
        }
    }
    return false;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceTensionForceModels::RDF::RDF
(
    const dictionary& dict,
    const volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    surfaceTensionForceModel(typeName, dict, alpha1, phi, U),
    curvFromTr_(dict.getOrDefault<bool>("curvFromTr", true)),
    deltaN_(deltaN(alpha1.mesh())),
    interfaceCentres_(alpha1.mesh().nCells()),
    interfaceNormals_(alpha1.mesh().nCells()),
    RDF_(reconstructedDistanceFunction::New(alpha1.mesh()))
{
    if (hasWedge(alpha1.mesh()))
    {
        curvFromTr_ = false;
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::labelList Foam::surfaceTensionForceModels::RDF::getNeibourProcs
(
    const List<bool>& nextToInterface
) const
{
    const fvMesh& mesh = alpha1_.mesh();
    const labelListList& pointCells = mesh.pointCells();
    const labelList self(1, Pstream::myProcNo());

    Map<labelList> pointProcs;
    for (const polyPatch& pp : mesh.boundaryMesh())
    {
        if (!isA<processorPolyPatch>(pp))
        {
            continue;
        }
        for (const label pointi : pp.meshPoints())
        {
            for (const label celli : pointCells[pointi])
            {
                if (nextToInterface[celli])
                {
                    pointProcs.insert(pointi, self);
                    break;
                }
            }
        }
    }

    syncTools::syncPointMap(mesh, pointProcs, appendOp<label>());

    labelHashSet procs;
    forAllConstIters(pointProcs, iter)
    {
        procs.insert(*iter);
    }

    return procs.toc();
}


Foam::label Foam::surfaceTensionForceModels::RDF::closestDistToSurface
(
    const vector& p
) const
{
    label nearest = -1;
    scalar nearestDist = GREAT;
    forAll(interfaceCentres_, i)
    {
        const scalar d = mag(interfaceCentres_[i] - p);
        if (nearest == -1 || d < nearestDist)
        {
            nearest = i;
            nearestDist = d;
        }
    }
    return nearest;
}


Foam::scalar Foam::surfaceTensionForceModels::RDF::distanceToSurfacePlane
(
    const vector& p
) const
{
    const label k = closestDistToSurface(p);
    if (k < 0)
    {
        FatalErrorInFunction
            << "No interface centre: the distance to the interface is "
            << "undefined before an update with interface cells"
            << abort(FatalError);
    }

    const plane pl(interfaceCentres_[k], interfaceNormals_[k]);
    return (p - pl.origin()) & pl.normal();
}


void Foam::surfaceTensionForceModels::RDF::correct()
{
    const reconstructionSchemes& surf =
        reconstructedInterface<reconstructionSchemes>();

    correctFrom(surf.interfaceCell(), surf.normal(), surf.centre());
}


void Foam::surfaceTensionForceModels::RDF::correctFrom
(
    const boolList&,
    const volVectorField& normal,
    const volVectorField& centre
)
{
    deltaFunctionModel_->calculateDeltaFunction();

    const fvMesh& mesh = alpha1_.mesh();
    const label nCells = mesh.nCells();

    // Local interface entries, in cell order
    interfaceCentres_.clear();
    interfaceNormals_.clear();
    interfaceCentres_.reserve(nCells);
    interfaceNormals_.reserve(nCells);
    boolList interfaceCell(nCells, false);
    forAll(interfaceCell, celli)
    {
        if (mag(normal[celli]) != 0)
        {
            interfaceCentres_.append(centre[celli]);
            interfaceNormals_.append(normal[celli]);
            interfaceCell[celli] = true;
        }
    }

    RDF_.markCellsNearSurf(interfaceCell, 3);
    const boolList& nextToInterface = RDF_.nextToInterface();

    const labelList procs(getNeibourProcs(nextToInterface));
    distributeField(procs, interfaceCentres_);
    distributeField(procs, interfaceNormals_);

    RDF_.constructRDFOctree
    (
        nextToInterface,
        interfaceCentres_,
        interfaceNormals_
    );
    RDF_.correctBoundaryConditions();

    const dimensionedScalar stab
    (
        "deltaN",
        dimless/dimLength,
        1e-14/Foam::pow(average(mesh.V()).value(), 0.3333333333333333)
    );
    const dimensionedScalar unitLength("unitLength", dimLength, 1);

    // Cell and face unit normals of the distance function
    volVectorField n(fvc::grad(RDF_));
    n /= mag(n) + stab*unitLength;
    n.correctBoundaryConditions();

    surfaceVectorField interfaceVec("interfaceVec", fvc::interpolate(n));
    surfaceVectorField normalVec
    (
        "normalVec",
        interfaceVec/(mag(interfaceVec) + stab*unitLength)
    );

    correctContactAngle
    (
        normalVec.boundaryFieldRef(),
        interfaceVec.boundaryFieldRef()
    );

    if (curvFromTr_)
    {
        // Physical boundaries take the corrected face normals; coupled
        // patches keep the values of their neighbours
        volVectorField::Boundary& nb = n.boundaryFieldRef();
        forAll(nb, patchi)
        {
            if (!nb[patchi].coupled())
            {
                nb[patchi] == normalVec.boundaryField()[patchi];
            }
        }
    }

    nHatf_ = normalVec & mesh.Sf();

    if (curvFromTr_)
    {
        K_ = -tr(fvc::grad(n));
    }
    else
    {
        K_ = -fvc::div(nHatf_);
    }

    // Curvature at the interface centres, from the cell values of the
    // formula interpolated through the mesh points
    const volScalarField curvature("curvature", K_);
    const interpolationCellPoint<scalar> interpolator(curvature);

    DynamicField<scalar> interfaceCurvature(nCells);
    forAll(interfaceCell, celli)
    {
        if (interfaceCell[celli])
        {
            K_[celli] = interpolator.interpolate(centre[celli], celli, -1);
            interfaceCurvature.append(K_[celli]);
        }
        else
        {
            K_[celli] = 0;
        }
    }

    distributeField(procs, interfaceCurvature);

    // The other band cells: curvature of the nearest interface centre
    autoPtr<indexedOctree<treeDataPoint>> treePtr;
    if (interfaceCentres_.size())
    {
        const pointField& points = interfaceCentres_;
        Random rndGen(17301893);
        treeBoundBox bb(treeBoundBox(points).extend(rndGen, 1e-4));
        bb.min() -= point::uniform(1e-8);
        bb.max() += point::uniform(1e-8);

        treePtr.reset
        (
            new indexedOctree<treeDataPoint>
            (
                treeDataPoint(points),
                bb,
                8,
                10,
                3
            )
        );
    }

    const vectorField& C = mesh.cellCentres();
    forAll(nextToInterface, celli)
    {
        if (interfaceCell[celli] || !nextToInterface[celli])
        {
            continue;
        }
        if (treePtr.valid() && treePtr->nodes().size())
        {
            const pointIndexHit hit = treePtr->findNearest(C[celli], 1e15);
            if (hit.hit())
            {
                K_[celli] = interfaceCurvature[hit.index()];
            }
        }
    }

    K_.correctBoundaryConditions();
    Kf_ = fvc::interpolate(K_);
}


void Foam::surfaceTensionForceModels::RDF::correctContactAngle
(
    surfaceVectorField::Boundary& nHatb,
    surfaceVectorField::Boundary& gradAlphaf
)
{
    applyContactAngle(nHatb, gradAlphaf, deltaN_);
}


// ************************************************************************* //
