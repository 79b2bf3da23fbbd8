/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "surfaceTensionForceModel.H"

// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

template<class Reconstruction>
Reconstruction&
Foam::surfaceTensionForceModel::reconstructedInterface() const
{
    Reconstruction& surf = const_cast<Reconstruction&>
    (
        alpha1_.mesh().template lookupObject<Reconstruction>
        (
            "reconstructionScheme"
        )
    );

    surf.reconstruct(false);

    return surf;
}


// ************************************************************************* //
