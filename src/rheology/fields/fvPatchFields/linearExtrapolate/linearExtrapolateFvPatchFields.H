/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Type names of the linearExtrapolate patch fields of every field type.

\*---------------------------------------------------------------------------*/

#ifndef linearExtrapolateFvPatchFields_H
#define linearExtrapolateFvPatchFields_H

#include "linearExtrapolateFvPatchField.H"
#include "fieldTypes.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

makePatchTypeFieldTypedefs(linearExtrapolate);

} // End namespace Foam

#endif

// ************************************************************************* //
