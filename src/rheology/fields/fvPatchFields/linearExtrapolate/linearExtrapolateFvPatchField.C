/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "linearExtrapolateFvPatchField.H"
#include "extrapolator.H"
#include "gradScheme.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
Foam::word Foam::linearExtrapolateFvPatchField<Type>::nameOf
(
    const DimensionedField<Type, volMesh>& iF
)
{
    // Decomposition and reconstruction map patch fields without a field
    return notNull(iF) ? iF.name() : word::null;
}


template<class Type>
void Foam::linearExtrapolateFvPatchField<Type>::calcGradients
(
    const GeometricField<Type, fvPatchField, volMesh>& vf
)
{
    const fvMesh& mesh = vf.mesh();

    // The field's own gradient entry selects the scheme; the gradients are
    // computed directly (never through the cache) and kept out of the
    // registry under their own names
    tmp<fv::gradScheme<scalar>> scheme
    (
        fv::gradScheme<scalar>::New
        (
            mesh,
            mesh.gradScheme("grad(" + vf.name() + ')')
        )
    );

    for (direction cmpt = 0; cmpt < pTraits<Type>::nComponents; ++cmpt)
    {
        tmp<volScalarField> tvc(vf.component(cmpt));
        tmp<volVectorField> tgrad
        (
            scheme().calcGrad(tvc(), "grad(" + tvc().name() + ')')
        );
        tvc.clear();
        tgrad.ref().checkOut();
        grads_[cmpt] = tgrad;
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

template<class Type>
Foam::linearExtrapolateFvPatchField<Type>::linearExtrapolateFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(p, iF),
    grads_(pTraits<Type>::nComponents),
    fieldName_(nameOf(iF))
{
    fvPatchField<Type>::operator=(Zero);
}


template<class Type>
Foam::linearExtrapolateFvPatchField<Type>::linearExtrapolateFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict
)
:
    fixedValueFvPatchField<Type>(p, iF, dict, true),
    grads_(pTraits<Type>::nComponents),
    fieldName_(nameOf(iF))
{
    fvPatchField<Type>::operator=(Zero);
}


template<class Type>
Foam::linearExtrapolateFvPatchField<Type>::linearExtrapolateFvPatchField
(
    const linearExtrapolateFvPatchField<Type>& ptf,
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    fixedValueFvPatchField<Type>(ptf, p, iF, mapper),
    grads_(pTraits<Type>::nComponents),
    fieldName_(nameOf(iF))
{
    // The mapped values stand until the next evaluation: decomposition and
    // subsetting map patch fields while the new field is still incomplete,
    // so it cannot be extrapolated here
}


template<class Type>
Foam::linearExtrapolateFvPatchField<Type>::linearExtrapolateFvPatchField
(
    const linearExtrapolateFvPatchField<Type>& ptf
)
:
    fixedValueFvPatchField<Type>(ptf),
    grads_(pTraits<Type>::nComponents),
    fieldName_(nameOf(ptf.internalField()))
{}


template<class Type>
Foam::linearExtrapolateFvPatchField<Type>::linearExtrapolateFvPatchField
(
    const linearExtrapolateFvPatchField<Type>& ptf,
    const DimensionedField<Type, volMesh>& iF
)
:
    fixedValueFvPatchField<Type>(ptf, iF),
    grads_(pTraits<Type>::nComponents),
    fieldName_(nameOf(iF))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
void Foam::linearExtrapolateFvPatchField<Type>::updateCoeffs()
{
    typedef GeometricField<Type, fvPatchField, volMesh> fieldType;

    if (this->updated())
    {
        return;
    }

    // Only the field this patch field belongs to is extrapolated
    const fieldType* vfPtr =
        fieldName_.empty()
      ? nullptr
      : this->patch().boundaryMesh().mesh().template cfindObject<fieldType>
        (
            fieldName_
        );

    if
    (
        !vfPtr
     || static_cast<const DimensionedField<Type, volMesh>*>(vfPtr)
     != &this->internalField()
    )
    {
        fvPatchField<Type>::updateCoeffs();
        return;
    }

    const fieldType& vf = *vfPtr;

    // A part of the mesh with a single cell keeps its values.  In parallel
    // it still computes the gradients, which exchange processor-boundary
    // values with its neighbours.
    const bool extrapolate = vf.size() > 1;
    if (!extrapolate && !Pstream::parRun())
    {
        return;
    }

    calcGradients(vf);

    if (!extrapolate)
    {
        return;
    }

    const labelUList& faceCells = this->patch().faceCells();
    const vectorField& Cf = this->patch().Cf();
    const volVectorField& C = vf.mesh().C();

    Field<Type> values(this->size());
    forAll(values, facei)
    {
        const label celli = faceCells[facei];
        values[facei] = extrapolator::calculateExtrapolatedValue
        (
            celli,
            vf,
            grads_,
            Cf[facei] - C[celli]
        );
    }

    this->operator==(values);

    fixedValueFvPatchField<Type>::updateCoeffs();
}


template<class Type>
void Foam::linearExtrapolateFvPatchField<Type>::write(Ostream& os) const
{
    fvPatchField<Type>::write(os);
    this->writeEntry("value", os);
}


// ************************************************************************* //
