/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::reconstruction::areaFractionReconstruction

Description
    Face area fractions "alphaf" (grouped with the phase) of a reconstructed
    interface: for every face the fraction of its area behind the interface
    planes of the cells next to it.  With f_o and f_k the fractions seen
    from the two cells' planes (0 for a cell that is not an interface cell)
    and tol = surfCellTol:
      - both above tol: their mean;
      - one above tol: that one;
      - both below tol: 1 when either cell's alpha exceeds 1 - tol, else 0;
      - otherwise (a fraction exactly tol): the linear interpolate of alpha.
    Faces on processor and cyclic patches are decided alike, each side with
    its own cell's plane (the neighbour's moved across the patch), so a
    decomposed run gives the serial fractions.  On other patches a face
    takes the fraction seen with the patch values of the normal and centre
    (set on contact-angle walls by plicRDF) when it is above tol, else the
    patch value of alpha.

    It is itself a scheme ("areaFractionReconstruction", a gradAlpha
    reconstruction) whose own interface is made once, at construction; the
    two-phase solvers build one without it (reconstructNow false) and
    compute the fractions from the advection scheme's reconstruction with
    calcAreaFractions(alpha, surf).

    Key of the solver entry (optional):
    \verbatim
        surfCellTol     1e-8;   // in (0, 0.5)
    \endverbatim

SourceFiles
    areaFractionReconstruction.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraAreaFractionReconstruction_H
#define velmoraAreaFractionReconstruction_H

#include "gradAlpha.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{

/*---------------------------------------------------------------------------*\
                  Class areaFractionReconstruction Declaration
\*---------------------------------------------------------------------------*/

class areaFractionReconstruction
:
    public gradAlpha
{
    // Private data

        //- Mesh
        const fvMesh& mesh_;

        //- Threshold of the decisions
        scalar surfCellTol_;

        //- Face area fractions
        surfaceScalarField alphaf_;


    // Private Member Functions

        //- Decision of the table from the two sides' fractions and alphas;
        //  false when the interpolated value stays
        bool decide
        (
            const scalar fOwn,
            const scalar fNbr,
            const scalar alphaOwn,
            const scalar alphaNbr,
            scalar& value
        ) const;


public:

    //- Runtime type information
    TypeName("areaFractionReconstruction");


    // Constructors

        //- Construct from phase fraction, face flux, velocity and the solver
        //  dictionary; reconstructs its own gradAlpha interface, fractions
        //  zero
        areaFractionReconstruction
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict
        );

        //- Construct for fractions of other reconstructions only: its own
        //  interface is left unmade (zero) until reconstruct is called.
        //  A solver that takes the fractions of its advection scheme's
        //  interface (calcAreaFractions(alpha, surf)) builds it so, and
        //  saves a reconstruction and its stencils at start-up.
        areaFractionReconstruction
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U,
            const dictionary& dict,
            const bool reconstructNow
        );

        //- No copy
        areaFractionReconstruction(const areaFractionReconstruction&) = delete;


    //- Destructor
    virtual ~areaFractionReconstruction() = default;


    // Member Functions

        //- Fractions from the given interface (collective)
        virtual void calcAreaFractions
        (
            const volScalarField& alpha,
            const volVectorField& centre,
            const volVectorField& normal,
            const boolList& interfaceCell
        );

        //- Fractions from the interface of another reconstruction
        virtual void calcAreaFractions
        (
            const volScalarField& alpha,
            const reconstructionSchemes& surf
        );

        //- Fractions from this object's own interface
        virtual void calcAreaFractions();

        //- gradAlpha reconstruction, then the fractions from it
        virtual void reconstruct(bool forceUpdate = true);

        //- The face area fractions
        const surfaceScalarField& alphaf() const
        {
            return alphaf_;
        }

        //- The face area fractions (e.g. to write them)
        surfaceScalarField& alphaf()
        {
            return alphaf_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace reconstruction
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
