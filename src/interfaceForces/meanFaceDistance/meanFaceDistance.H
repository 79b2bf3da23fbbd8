/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::meanFaceDistance

Description
    The mean face distance of every cell, fvc::average(mag(mesh.delta())):
    the face-area-weighted mean of the distances across its faces, and on
    the boundary the patch faces' own distances.  A property of the mesh,
    kept with it and made again after the mesh moves or changes its
    topology (the mesh deletes it then).

SourceFiles
    meanFaceDistance.C

\*---------------------------------------------------------------------------*/

#ifndef meanFaceDistance_H
#define meanFaceDistance_H

#include "MeshObject.H"
#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class meanFaceDistance Declaration
\*---------------------------------------------------------------------------*/

class meanFaceDistance
:
    public MeshObject<fvMesh, GeometricMeshObject, meanFaceDistance>
{
    // Private data

        //- Mean face distance per cell (unregistered)
        volScalarField distance_;


public:

    //- Runtime type information
    TypeName("meanFaceDistance");


    // Constructors

        //- Compute for a mesh
        explicit meanFaceDistance(const fvMesh& mesh);


    //- Destructor
    virtual ~meanFaceDistance() = default;


    // Member Functions

        //- Mean face distance per cell, and the patch faces' distances
        const volScalarField& distance() const
        {
            return distance_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
