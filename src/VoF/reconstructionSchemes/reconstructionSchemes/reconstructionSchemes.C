/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "reconstructionSchemes.H"

namespace Foam
{
    defineTypeNameAndDebug(reconstructionSchemes, 0);
}
