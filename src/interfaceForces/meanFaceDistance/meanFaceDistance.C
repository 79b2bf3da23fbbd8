/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "meanFaceDistance.H"
#include "surfaceFields.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(meanFaceDistance, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::meanFaceDistance::meanFaceDistance(const fvMesh& mesh)
:
    MeshObject<fvMesh, Foam::GeometricMeshObject, meanFaceDistance>(mesh),
    distance_
    (
        IOobject
        (
            "meanFaceDistance",
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        ),
        mesh,
        dimLength
    )
{
    // fvc::average(mag(mesh.delta())) face by face, without its face
    // fields: the sums of |Sf| |delta| and of |Sf| per cell in the order of
    // fvc::surfaceSum (internal faces, then the patches), so the values
    // are the same to the last bit
    const labelUList& own = mesh.owner();
    const labelUList& nei = mesh.neighbour();
    const vectorField& C = mesh.cellCentres();
    const scalarField& magSf = mesh.magSf();

    scalarField& sumAd = distance_.primitiveFieldRef();
    sumAd = 0;
    scalarField sumA(mesh.nCells(), Zero);

    forAll(own, facei)
    {
        const scalar a = magSf[facei];
        const scalar ad = a*mag(C[nei[facei]] - C[own[facei]]);
        sumAd[own[facei]] += ad;
        sumAd[nei[facei]] += ad;
        sumA[own[facei]] += a;
        sumA[nei[facei]] += a;
    }

    volScalarField::Boundary& bd = distance_.boundaryFieldRef();
    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& p = mesh.boundary()[patchi];
        const labelUList& faceCells = p.faceCells();
        const scalarField& pMagSf = p.magSf();
        const scalarField d(mag(p.delta()));
        forAll(p, i)
        {
            sumAd[faceCells[i]] += pMagSf[i]*d[i];
            sumA[faceCells[i]] += pMagSf[i];
        }
        bd[patchi] = d;
    }

    sumAd /= sumA;
    distance_.correctBoundaryConditions();
}


// ************************************************************************* //
