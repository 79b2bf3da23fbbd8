/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rootType.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::rootType> Foam::rootType::New
(
    const dictionary& dict,
    const rootConformationRepresentation& stab
)
{
    const word functionType(dict.get<word>("type"));

    Info<< "Selecting root function " << functionType << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(functionType);

    if (!cstrIter.found())
    {
        FatalErrorIn
        (
            "rootType::New(const dictionary& dict, "
            "const rootConformation& stab)"
        )   << "Unknown root function " << functionType << nl << nl
            << "Valid root functions are :" << nl
            << dictionaryConstructorTablePtr_->toc()
            << exit(FatalError);
    }

    autoPtr<rootType> function(cstrIter()(dict, stab));

    // The conformation transforms take the fourth root only
    if (function->k() != 4)
    {
        FatalIOErrorInFunction(dict)
            << "Root function " << functionType << " has the index k = "
            << function->k() << ", but the root-conformation transforms"
            << " take the fourth root (k = 4) only."
            << exit(FatalIOError);
    }

    return function;
}


// ************************************************************************* //
