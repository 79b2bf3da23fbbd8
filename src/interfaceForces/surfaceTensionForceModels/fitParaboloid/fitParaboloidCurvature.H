/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceTensionForceModels::fitParaboloid

Description
    Curvature from a weighted least-squares paraboloid through the
    interface centres of the point-neighbour stencil of each interface cell
    (velmora::zoneDistribute), in the frame with its origin at the cell's
    own interface centre and its third axis along the unit interface
    normal; weights |normal|^0.25 (interface area):

        two-dimensional:   f = a x + b x^2,  K = 2b/(1 + a^2)^1.5
        three-dimensional: f = a x + b y + c x^2 + d y^2 + e x y,
            K = (2c (1 + b^2) + 2d (1 + a^2) - 2e a b)/(1 + a^2 + b^2)^1.5

    (0 with fewer stencil planes than coefficients).  Cells within one
    point ring of the interface take the curvature of the nearest interface
    centre in their stencil.  The face curvature is the mean of the
    interface cells on either side of a face (the one interface cell's
    value when only one side is an interface cell, 0 otherwise), across
    processor and cyclic patches as on internal faces.  nHatf is not set.

    On walls with a contact-angle condition for alpha1, correctContactAngle
    of an interface normal and centre field sets their boundary values to a
    ghost interface beyond the wall that meets it at the contact angle (not
    used by correct()).

    The reconstruction registered as "reconstructionScheme" is looked up
    at each correct().  On an axisymmetric (wedge) mesh the two-dimensional
    fit misses the azimuthal curvature, and a one-dimensional mesh has no
    curve to fit: the model refuses both at construction.

SourceFiles
    fitParaboloidCurvature.C

\*---------------------------------------------------------------------------*/

#ifndef fitParaboloidCurvature_H
#define fitParaboloidCurvature_H

#include "surfaceTensionForceModel.H"
#include "leastSquareFitParabolid.H"
#include "globalIndex.H"
#include "Map.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{

/*---------------------------------------------------------------------------*\
                        Class fitParaboloid Declaration
\*---------------------------------------------------------------------------*/

class fitParaboloid
:
    public surfaceTensionForceModel
{
    // Private data

        //- Stabilisation of the contact-angle normals
        const dimensionedScalar deltaN_;


    // Private Member Functions

        //- Face curvature from the interface cells on either side
        void faceCurvature(const boolList& interfaceCell);


public:

    //- Runtime type information
    TypeName("fitParaboloid");


    // Constructors

        //- Construct from the model dictionary, phase fraction, face flux
        //  and velocity
        fitParaboloid
        (
            const dictionary& dict,
            const volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~fitParaboloid() = default;


    // Static Member Functions

        //- The mesh, once found fit for the fit: fatal input error on
        //  dict, naming the model, on a mesh of fewer than two geometric
        //  dimensions or an axisymmetric (wedge) mesh
        static const fvMesh& checkMesh
        (
            const fvMesh& mesh,
            const word& model,
            const dictionary& dict
        );

        //- The paraboloid fitter of the mesh
        static leastSquareFitParabolid paraboloidFitter(const fvMesh& mesh);

        //- Curvature of the paraboloid coefficients (2 or 5)
        static scalar calcCurvature(const scalarField& coeffs);

        //- Curvature at c (unit normal nHat) of the paraboloid through the
        //  stencil centres whose normals are non-zero, weighted by
        //  |normal|^0.25; 0 with fewer of them than nCoeffs
        static scalar paraboloidCurvature
        (
            leastSquareFitParabolid& fitter,
            const label nCoeffs,
            const point& c,
            const vector& nHat,
            const UList<point>& centres,
            const UList<vector>& normals
        );

        //- Paraboloid curvature of the interface cells with a non-zero
        //  normal whose flag is set in cells (collective); other cells of
        //  K are left unchanged
        static void fitInterfaceCells
        (
            const fvMesh& mesh,
            const boolList& cells,
            const volVectorField& normal,
            const volVectorField& centre,
            scalarField& K
        );

        //- Every band cell that is not an interface cell takes K of the
        //  interface centre nearest to its cell centre among the other
        //  members of its stencil (0 without one) (collective)
        static void nearestInterfaceCurvature
        (
            const boolList& band,
            const boolList& interfaceCell,
            const volVectorField& centre,
            volScalarField& K
        );


    // Member Functions

        //- Recompute the delta function, K and Kf from the reconstruction
        virtual void correct();

        //- Recompute the delta function, K and Kf from the given interface
        //  (flags, area vectors, centres) (collective)
        void correctFrom
        (
            const boolList& interfaceCell,
            const volVectorField& normal,
            const volVectorField& centre
        );

        //- Does nothing: the fit uses no face normals
        virtual void correctContactAngle
        (
            surfaceVectorField::Boundary& nHatb,
            surfaceVectorField::Boundary& gradAlphaf
        );

        //- Ghost interface beyond the contact-angle walls of alpha1: on a
        //  face whose cell's interface plane (area vector m, centre) cuts
        //  it, the boundary centre becomes p + d/deltaCoeff and the
        //  boundary normal m, with p the mean of the cut points,
        //  d = sin(theta) nf + cos(theta) t and t the unit wall-tangential
        //  part of -m; every other face of these walls gets zero centre
        //  and normal.  Other patches are left as they are.
        void correctContactAngle
        (
            volVectorField& normal,
            volVectorField& centre
        );

        //- Values of field at global labels (cells with a zero value left
        //  out); off-processor labels and boundary faces from remote
        static List<vector> getFaceCentres
        (
            const globalIndex& numbering,
            const DynamicList<label>& labels,
            const volVectorField& field,
            const Map<vector>& remote
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace surfaceTensionForceModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
