/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::reconstruction::plicRDF

Description
    Piecewise-linear interface with normals from the reconstructed distance
    function ("plicRDF").  In every cell with
    surfCellTol < alpha < 1 - surfCellTol one plane that cuts off exactly
    the cell's alpha; its normal is found iteratively:
      1. an estimate: the previous normals of the stencil, moved back along
         the velocity over one time step, when they agree (within about
         11.5 degrees, at least two of them), else the least-squares
         gradient of alpha;
      2. the cut of each cell with its estimate;
      3. the signed distance of the cells near the interface to these
         planes (reconstructedDistanceFunction);
      4. new estimates: the least-squares gradient of that distance;
      5. residuals 1 - (plane normal . new estimate), averaged, absolute
         and normalised by the neighbourhood's angular spread; passes 2 to
         5 repeat until the averages fall below tol or relTol, at most
         "iterations" times.
    Cells whose neighbours' planes differ by more than 0.26 rad on average
    (resolved too coarsely) keep the plane of the pass that found it.
    On walls with a contact-angle condition on alpha the boundary values of
    the normal and centre honour the contact angle.
    mapAlphaField sets alpha (and its old time) back from the planes.

    Keys of the solver entry (optional):
    \verbatim
        isoFaceTol          1e-8;   // tolerance of the plane search, (0, 0.5)
        surfCellTol         1e-8;   // band of interface cells, (0, 0.5)
        tol                 1e-6;   // absolute residual
        relTol              0.1;    // normalised residual
        iterations          5;      // passes at most, >= 1
        interpolateNormal   true;   // first estimates from the last normals
    \endverbatim

    With the debug switch on, the initial and final residuals and the
    number of passes are logged.

SourceFiles
    plicRDF.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraPlicRDF_H
#define velmoraPlicRDF_H

#include "reconstructionSchemes.H"
#include "surfaceIteratorPLIC.H"
#include "reconstructedDistanceFunction.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{

/*---------------------------------------------------------------------------*\
                           Class plicRDF Declaration
\*---------------------------------------------------------------------------*/

class plicRDF
:
    public reconstructionSchemes
{
public:

    //- Residual of one interface cell
    struct normalRes
    {
        label cellLabel = -1;
        scalar residual = 0;
        scalar avgAngle = 0;
    };


private:

    // Private data

        //- Mesh
        const fvMesh& mesh_;

        //- Normal estimate of each interface label, same order
        DynamicField<vector> normalEstimates_;

        //- Tolerance of the plane search
        scalar isoFaceTol_;

        //- Band of interface cells
        scalar surfCellTol_;

        //- Absolute residual tolerance
        scalar tol_;

        //- Normalised residual tolerance
        scalar relTol_;

        //- Passes at most
        label iterations_;

        //- First estimates from the previous normals
        bool interpolateNormal_;

        //- The mesh's distance function
        reconstructedDistanceFunction& distanceFunction_;

        //- Plane search, holding the last cut
        surfaceIteratorPLIC surfaceIterator_;

        //- Passes of the last reconstruction (-1 before the first)
        label lastIterations_;


    // Private Member Functions

        //- Interface cells, labels, band and stencils; first estimates
        //  from the previous normals or from the gradient of alpha
        void setInitNormals(bool interpolate);

        //- Estimates from the previous normals where they agree, else the
        //  gradient of alpha
        void interpolateNormal();

        //- Estimates: least-squares gradients of phi
        void gradSurf(const volScalarField& phi);

        //- Cut interface label i with its estimate
        void cutInterfaceCell(const label i);

        //- Residuals of the planes against the estimates
        void calcResidual(List<normalRes>& normalResidual);

        //- Boundary values of normal and centre on contact-angle walls
        void centreAndNormalBC();


public:

    //- Runtime type information
    TypeName("plicRDF");


    // Constructors

        //- Construct from phase fraction, face flux, velocity and the solver
        //  dictionary; makes a first reconstruction with gradient normals
        plicRDF
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict
        );

        //- No copy
        plicRDF(const plicRDF&) = delete;


    //- Destructor
    virtual ~plicRDF() = default;


    // Member Functions

        //- Reconstruct the interface
        virtual void reconstruct(bool forceUpdate = true);

        //- Set alpha to the volume fraction behind each cell's plane
        virtual void mapAlphaField() const;

        //- Normal estimates of the last reconstruction
        const DynamicField<vector>& normalEstimates() const
        {
            return normalEstimates_;
        }

        //- Index of the last pass of the last reconstruction (-1 before
        //  the first)
        label lastIterations() const
        {
            return lastIterations_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace reconstruction
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
