/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::DeferredCorrectionLimitedSchemeT

Description
    TVD/NVD-limited interpolation of vector and tensor fields in which every
    component is limited on its own, by the scalar limiter of that component,
    delivered as deferred correction: the weights (and so the implicit part
    of a convection term) are upwind, and the limited face value minus the
    upwind one is added explicitly.  Component i of a face value is
    therefore what the scalar scheme of the same limiter gives for
    component i.  Plain interpolation (fvc::interpolate, explicit div)
    forms that sum directly, one component at a time, instead of through
    a separate upwind field and correction.

    Every component that OpenFOAM solves on the mesh (fvMesh's valid
    components: on a planar 2-D mesh all but the vector's empty direction
    and the tensor components that couple it with a solved one) is limited;
    the others get the face value 0.

    Selected in fvSchemes by the limiter's name followed by "TDC", e.g.
    \verbatim
        div(phi,tau)    Gauss vanLeerTDC;
        div(phi,U)      Gauss limitedLinearTDC 1;
        interpolate(U)  vanLeerTDC phi;
    \endverbatim

SourceFiles
    DeferredCorrectionLimitedSchemeT.C
    DeferredCorrectionLimitedSchemesT.C

\*---------------------------------------------------------------------------*/

#ifndef DeferredCorrectionLimitedSchemeT_H
#define DeferredCorrectionLimitedSchemeT_H

#include "limitedSurfaceInterpolationScheme.H"
#include "upwind.H"
#include "LimitFuncs.H"
#include "NVDTVD.H"
#include "namedFluxScheme.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
              Class DeferredCorrectionLimitedSchemeT Declaration
\*---------------------------------------------------------------------------*/

template<class Type, class Limiter, template<class> class LimitFunc>
class DeferredCorrectionLimitedSchemeT
:
    public limitedSurfaceInterpolationScheme<Type>,
    public Limiter
{
public:

    typedef GeometricField<Type, fvPatchField, volMesh> volFieldType;
    typedef GeometricField<Type, fvsPatchField, surfaceMesh> surfaceFieldType;

    static const direction nCmpt = pTraits<Type>::nComponents;


private:

    // Private data

        //- +1 for a component solved on the mesh (limited), -1 otherwise
        Type componentMask_;

        //- Upwind scheme on the same flux: weights and implicit part
        upwind<Type> upwindScheme_;


    // Private Member Functions

        //- Mask from the mesh's valid components
        static Type makeMask(const fvMesh& mesh);

        //- Component d of vf with its boundary values evaluated
        static tmp<volScalarField> solvedComponent
        (
            const volFieldType& vf,
            const direction d
        );

        //- Limited face weights of the component c of vf
        tmp<surfaceScalarField> componentWeights
        (
            const volFieldType& vf,
            const volScalarField& c
        ) const;

        //- Set component d of sf to the face values of c with weights w
        static void setInterpolated
        (
            const volScalarField& c,
            const surfaceScalarField& w,
            const direction d,
            surfaceFieldType& sf
        );

        //- Set component d of corr to minus the upwind face value of vf
        void minusUpwind
        (
            const volFieldType& vf,
            const direction d,
            surfaceFieldType& corr
        ) const;

        //- No copy construct
        DeferredCorrectionLimitedSchemeT
        (
            const DeferredCorrectionLimitedSchemeT&
        ) = delete;

        //- No copy assignment
        void operator=(const DeferredCorrectionLimitedSchemeT&) = delete;


public:

    //- Runtime type information
    TypeName("DeferredCorrectionLimitedSchemeT");


    // Constructors

        //- Construct from mesh and stream holding the flux name, then the
        //  limiter's coefficients
        DeferredCorrectionLimitedSchemeT(const fvMesh& mesh, Istream& is);

        //- Construct from mesh, face flux and stream holding the limiter's
        //  coefficients
        DeferredCorrectionLimitedSchemeT
        (
            const fvMesh& mesh,
            const surfaceScalarField& faceFlux,
            Istream& is
        );


    //- Destructor
    virtual ~DeferredCorrectionLimitedSchemeT() = default;


    // Member Functions

        //- Upwind weights
        virtual tmp<surfaceScalarField> weights(const volFieldType&) const;

        //- The limited part is an explicit correction
        virtual bool corrected() const
        {
            return true;
        }

        //- Component-wise limited face value minus upwind face value
        virtual tmp<surfaceFieldType> correction(const volFieldType&) const;

        using surfaceInterpolationScheme<Type>::interpolate;

        //- Face values: upwind plus correction, computed in one go
        virtual tmp<surfaceFieldType> interpolate(const volFieldType&) const;

        //- Not available: the limiter is per component (see limiterS)
        virtual tmp<surfaceScalarField> limiter(const volFieldType&) const;

        //- Per-component limited weights (1 for components not solved)
        virtual tmp<surfaceFieldType> weightsT(const volFieldType&) const;

        //- Limiter of one scalar component, 1 on uncoupled patches
        virtual tmp<surfaceScalarField> limiterS(const volScalarField&) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

//- Register the scheme SS (limiter LIMITER over NVDTVD) for one field type
#define makeDeferredCorrectionLimitedTypeSchemeT(SS, LIMITER, TYPE)            \
                                                                               \
typedef DeferredCorrectionLimitedSchemeT                                       \
<TYPE, LIMITER<NVDTVD>, limitFuncs::magSqr>                                    \
    DeferredCorrectionLimitedSchemeT##TYPE##LIMITER##NVDTVD##magSqr##_;        \
defineTemplateTypeNameAndDebugWithName                                         \
(                                                                              \
    DeferredCorrectionLimitedSchemeT##TYPE##LIMITER##NVDTVD##magSqr##_,        \
    #SS,                                                                       \
    0                                                                          \
);                                                                             \
                                                                               \
surfaceInterpolationScheme<TYPE>::addMeshConstructorToTable                    \
<DeferredCorrectionLimitedSchemeT##TYPE##LIMITER##NVDTVD##magSqr##_>           \
    add##SS##magSqr##TYPE##MeshConstructorToTable_;                            \
                                                                               \
surfaceInterpolationScheme<TYPE>::addMeshFluxConstructorToTable                \
<DeferredCorrectionLimitedSchemeT##TYPE##LIMITER##NVDTVD##magSqr##_>           \
    add##SS##magSqr##TYPE##MeshFluxConstructorToTable_;                        \
                                                                               \
limitedSurfaceInterpolationScheme<TYPE>::addMeshConstructorToTable             \
<DeferredCorrectionLimitedSchemeT##TYPE##LIMITER##NVDTVD##magSqr##_>           \
    add##SS##magSqr##TYPE##MeshConstructorToLimitedTable_;                     \
                                                                               \
limitedSurfaceInterpolationScheme<TYPE>::addMeshFluxConstructorToTable         \
<DeferredCorrectionLimitedSchemeT##TYPE##LIMITER##NVDTVD##magSqr##_>           \
    add##SS##magSqr##TYPE##MeshFluxConstructorToLimitedTable_;


//- Register the scheme SS for vector, symmTensor and tensor fields
#define makeDeferredCorrectionLimitedSchemeT(SS, LIMITER)                      \
                                                                               \
makeDeferredCorrectionLimitedTypeSchemeT(SS, LIMITER, vector)                  \
makeDeferredCorrectionLimitedTypeSchemeT(SS, LIMITER, symmTensor)              \
makeDeferredCorrectionLimitedTypeSchemeT(SS, LIMITER, tensor)


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "DeferredCorrectionLimitedSchemeT.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
