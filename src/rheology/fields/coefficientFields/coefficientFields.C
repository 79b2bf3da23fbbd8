/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "coefficientFields.H"
#include "calculatedFvPatchField.H"
#include "emptyFvPatch.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::coefficientFields::patchFieldTypes(const fvMesh& mesh)
{
    const fvBoundaryMesh& patches = mesh.boundary();

    wordList types(patches.size(), calculatedFvPatchField<scalar>::typeName);
    forAll(patches, patchi)
    {
        if (patches[patchi].coupled() || isA<emptyFvPatch>(patches[patchi]))
        {
            types[patchi] = patches[patchi].type();
        }
    }
    return types;
}


Foam::wordList Foam::coefficientFields::actualPatchTypes(const fvMesh& mesh)
{
    const fvBoundaryMesh& patches = mesh.boundary();

    wordList types(patches.size());
    forAll(patches, patchi)
    {
        types[patchi] = patches[patchi].type();
    }
    return types;
}


// ************************************************************************* //
