/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "inletProfileFvPatchField.H"
#include "surfaceFields.H"

// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

template<class Type>
Foam::scalar Foam::inletProfileFvPatchField<Type>::profile(const scalar r)
{
    if (r < 0.2 || r > 0.8)
    {
        return 0;
    }
    if (r > 0.4 && r < 0.6)
    {
        return 0.5;
    }
    return 1;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

template<class Type>
Foam::inletProfileFvPatchField<Type>::inletProfileFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF
)
:
    mixedFvPatchField<Type>(p, iF),
    phiName_("phi")
{
    this->refValue() = this->patchInternalField();
    fvPatchField<Type>::operator=(this->refValue());
    this->refGrad() = Zero;
    this->valueFraction() = 0;
}


template<class Type>
Foam::inletProfileFvPatchField<Type>::inletProfileFvPatchField
(
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const dictionary& dict
)
:
    mixedFvPatchField<Type>(p, iF),
    phiName_(dict.lookupOrDefault<word>("phi", "phi"))
{
    const bool profiled = initBoundaryTestField();

    if (dict.found("value"))
    {
        fvPatchField<Type>::operator=(Field<Type>("value", dict, p.size()));
    }
    else if (profiled)
    {
        fvPatchField<Type>::operator=(this->refValue());
    }
    else
    {
        fvPatchField<Type>::operator=(this->patchInternalField());
    }

    // Without a profile the reference value starts as the patch value
    if (!profiled)
    {
        this->refValue() = *this;
    }

    this->refGrad() = Zero;
    this->valueFraction() = 0;
}


template<class Type>
Foam::inletProfileFvPatchField<Type>::inletProfileFvPatchField
(
    const inletProfileFvPatchField<Type>& ptf,
    const fvPatch& p,
    const DimensionedField<Type, volMesh>& iF,
    const fvPatchFieldMapper& mapper
)
:
    mixedFvPatchField<Type>(ptf, p, iF, mapper),
    phiName_(ptf.phiName_)
{}


template<class Type>
Foam::inletProfileFvPatchField<Type>::inletProfileFvPatchField
(
    const inletProfileFvPatchField<Type>& ptf
)
:
    mixedFvPatchField<Type>(ptf),
    phiName_(ptf.phiName_)
{}


template<class Type>
Foam::inletProfileFvPatchField<Type>::inletProfileFvPatchField
(
    const inletProfileFvPatchField<Type>& ptf,
    const DimensionedField<Type, volMesh>& iF
)
:
    mixedFvPatchField<Type>(ptf, iF),
    phiName_(ptf.phiName_)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
bool Foam::inletProfileFvPatchField<Type>::initBoundaryTestField()
{
    return false;
}


template<class Type>
void Foam::inletProfileFvPatchField<Type>::updateCoeffs()
{
    if (this->updated())
    {
        return;
    }

    if (this->db().found(phiName_))
    {
        const scalarField& phip =
            this->patch().template lookupPatchField<surfaceScalarField, scalar>
            (
                phiName_
            );

        this->valueFraction() = 1.0 - pos(phip);
    }
    else
    {
        InfoIn("void inletProfileFvPatchField<Type>::updateCoeffs()")
            << "Flux field " << phiName_ << " not found.  "
            << "Performing mixed update" << endl;
    }

    mixedFvPatchField<Type>::updateCoeffs();
}


template<class Type>
void Foam::inletProfileFvPatchField<Type>::write(Ostream& os) const
{
    fvPatchField<Type>::write(os);
    os.writeEntryIfDifferent<word>("phi", "phi", phiName_);
    this->refValue().writeEntry("inletValue", os);
    this->writeEntry("value", os);
}


// * * * * * * * * * * * * * * * Member Operators  * * * * * * * * * * * * * //

template<class Type>
void Foam::inletProfileFvPatchField<Type>::operator=
(
    const fvPatchField<Type>& ptf
)
{
    fvPatchField<Type>::operator=
    (
        this->valueFraction()*this->refValue()
      + (1 - this->valueFraction())*ptf
    );
}


// ************************************************************************* //
