/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "multiDimPolyFunctions.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::velmora::multiDimPolyFunctions>
Foam::velmora::multiDimPolyFunctions::New
(
    const word& name,
    const labelVector& dirs
)
{
    auto cstrIter = directionsConstructorTablePtr_->cfind(name);

    if (!cstrIter.found())
    {
        FatalErrorInFunction
            << "Unknown multiDimPolyFunctions type " << name << nl << nl
            << "Valid multiDimPolyFunctions types are : " << nl
            << directionsConstructorTablePtr_->sortedToc()
            << exit(FatalError);
    }

    return autoPtr<multiDimPolyFunctions>(cstrIter()(dirs));
}


// ************************************************************************* //
