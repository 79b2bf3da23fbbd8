/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "interfaceForcesTools.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::word Foam::interfaceForcesTools::registrationName
(
    const objectRegistry& db,
    const word& name
)
{
    if (!db.found(name))
    {
        return name;
    }

    const word own("surfaceForces:" + name);
    word candidate(own);
    for (label n = 2; db.found(candidate); ++n)
    {
        candidate = own + ':' + Foam::name(n);
    }

    Info<< "Registering " << candidate << " in " << db.name()
        << ": the name " << name << " is taken" << endl;

    return candidate;
}


void Foam::interfaceForcesTools::checkDimensions
(
    const IOobject& io,
    const dimensionSet& found,
    const dimensionSet& expected
)
{
    if (found != expected)
    {
        FatalIOError(FUNCTION_NAME, __FILE__, __LINE__, io.objectPath())
            << "Wrong dimensions of " << io.name() << ": entry 'dimensions' "
            << "is " << found << ", expected " << expected
            << exit(FatalIOError);
    }
}


// ************************************************************************* //
