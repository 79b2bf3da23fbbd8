/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceTensionForceModels::heightFunction

Description
    Height-function curvature on cuboid cells.  Around each interface cell
    the phase fraction is summed along the coordinate direction closest to
    the interface normal over the 3x3 (3 on a two-dimensional mesh)
    neighbouring columns (HFStencil, twoDimFDStencil), layer by layer up to
    six cells beyond the interface cell on each side, until one end is full
    and the other empty; the curvature follows from the column heights by
    central differences.  When that direction gives no valid column the
    next one (by normal component) is tried; interface cells without a
    valid column take the weighted paraboloid fit of fitParaboloid.  Cells
    within one point ring of the interface take the curvature of the
    nearest interface centre; Kf = interpolate(K).  nHatf is not set.

    A column that runs into another processor's cells is handed to that
    processor, continued there with the layer count it had, and handed
    back; so a decomposed run finds the columns of a serial run (columns
    crossing one processor boundary on each side).

    Keys of the surfaceForces dictionary:
        angleTol    tolerance (degrees) of the cuboid test and the stencil
                    positions, 0 < angleTol < 45; default 0.001

    Written at write times: "cellDistField" (ring level of five rings),
    "isCuboidField" and "foundHeightField" (1 where a valid column gave the
    curvature).

    The reconstruction registered as "reconstructionScheme" is looked up
    at each correct().  The model needs at least two solved directions and
    refuses axisymmetric (wedge) meshes, whose azimuthal curvature the
    columns miss.

SourceFiles
    heightFunctionCurvature.C

\*---------------------------------------------------------------------------*/

#ifndef heightFunctionCurvature_H
#define heightFunctionCurvature_H

#include "surfaceTensionForceModel.H"
#include "HFStencil.H"
#include "twoDimFDStencil.H"
#include "markInterfaceRegion.H"
#include "DynamicField.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{

/*---------------------------------------------------------------------------*\
                       Class heightFunction Declaration
\*---------------------------------------------------------------------------*/

class heightFunction
:
    public surfaceTensionForceModel
{
    // Private data

        //- Stabilisation of the contact-angle normals
        const dimensionedScalar deltaN_;

        //- Mesh
        const fvMesh& mesh_;

        //- IJK stencils and cuboid flags
        HFStencil stencil_;

        //- Point-ring marking around the interface
        markInterfaceRegion markIntRegion_;

        //- Two solved directions
        const bool twoDim_;


    // Private Member Functions

        //- A diagnostic field registered for one update
        tmp<volScalarField> diagnosticField(const word& name) const;

        //- Write a diagnostic field at write times
        void writeAtWriteTime(const volScalarField& fld) const;

        //- Valid column: one end full and the other empty
        static bool validColumn(const twoDimFDStencil& column);

        //- The column directions of a cell by decreasing normal component
        labelList columnDirections(const vector& n) const;


public:

    //- Runtime type information
    TypeName("heightFunction");


    // Constructors

        //- Construct from the model dictionary, phase fraction, face flux
        //  and velocity
        heightFunction
        (
            const dictionary& dict,
            const volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~heightFunction() = default;


    // Member Functions

        //- Recompute the delta function, K and Kf from the reconstruction
        //  (collective)
        virtual void correct();

        //- Recompute the delta function, K and Kf from the given interface
        //  (flags, area vectors, centres) (collective)
        void correctFrom
        (
            const boolList& interfaceCell,
            const volVectorField& normal,
            const volVectorField& centre
        );

        //- Contact-angle correction of the face normals nHatb (not used by
        //  correct())
        virtual void correctContactAngle
        (
            surfaceVectorField::Boundary& nHatb,
            surfaceVectorField::Boundary& gradAlphaf
        );

        //- The stencils
        const HFStencil& stencil() const
        {
            return stencil_;
        }

        //- alpha full (>= 1 - tol) or empty (< tol)
        static bool fullColumn(const scalar alpha, const scalar tol);

        //- Set the next label of end o of column to celli's neighbour
        void nextCell
        (
            const label celli,
            const HFStencil::orientation o,
            twoDimFDStencil& column
        ) const;

        //- Phase fraction at the global labels
        void getStencilValues
        (
            const Map<scalar>& remote,
            const labelList& labels,
            DynamicField<scalar>& values
        ) const;

        //- Walk side o of column: from the neighbour of celli when celli
        //  is a local cell, else from the end's next label (a continuation)
        void computeColumns
        (
            const Map<scalar>& remote,
            const label celli,
            const HFStencil::orientation o,
            twoDimFDStencil& column
        ) const;

        //- Curvature of paraboloid coefficients
        static scalar calcCurvature(const scalarField& coeffs);

        //- Send every processor its list of columns and collect the lists
        //  sent to this one, in processor order (collective)
        static void exchangeStencils
        (
            const List<List<twoDimFDStencil>>& send,
            List<twoDimFDStencil>& received
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace surfaceTensionForceModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
