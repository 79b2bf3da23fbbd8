/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::inletProfileFvPatchField

Description
    Inflow/outflow switch with a built-in radial test profile.  Faces with
    entering or zero flux take the reference value, faces with leaving flux
    are zero-gradient.

    For scalar and symmTensor fields the reference value is the profile of
    the face centre's distance r from the z axis:

        f = 0    for r < 0.2 or r > 0.8
        f = 0.5  for 0.4 < r < 0.6
        f = 1    otherwise

    (scalar: f; symmTensor: xx = f, xy = -f, yy = 1/(2f + 1), others 0).
    For the other field types the reference value is the patch value read
    from "value", or the adjacent cell values when there is none.  The
    reference value is written as "inletValue" but never read back.

Usage
    \verbatim
    inlet
    {
        type        inletProfile;
        phi         phi;            // optional, default phi
        value       uniform 0;      // optional
    }
    \endverbatim

SourceFiles
    inletProfileFvPatchField.C
    inletProfileFvPatchFields.C

\*---------------------------------------------------------------------------*/

#ifndef inletProfileFvPatchField_H
#define inletProfileFvPatchField_H

#include "mixedFvPatchField.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                  Class inletProfileFvPatchField Declaration
\*---------------------------------------------------------------------------*/

template<class Type>
class inletProfileFvPatchField
:
    public mixedFvPatchField<Type>
{
    // Private data

        //- Name of the face flux that switches the condition
        word phiName_;


public:

    //- Runtime type information
    TypeName("inletProfile");


    // Static Member Functions

        //- Profile value at distance r from the z axis
        static scalar profile(const scalar r);


    // Constructors

        //- Construct from patch and internal field; patch and reference
        //  values from the adjacent cells
        inletProfileFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&
        );

        //- Construct from patch, internal field and dictionary
        inletProfileFvPatchField
        (
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const dictionary&
        );

        //- Map onto a new patch
        inletProfileFvPatchField
        (
            const inletProfileFvPatchField<Type>&,
            const fvPatch&,
            const DimensionedField<Type, volMesh>&,
            const fvPatchFieldMapper&
        );

        //- Copy
        inletProfileFvPatchField
        (
            const inletProfileFvPatchField<Type>&
        );

        //- Copy onto another internal field
        inletProfileFvPatchField
        (
            const inletProfileFvPatchField<Type>&,
            const DimensionedField<Type, volMesh>&
        );

        //- Construct and return a clone
        virtual tmp<fvPatchField<Type>> clone() const
        {
            return tmp<fvPatchField<Type>>
            (
                new inletProfileFvPatchField<Type>(*this)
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
                new inletProfileFvPatchField<Type>(*this, iF)
            );
        }


    //- Destructor
    virtual ~inletProfileFvPatchField() = default;


    // Member Functions

        //- Set the reference value to the test profile; false for the
        //  field types without one
        bool initBoundaryTestField();

        //- Switch each face by the sign of its flux
        virtual void updateCoeffs();

        //- Write type, phi (when not "phi"), inletValue and value
        virtual void write(Ostream&) const;


    // Member Operators

        //- Inflow faces keep the reference value, the others take ptf
        virtual void operator=(const fvPatchField<Type>& ptf);
};


// Profiles of the field types that have one
template<>
bool inletProfileFvPatchField<scalar>::initBoundaryTestField();

template<>
bool inletProfileFvPatchField<symmTensor>::initBoundaryTestField();


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "inletProfileFvPatchField.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
