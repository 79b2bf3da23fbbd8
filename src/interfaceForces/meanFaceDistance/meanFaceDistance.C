/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "meanFaceDistance.H"
#include "fvcAverage.H"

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
        fvc::average(mag(mesh.delta()))
    )
{}


// ************************************************************************* //
