/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "diagonalize.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::diagonalize> Foam::diagonalize::New
(
    const word& name,
    const dictionary& dict
)
{
    const word method(dict.get<word>("diag"));

    Info<< "Selecting diagonalization method " << method << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(method);

    if (!cstrIter.found())
    {
        // Listed in table order, as registered
        FatalIOErrorIn
        (
            "diagonalize::New(const word& name, const volVectorField&, )",
            dict
        )   << "Unknown diagonalization method " << method << nl << nl
            << "Valid diagonalization methods are :" << nl
            << dictionaryConstructorTablePtr_->toc()
            << exit(FatalIOError);
    }

    return autoPtr<diagonalize>(cstrIter()(name, dict));
}


// ************************************************************************* //
