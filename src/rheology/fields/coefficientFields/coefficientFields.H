/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::coefficientFields

Description
    Patch types for cell fields whose vectors or tensors are not geometric
    ones: the coefficient triples of the constitutive laws, eigenvalues
    held on a diagonal, eigenvector matrices.

    A field created with "calculated" patches gets the constraint type of
    each constraint patch (symmetryPlane, symmetry, wedge), whose
    evaluation reflects the values as if they were geometric vectors or
    tensors.  These lists keep a calculated patch field on every patch
    that is not coupled or empty, so the values the owner sets there stay
    as they are; coupled patches keep their own type and take the
    neighbour's values on evaluation.  Pass both lists to the
    GeometricField constructor that takes patch field types and actual
    patch types.

SourceFiles
    coefficientFields.C

\*---------------------------------------------------------------------------*/

#ifndef coefficientFields_H
#define coefficientFields_H

#include "fvMesh.H"
#include "wordList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace coefficientFields
{

//- Patch field types: "calculated" but on coupled and empty patches,
//  which keep the patch's own type
wordList patchFieldTypes(const fvMesh& mesh);

//- Actual patch types (the type of every patch of the mesh), which make
//  a "calculated" patch field stand on a constraint patch
wordList actualPatchTypes(const fvMesh& mesh);

} // End namespace coefficientFields
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
