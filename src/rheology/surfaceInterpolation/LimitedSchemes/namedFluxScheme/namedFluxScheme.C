/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "namedFluxScheme.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

const Foam::surfaceScalarField& Foam::schemeFaceFlux
(
    const fvMesh& mesh,
    Istream& is
)
{
    const word fluxName(is);

    const surfaceScalarField* fluxPtr =
        mesh.findObject<surfaceScalarField>(fluxName);

    if (!fluxPtr)
    {
        const regIOobject* other = mesh.findObject<regIOobject>(fluxName);

        FatalIOErrorInFunction(is)
            << "Face flux " << fluxName << " of the interpolation scheme"
            << " entry is not ";
        if (other)
        {
            FatalIOError
                << "a surfaceScalarField but a " << other->type();
        }
        else
        {
            FatalIOError
                << "registered";
        }
        FatalIOError
            << " on mesh " << mesh.name() << nl
            << "Face fluxes (surfaceScalarField) on the mesh: "
            << mesh.sortedNames<surfaceScalarField>()
            << exit(FatalIOError);
    }

    return *fluxPtr;
}


// ************************************************************************* //
