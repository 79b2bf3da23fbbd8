/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "reconstructedDistanceFunction.H"
#include "calculatedFvPatchFields.H"
#include "alphaContactAngleTwoPhaseFvPatchScalarField.H"
#include "indexedOctree.H"
#include "treeDataPoint.H"
#include "Random.H"
#include "unitConversion.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(reconstructedDistanceFunction, 0);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

using namespace Foam;

//- IOobject of a new registered object, after checking that no other object
//  of the mesh's registry has its name (a second registration would be
//  dropped without notice)
IOobject freshIO
(
    const fvMesh& mesh,
    const word& name,
    const IOobject::writeOption wOpt
)
{
    if (mesh.thisDb().found(name))
    {
        FatalErrorInFunction
            << "Cannot create " << name << " on mesh " << mesh.name()
            << ": the name is taken by an object of type "
            << mesh.thisDb().lookupObject<regIOobject>(name).type()
            << exit(FatalError);
    }

    return IOobject
    (
        name,
        mesh.time().timeName(),
        mesh,
        IOobject::NO_READ,
        wOpt
    );
}


//- The smaller in magnitude of two distances (the smaller value on a tie)
scalar nearer(const scalar a, const scalar b)
{
    if (mag(a) != mag(b))
    {
        return mag(a) < mag(b) ? a : b;
    }
    return min(a, b);
}

} // End anonymous namespace


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

bool Foam::reconstructedDistanceFunction::stencilDistance
(
    const point& x,
    const label celli,
    const velmora::zoneDistribute& distribute,
    const volVectorField& centre,
    const volVectorField& normal,
    const Map<vector>& remoteCentres,
    const Map<vector>& remoteNormals,
    scalar& distance
) const
{
    const labelList& stencil = distribute.getStencil()[celli];

    scalar sumW = 0;
    scalar sumWD = 0;
    forAll(stencil, k)
    {
        const vector n
        (
            distribute.getStencilValue(normal, remoteNormals, celli, k)
        );
        const scalar magN = mag(n);
        if (magN == 0)
        {
            continue;
        }
        const vector nHat(n/magN);

        const vector r
        (
            distribute.getStencilPosition(centre, remoteCentres, celli, k)
          - x
        );
        const scalar magR = mag(r);

        // Squared cosine between the normal and the direction to the plane
        const scalar w = (magR != 0) ? sqr((r & nHat)/magR) : 1;

        sumW += w;
        sumWD -= w*(r & nHat);
    }

    if (sumW == 0)
    {
        return false;
    }

    distance = sumWD/sumW;
    return true;
}


void Foam::reconstructedDistanceFunction::zoneDistances
(
    const boolList& zone,
    const volVectorField& centre,
    const volVectorField& normal,
    const velmora::zoneDistribute& distribute,
    const Map<vector>& remoteCentres,
    const Map<vector>& remoteNormals
)
{
    const volVectorField& C = mesh_.C();
    volScalarField& rdf = *this;

    forAll(zone, celli)
    {
        if (!zone[celli])
        {
            continue;
        }

        if (mag(normal[celli]) != 0)
        {
            rdf[celli] =
                (C[celli] - centre[celli]) & normal[celli]/mag(normal[celli]);
        }
        else
        {
            stencilDistance
            (
                C[celli],
                celli,
                distribute,
                centre,
                normal,
                remoteCentres,
                remoteNormals,
                rdf[celli]
            );
        }
    }
}


template<class FaceDistance>
void Foam::reconstructedDistanceFunction::setCalculatedFaces
(
    const FaceDistance& faceDistance
)
{
    volScalarField::Boundary& rdfBf = boundaryFieldRef();

    forAll(rdfBf, patchi)
    {
        if (rdfBf[patchi].type() != calculatedFvPatchScalarField::typeName)
        {
            continue;
        }

        const fvPatch& patch = mesh_.boundary()[patchi];
        const labelUList& faceCells = patch.faceCells();
        const vectorField& Cf = patch.Cf();

        forAll(faceCells, i)
        {
            rdfBf[patchi][i] = faceDistance(Cf[i], faceCells[i]);
        }
    }
}


void Foam::reconstructedDistanceFunction::secondRingDistances
(
    const boolList& zone,
    const volVectorField& centre,
    const volVectorField& normal,
    velmora::zoneDistribute& distribute
)
{
    const volVectorField& C = mesh_.C();
    const globalIndex& gi = distribute.globalNumbering();

    const Map<vector> remoteCentres(distribute.getDatafromOtherProc(zone, centre));
    const Map<vector> remoteNormals(distribute.getDatafromOtherProc(zone, normal));
    const Map<vector> remoteC(distribute.getDatafromOtherProc(zone, C));
    const Map<scalar> remoteLevel
    (
        distribute.getDatafromOtherProc(zone, cellDistLevel_)
    );

    // Nearest plane of every second-ring cell of this processor, and the
    // candidates for second-ring cells of the others
    Map<scalar> nearest;
    const auto keepNearer = [&nearest](const label w, const scalar distance)
    {
        auto iter = nearest.find(w);
        if (iter.found())
        {
            *iter = nearer(*iter, distance);
        }
        else
        {
            nearest.insert(w, distance);
        }
    };
    List<DynamicList<label>> sendCells(Pstream::nProcs());
    List<DynamicList<scalar>> sendDistances(Pstream::nProcs());

    forAll(zone, celli)
    {
        if (!zone[celli] || mag(normal[celli]) != 0)
        {
            continue;
        }

        const labelList& stencil = distribute.getStencil()[celli];
        for (label k = 1; k < stencil.size(); ++k)
        {
            const label gblIdx = stencil[k];
            if
            (
                !distribute.isCell(gblIdx)
             || distribute.getValue(cellDistLevel_, remoteLevel, gblIdx) >= 0
            )
            {
                continue;
            }

            const point x(distribute.getStencilPosition(C, remoteC, celli, k));

            bool found = false;
            scalar distance = 0;
            forAll(stencil, a)
            {
                const vector n
                (
                    distribute.getStencilValue(normal, remoteNormals, celli, a)
                );
                if (mag(n) == 0)
                {
                    continue;
                }
                const scalar v =
                (
                    x
                  - distribute.getStencilPosition
                    (
                        centre,
                        remoteCentres,
                        celli,
                        a
                    )
                ) & n/mag(n);

                distance = found ? nearer(distance, v) : v;
                found = true;
            }

            if (!found)
            {
                continue;
            }

            if (gi.isLocal(gblIdx))
            {
                keepNearer(gi.toLocal(gblIdx), distance);
            }
            else
            {
                const label proci = gi.whichProcID(gblIdx);
                sendCells[proci].append(gblIdx - gi.offset(proci));
                sendDistances[proci].append(distance);
            }
        }
    }

    if (Pstream::parRun())
    {
        PstreamBuffers pBufs(Pstream::commsTypes::nonBlocking);
        forAll(sendCells, proci)
        {
            if (proci != Pstream::myProcNo())
            {
                UOPstream os(proci, pBufs);
                os << sendCells[proci] << sendDistances[proci];
            }
        }
        pBufs.finishedSends();

        forAll(sendCells, proci)
        {
            if (proci != Pstream::myProcNo())
            {
                UIPstream is(proci, pBufs);
                labelList cells;
                scalarList distances;
                is >> cells >> distances;
                forAll(cells, i)
                {
                    keepNearer(cells[i], distances[i]);
                }
            }
        }
    }

    volScalarField& rdf = *this;
    forAllConstIters(nearest, iter)
    {
        rdf[iter.key()] = *iter;
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::reconstructedDistanceFunction::reconstructedDistanceFunction
(
    const fvMesh& mesh
)
:
    volScalarField
    (
        freshIO(mesh, "reconstructedDistanceFunction", IOobject::AUTO_WRITE),
        mesh,
        dimensionedScalar("reconDistFunc", dimLength, 0),
        calculatedFvPatchScalarField::typeName
    ),
    mesh_(mesh),
    markRegion_(mesh),
    cellDistLevel_
    (
        freshIO(mesh, "cellDistLevel_", IOobject::NO_WRITE),
        mesh,
        dimensionedScalar("cellDistLevel_", dimless, -1),
        calculatedFvPatchScalarField::typeName
    ),
    nextToInterface_(mesh.nCells(), false)
{}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::reconstructedDistanceFunction&
Foam::reconstructedDistanceFunction::New(const fvMesh& mesh)
{
    auto* ptr = mesh.thisDb().getObjectPtr<reconstructedDistanceFunction>
    (
        "reconstructedDistanceFunction"
    );

    if (ptr)
    {
        return *ptr;
    }

    return regIOobject::store(new reconstructedDistanceFunction(mesh));
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::reconstructedDistanceFunction::markCellsNearSurf
(
    const boolList& interfaceCells,
    const label neiRingLevel
)
{
    markRegion_.markCellsNearSurf
    (
        interfaceCells,
        neiRingLevel,
        nextToInterface_,
        cellDistLevel_
    );
}


const Foam::volScalarField& Foam::reconstructedDistanceFunction::constructRDF
(
    const boolList& nextToInterface,
    const volVectorField& centre,
    const volVectorField& normal,
    velmora::zoneDistribute& distribute,
    bool updateStencil
)
{
    if (nextToInterface.size() != centre.size())
    {
        FatalErrorInFunction
            << "size of nextToInterface: " << nextToInterface.size()
            << "size of centre:" << centre.size()
            << "do not match. Did the mesh change?"
            << exit(FatalError);
    }

    distribute.setUpCommforZone(nextToInterface, updateStencil);

    const Map<vector> remoteCentres
    (
        distribute.getDatafromOtherProc(nextToInterface, centre)
    );
    const Map<vector> remoteNormals
    (
        distribute.getDatafromOtherProc(nextToInterface, normal)
    );

    zoneDistances
    (
        nextToInterface,
        centre,
        normal,
        distribute,
        remoteCentres,
        remoteNormals
    );

    volScalarField& rdf = *this;
    forAll(nextToInterface, celli)
    {
        if (!nextToInterface[celli])
        {
            rdf[celli] = 0;
        }
    }

    // Boundary faces next to a band cell (of the caller's band and of the
    // last marking, whose stencils were exchanged)
    setCalculatedFaces
    (
        [&](const point& x, const label own)
        {
            scalar distance = 0;
            if
            (
                nextToInterface[own]
             && own < nextToInterface_.size()
             && nextToInterface_[own]
            )
            {
                stencilDistance
                (
                    x,
                    own,
                    distribute,
                    centre,
                    normal,
                    remoteCentres,
                    remoteNormals,
                    distance
                );
            }
            return distance;
        }
    );

    rdf.correctBoundaryConditions();

    return *this;
}


const Foam::volScalarField& Foam::reconstructedDistanceFunction::constructRDF
(
    const boolList& interfaceCells,
    const volVectorField& centre,
    const volVectorField& normal,
    const label neiRingLevel,
    velmora::zoneDistribute& distribute
)
{
    if (neiRingLevel != 1 && neiRingLevel != 2)
    {
        FatalErrorInFunction
            << "currently the maximum distance to surface is two cells  "
            << "but neiRingLevel is " << neiRingLevel
            << exit(FatalError);
    }

    markCellsNearSurf(interfaceCells, 1);
    const boolList& zone = nextToInterface_;

    distribute.setUpCommforZone(zone, true);

    const Map<vector> remoteCentres(distribute.getDatafromOtherProc(zone, centre));
    const Map<vector> remoteNormals(distribute.getDatafromOtherProc(zone, normal));

    zoneDistances
    (
        zone,
        centre,
        normal,
        distribute,
        remoteCentres,
        remoteNormals
    );

    if (neiRingLevel == 2)
    {
        secondRingDistances(zone, centre, normal, distribute);
    }

    return *this;
}


const Foam::volScalarField&
Foam::reconstructedDistanceFunction::constructRDFOctree
(
    const boolList& nextToInterface,
    const pointField& centre,
    const vectorField& normal
)
{
    // Entries with a zero normal hold no plane
    DynamicList<point> planeCentres(centre.size());
    DynamicList<label> planeIndices(centre.size());
    forAll(centre, i)
    {
        if (mag(normal[i]) != 0)
        {
            planeCentres.append(centre[i]);
            planeIndices.append(i);
        }
    }
    const pointField treePoints(std::move(planeCentres));

    autoPtr<indexedOctree<treeDataPoint>> treePtr;
    if (treePoints.size())
    {
        Random rndGen(1234567);
        treeBoundBox bb(treeBoundBox(treePoints).extend(rndGen, 1e-4));
        bb.min() -= point::uniform(1e-8);
        bb.max() += point::uniform(1e-8);

        treePtr.reset
        (
            new indexedOctree<treeDataPoint>
            (
                treeDataPoint(treePoints),
                bb,
                8,
                10,
                3
            )
        );
    }

    const auto nearestDistance = [&](const point& x)
    {
        if (!treePtr.valid())
        {
            return scalar(0);
        }
        const pointIndexHit hit = treePtr->findNearest(x, 1e15);
        if (!hit.hit())
        {
            return scalar(0);
        }
        const label i = planeIndices[hit.index()];
        return (x - centre[i]) & normal[i]/mag(normal[i]);
    };

    const auto inBand = [&](const label celli)
    {
        return celli < nextToInterface.size() && nextToInterface[celli];
    };

    const volVectorField& C = mesh_.C();
    volScalarField& rdf = *this;

    forAll(rdf, celli)
    {
        rdf[celli] = inBand(celli) ? nearestDistance(C[celli]) : 0;
    }

    setCalculatedFaces
    (
        [&](const point& x, const label own)
        {
            return inBand(own) ? nearestDistance(x) : 0;
        }
    );

    return *this;
}


void Foam::reconstructedDistanceFunction::updateContactAngle
(
    const volScalarField& alpha,
    const volVectorField& U,
    const surfaceVectorField::Boundary& nHat
)
{
    volScalarField::Boundary& rdfBf = boundaryFieldRef();

    forAll(alpha.boundaryField(), patchi)
    {
        const auto* acap =
            dynamic_cast<const alphaContactAngleTwoPhaseFvPatchScalarField*>
            (
                &alpha.boundaryField()[patchi]
            );

        if (acap)
        {
            const fvPatch& patch = mesh_.boundary()[patchi];

            const scalarField theta
            (
                degToRad()*acap->theta(U.boundaryField()[patchi], nHat[patchi])
            );
            const scalarField d(patch.nf() & patch.delta());

            rdfBf[patchi] == d*cos(theta) + rdfBf[patchi].patchInternalField();
        }
    }
}


// ************************************************************************* //
