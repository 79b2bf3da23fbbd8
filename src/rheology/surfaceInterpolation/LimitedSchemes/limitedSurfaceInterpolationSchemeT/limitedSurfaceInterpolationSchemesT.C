/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Type names, debug switches and (empty) selection tables of
    limitedSurfaceInterpolationSchemeT for the five field types.

\*---------------------------------------------------------------------------*/

#include "limitedSurfaceInterpolationSchemeT.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#define makeBaseLimitedSurfaceInterpolationSchemeT(Type)                       \
                                                                               \
defineNamedTemplateTypeNameAndDebug                                            \
(                                                                              \
    limitedSurfaceInterpolationSchemeT<Type>,                                  \
    0                                                                          \
);                                                                             \
                                                                               \
defineTemplateRunTimeSelectionTable                                            \
(                                                                              \
    limitedSurfaceInterpolationSchemeT<Type>,                                  \
    Mesh                                                                       \
);                                                                             \
                                                                               \
defineTemplateRunTimeSelectionTable                                            \
(                                                                              \
    limitedSurfaceInterpolationSchemeT<Type>,                                  \
    MeshFlux                                                                   \
);                                                                             \
                                                                               \
template class limitedSurfaceInterpolationSchemeT<Type>;


namespace Foam
{
    makeBaseLimitedSurfaceInterpolationSchemeT(scalar)
    makeBaseLimitedSurfaceInterpolationSchemeT(vector)
    makeBaseLimitedSurfaceInterpolationSchemeT(sphericalTensor)
    makeBaseLimitedSurfaceInterpolationSchemeT(symmTensor)
    makeBaseLimitedSurfaceInterpolationSchemeT(tensor)
}

// ************************************************************************* //
