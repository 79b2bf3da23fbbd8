/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::reconstruction::gradAlpha

Description
    Piecewise-linear interface ("gradAlpha"): in every cell with
    surfCellTol < alpha < 1 - surfCellTol one plane whose normal is the
    least-squares gradient of alpha over the cell's point-neighbour stencil
    and whose position cuts off exactly the cell's alpha.

    Every band cell is flagged and listed; a band cell whose gradient is
    zero, or whose cut fails, keeps a zero normal and centre.
    mapAlphaField sets alpha (and its old time) back from the planes.

    Keys of the solver entry (optional):
    \verbatim
        isoFaceTol      1e-8;   // tolerance of the plane search, (0, 0.5)
        surfCellTol     1e-8;   // band of interface cells, (0, 0.5)
    \endverbatim

    (Not the curvature model of the same type name in the surface-force
    library.)

SourceFiles
    gradAlpha.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraGradAlphaReconstruction_H
#define velmoraGradAlphaReconstruction_H

#include "reconstructionSchemes.H"
#include "surfaceIteratorPLIC.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{

/*---------------------------------------------------------------------------*\
                          Class gradAlpha Declaration
\*---------------------------------------------------------------------------*/

class gradAlpha
:
    public reconstructionSchemes
{
    // Private data

        //- Mesh
        const fvMesh& mesh_;

        //- Gradient normal of each interface label, same order
        DynamicField<vector> interfaceNormal_;

        //- Tolerance of the plane search
        scalar isoFaceTol_;

        //- Band of interface cells
        scalar surfCellTol_;

        //- Plane search, holding the last cut
        surfaceIteratorPLIC sIterPLIC_;


protected:

    // Protected Constructors

        //- Construct for a derived scheme of the given type name;
        //  reconstructs unless told not to (the interface stays zero until
        //  the first reconstruction)
        gradAlpha
        (
            const word& type,
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict,
            const bool reconstructNow = true
        );


public:

    //- Runtime type information
    TypeName("gradAlpha");


    // Constructors

        //- Construct from phase fraction, face flux, velocity and the solver
        //  dictionary; reconstructs
        gradAlpha
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict
        );

        //- No copy
        gradAlpha(const gradAlpha&) = delete;


    //- Destructor
    virtual ~gradAlpha() = default;


    // Member Functions

        //- Fill the gradient normals with the least-squares gradients of
        //  phi, one per interface label (collective)
        void gradSurf(const volScalarField& phi);

        //- Gradient normals of the last reconstruction
        const DynamicField<vector>& gradientNormals() const
        {
            return interfaceNormal_;
        }

        //- Reconstruct the interface
        virtual void reconstruct(bool forceUpdate = true);

        //- Set alpha to the volume fraction behind each cell's plane
        virtual void mapAlphaField() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace reconstruction
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
