/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::surfaceTensionForceModels::RDF

Description
    Curvature from the reconstructed distance function: the signed distance
    to the reconstructed interface planes in a band of three point rings
    around the interface cells (reconstructedDistanceFunction, written as
    "reconstructedDistanceFunction"), its normalised gradient n, and

        K = -tr(grad(n))          ("curvFromTr" true, the default)
        K = -div(n_f & Sf)        ("curvFromTr" false, always on wedge
                                   meshes)

    sampled at the interface centre of each interface cell (cell-to-point
    interpolation) and copied to the other band cells from the nearest
    interface centre; zero elsewhere.  Kf = interpolate(K).

    In a decomposed run the interface centres, normals and curvatures of
    the processors that touch the band at shared points are appended to
    the local lists (getNeibourProcs, distributeField), so that a band cell
    near a processor boundary finds the same nearest plane as in a serial
    run.

    The reconstruction registered as "reconstructionScheme" is looked up
    at each correct().

SourceFiles
    RDFCurvature.C
    RDFCurvatureTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef RDFCurvature_H
#define RDFCurvature_H

#include "surfaceTensionForceModel.H"
#include "reconstructedDistanceFunction.H"
#include "DynamicField.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{

/*---------------------------------------------------------------------------*\
                             Class RDF Declaration
\*---------------------------------------------------------------------------*/

class RDF
:
    public surfaceTensionForceModel
{
    // Private data

        //- Curvature as minus the trace of grad(n), else -div(nHatf)
        bool curvFromTr_;

        //- Stabilisation of the contact-angle normals
        const dimensionedScalar deltaN_;

        //- Interface centres: local interface cells in cell order, then the
        //  received ones
        DynamicField<vector> interfaceCentres_;

        //- Interface normals (area vectors) of the same entries
        DynamicField<vector> interfaceNormals_;

        //- The mesh's distance function
        reconstructedDistanceFunction& RDF_;


public:

    //- Combine operation of the neighbour search: append y to x
    template<class Type>
    class appendOp
    {
    public:

        void operator()(List<Type>& x, const List<Type>& y) const;
    };


    //- Runtime type information
    TypeName("RDF");


    // Constructors

        //- Construct from the model dictionary, phase fraction, face flux
        //  and velocity
        RDF
        (
            const dictionary& dict,
            const volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~RDF() = default;


    // Member Functions

        //- Recompute the delta function, nHatf, K and Kf from the
        //  reconstruction (collective)
        virtual void correct();

        //- Recompute the delta function, nHatf, K and Kf from the given
        //  interface (flags are not used: a cell with a non-zero normal is
        //  an interface cell) (collective)
        void correctFrom
        (
            const boolList& interfaceCell,
            const volVectorField& normal,
            const volVectorField& centre
        );

        //- Contact-angle correction of the face normals nHatb
        virtual void correctContactAngle
        (
            surfaceVectorField::Boundary& nHatb,
            surfaceVectorField::Boundary& gradAlphaf
        );

        //- Curvature as minus the trace of the normal's gradient
        bool curvFromTr() const
        {
            return curvFromTr_;
        }

        //- Interface centres of the last update (local, then received)
        const DynamicField<vector>& interfaceCentres() const
        {
            return interfaceCentres_;
        }

        //- Signed distance of p from the plane of the nearest interface
        //  centre (positive on the side the normal points to); needs at
        //  least one centre
        scalar distanceToSurfacePlane(const vector& p) const;

        //- Index of the interface centre nearest to p; -1 when there is
        //  none (the first of equally near ones)
        label closestDistToSurface(const vector& p) const;

        //- Processors (this one included) with band cells at the points
        //  this processor shares with others (collective)
        labelList getNeibourProcs(const List<bool>& nextToInterface) const;

        //- Send the whole field to every processor in procs and append
        //  the fields that arrive, in processor order (collective)
        template<class Type>
        void distributeField
        (
            const labelList& procs,
            DynamicField<Type>& field
        ) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace surfaceTensionForceModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "RDFCurvatureTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
