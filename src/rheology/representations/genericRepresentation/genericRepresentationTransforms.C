/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Conversions of genericRepresentation between the polymer stress, the
    conformation tensor C and the solved variable A of the fourth-root
    (A = C^(1/4) - I) and logarithm (A = ln C) representations.

    Every conversion decomposes once: the eigenvector request (with
    "fresh") comes first, in a statement of its own, and the eigenvalue
    request (never fresh) takes the same decomposition.  "release" drops the
    decomposition held by the diagonalization when the call ends.

\*---------------------------------------------------------------------------*/

#include "genericRepresentation.H"
#include "GCR.H"

// * * * * * * * * * * * * * * * Local Helpers * * * * * * * * * * * * * * * //

namespace Foam
{
namespace conformationTransforms
{

typedef tmp<volSymmTensorField> (*spectralFunction)
(
    const volTensorField&,
    const volSymmTensorField&
);

//- C to A: fourth root less the identity, or logarithm
inline spectralFunction toA(const bool fourthRoot)
{
    return
        fourthRoot
      ? &GCR::gqtrtM1<fvPatchField, volMesh>
      : &GCR::glog<fvPatchField, volMesh>;
}


//- A to C: fourth power of A + I, or exponential
inline spectralFunction toC(const bool fourthRoot)
{
    return
        fourthRoot
      ? &GCR::gqtcP1<fvPatchField, volMesh>
      : &GCR::gexp<fvPatchField, volMesh>;
}


//- f(C) from the positive-definite decomposition of C
inline tmp<volSymmTensorField> forward
(
    const diagonalize& method,
    const volSymmTensorField& C,
    const spectralFunction f,
    const bool release,
    const bool fresh
)
{
    const volTensorField& Q = method.eigenVectorsTRef(C, fresh, true);
    const volSymmTensorField& Lambda = method.eigenValuesSTRef(C, false, true);
    tmp<volSymmTensorField> tA(f(Q, Lambda));
    if (release)
    {
        method.clearEigenPointers();
    }
    return tA;
}


//- C = f(A) from the plain decomposition of A; the decomposition is
//  released only by the caller
inline tmp<volSymmTensorField> back
(
    const diagonalize& method,
    const volSymmTensorField& A,
    const spectralFunction f,
    const bool fresh
)
{
    const volTensorField& Q = method.eigenVectorsTRef(A, fresh, false);
    const volSymmTensorField& Lambda = method.eigenValuesSTRef(A, false, false);
    return f(Q, Lambda);
}


//- Assign C to the stored field and evaluate its boundary conditions
inline void store(volSymmTensorField& stored, const volSymmTensorField& C)
{
    stored = C;
    stored.correctBoundaryConditions();
}

} // End namespace conformationTransforms
} // End namespace Foam


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>>
Foam::genericRepresentation::transformS
(
    const GeometricField<Type, fvPatchField, volMesh>& tau,
    const bool fourthRoot,
    const bool release,
    const bool fresh
) const
{
    // The conformation implied by the stress, dropped once decomposed
    tmp<volSymmTensorField> tC
    (
        GCR::stressToConformationTransform(law().h(), tau)
    );
    return conformationTransforms::forward
    (
        diagonalizePtr_(), tC(), conformationTransforms::toA(fourthRoot),
        release, fresh
    );
}


template<class Type>
Foam::tmp<Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>>
Foam::genericRepresentation::transformBack
(
    const GeometricField<Type, fvPatchField, volMesh>& A,
    const bool fourthRoot,
    const bool release,
    const bool fresh
) const
{
    const diagonalize& method = diagonalizePtr_();
    tmp<volSymmTensorField> tC
    (
        conformationTransforms::back
        (
            method, A, conformationTransforms::toC(fourthRoot), fresh
        )
    );
    if (release)
    {
        method.clearEigenPointers();
    }
    return tC;
}


template<class Type>
void Foam::genericRepresentation::transformBackC
(
    const GeometricField<Type, fvPatchField, volMesh>& A,
    const bool fourthRoot,
    const bool release,
    const bool fresh
) const
{
    conformationTransforms::store
    (
        CRef(),
        transformBack(A, fourthRoot, false, fresh)()
    );
    if (release)
    {
        diagonalizePtr_->clearEigenPointers();
    }
}


template<class Type>
bool Foam::genericRepresentation::makeCPtr
(
    const GeometricField<Type, fvPatchField, volMesh>& A,
    const bool fourthRoot,
    const bool release,
    const bool fresh,
    const rPattern& pattern
) const
{
    if (!CPtr_)
    {
        // A file of that name is read by the construction
        CPtr_ = new volSymmTensorField
        (
            IOobject
            (
                "C" + name_,
                U_.time().timeName(),
                U_.mesh(),
                IOobject::READ_IF_PRESENT,
                pattern == conformation
              ? IOobject::AUTO_WRITE
              : IOobject::NO_WRITE
            ),
            U_.mesh(),
            dimensionedSymmTensor("0", dimless, Zero),
            calculatedFvPatchField<symmTensor>::typeName
        );
    }

    transformBackC(A, fourthRoot, release, fresh);
    return true;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

// The five transforms of a family, each the shared conversion above with
// the family's function (fourthRoot: C^(1/4) - I and (A + I)^4, otherwise
// ln C and exp A)
#define defineConformationTransforms(Family, fourthRoot)                       \
                                                                               \
template<class Type>                                                           \
Foam::tmp<Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>>       \
Foam::genericRepresentation::transformS##Family                                \
(                                                                              \
    const GeometricField<Type, fvPatchField, volMesh>& tau,                    \
    const bool& release,                                                       \
    const bool& fresh                                                          \
) const                                                                        \
{                                                                              \
    return transformS(tau, fourthRoot, release, fresh);                        \
}                                                                              \
                                                                               \
template<class Type>                                                           \
Foam::tmp<Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>>       \
Foam::genericRepresentation::transformC##Family                                \
(                                                                              \
    const GeometricField<Type, fvPatchField, volMesh>&,                        \
    const bool& release,                                                       \
    const bool& fresh                                                          \
) const                                                                        \
{                                                                              \
    return conformationTransforms::forward                                     \
    (                                                                          \
        diagonalizePtr_(), CRef(), conformationTransforms::toA(fourthRoot),    \
        release, fresh                                                         \
    );                                                                         \
}                                                                              \
                                                                               \
template<class Type>                                                           \
Foam::tmp<Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>>       \
Foam::genericRepresentation::transformBack##Family                             \
(                                                                              \
    const GeometricField<Type, fvPatchField, volMesh>& A,                      \
    const bool& release,                                                       \
    const bool& fresh                                                          \
) const                                                                        \
{                                                                              \
    return transformBack(A, fourthRoot, release, fresh);                       \
}                                                                              \
                                                                               \
template<class Type>                                                           \
void Foam::genericRepresentation::transformBackC##Family                       \
(                                                                              \
    const GeometricField<Type, fvPatchField, volMesh>& A,                      \
    const bool& release,                                                       \
    const bool& fresh                                                          \
) const                                                                        \
{                                                                              \
    transformBackC(A, fourthRoot, release, fresh);                             \
}                                                                              \
                                                                               \
template<class Type>                                                           \
bool Foam::genericRepresentation::makeCPtr##Family                             \
(                                                                              \
    const GeometricField<Type, fvPatchField, volMesh>& A,                      \
    const bool& release,                                                       \
    const bool& fresh,                                                         \
    const rPattern& pattern                                                    \
) const                                                                        \
{                                                                              \
    return makeCPtr(A, fourthRoot, release, fresh, pattern);                   \
}


defineConformationTransforms(QtrtN, true)

defineConformationTransforms(Log, false)

#undef defineConformationTransforms


// ************************************************************************* //
