/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::linearExtrapolateFvPatchField

Description
    Fixed-value condition whose face values are extrapolated linearly from
    the adjacent cells.  At every update the cell gradient of each component
    of the field is recomputed (scheme of the fvSchemes entry "grad(<field>)",
    or the default) and each face takes

        value = cell value + (Cf - C) & grad(component)

    per component.  Repeated boundary corrections of a linear field
    converge to its exact boundary values when the gradient scheme is exact
    for linear fields.

    The component gradients are computed afresh and held privately under
    names of their own ("grad(<field>.component(i))"), so they never meet a
    cached "grad(<field>)" of the solver.  The numbers under "value" are
    replaced by zero on reading; a mesh (or, in parallel, a processor part)
    of a single cell keeps its face values.

Usage
    \verbatim
    outlet
    {
        type        linearExtrapolate;
        value       uniform (0 0 0);
    }
    \endverbatim

SourceFiles
    linearExtrapolateFvPatchField.C
    linearExtrapolateFvPatchFields.C

\*---------------------------------------------------------------------------*/

#ifndef linearExtrapolateFvPatchField_H
#define linearExtrapolateFvPatchField_H

#include "fixedValueFvPatchField.H"
#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                Class linearExtrapolateFvPatchField Declaration
\*---------------------------------------------------------------------------*/

template<class Type>
class linearExtrapolateFvPatchField
:
    public fixedValueFvPatchField<Type>
{
    // Private data

        //- Cell gradient of each component from the last update
        List<tmp<volVectorField>> grads_;

        //- Name of the field the patch field belongs to
        word fieldName_;


    // Private Member Functions

        //- Name of the internal field, empty for a null one
        static word nameOf(const DimensionedField<Type, volMesh>& iF);

        //- Recompute grads_ from the components of vf
        void calcGradients(const GeometricField<Type, fvPatchField, volMesh>&);


public:

    //- Runtime type information
    TypeName("linearExtrapolate");


    // Constructors

        //- Construct from patch and internal field; face values zero
        linearExtrapolateFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&
        );

        //- Construct from patch, internal field and dictionary (value
        //  required); face values zero
        linearExtrapolateFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const dictionary&
        );

        //- Map onto a new patch (values mapped, updated at the next
        //  evaluation)
        linearExtrapolateFvPatchField
        (
            const linearExtrapolateFvPatchField<Type>&,
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const fvPatchFieldMapper&
        );

        //- Copy (without gradients)
        linearExtrapolateFvPatchField
        (
            const linearExtrapolateFvPatchField<Type>&
        );

        //- Copy onto another internal field (without gradients)
        linearExtrapolateFvPatchField
        (
            const linearExtrapolateFvPatchField<Type>&,
            const DimensionedField<Type, volMesh>&
        );

        //- Construct and return a clone
        virtual tmp<fvPatchField<Type>> clone() const
        {
            return tmp<fvPatchField<Type>>
            (
                new linearExtrapolateFvPatchField<Type>(*this)
            );
        }

        //- Construct and return a clone setting internal field reference
        virtual tmp<fvPatchField<Type>> clone
        (
            const DimensionedField<Type, volMesh>& iF
        ) const
        {
            return tmp<fvPatchField<Type>>
            (
                new linearExtrapolateFvPatchField<Type>(*this, iF)
            );
        }


    //- Destructor
    virtual ~linearExtrapolateFvPatchField() = default;


    // Member Functions

        //- Component gradients of the last update (entries empty before)
        const List<tmp<volVectorField>>& grads() const
        {
            return grads_;
        }

        //- Extrapolate the face values from the current cell field
        virtual void updateCoeffs();

        //- Write type and value
        virtual void write(Ostream&) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "linearExtrapolateFvPatchField.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
