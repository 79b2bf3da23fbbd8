/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Type names of the inletProfile patch fields of every field type.

\*---------------------------------------------------------------------------*/

#ifndef inletProfileFvPatchFields_H
#define inletProfileFvPatchFields_H

#include "inletProfileFvPatchField.H"
#include "fieldTypes.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

makePatchTypeFieldTypedefs(inletProfile);

} // End namespace Foam

#endif

// ************************************************************************* //
