/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "advectionSchemes.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::advectionSchemes> Foam::advectionSchemes::New
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
{
    word schemeName;
    {
        // A fresh read of fvSolution: the scheme is chosen from the file
        const IOdictionary fvSolutionDict
        (
            IOobject
            (
                "fvSolution",
                alpha1.time().system(),
                alpha1.db(),
                IOobject::MUST_READ_IF_MODIFIED,
                IOobject::NO_WRITE,
                false
            )
        );

        const dictionary& alphaDict =
            fvSolutionDict.subDict("solvers").subDict(alpha1.name());

        if (!alphaDict.found("advectionScheme", keyType::LITERAL))
        {
            FatalIOErrorInFunction(alphaDict)
                << "Entry 'advectionScheme' not found in dictionary "
                << alphaDict.name() << "\n\nValid " << typeName
                << " types :\n"
                << componentsConstructorTablePtr_->sortedToc() << '\n'
                << exit(FatalIOError);
        }
        schemeName = alphaDict.get<word>("advectionScheme");

        Info<< "Selecting advectionSchemes: " << schemeName << endl;

        auto cstrIter = componentsConstructorTablePtr_->cfind(schemeName);

        if (!cstrIter.found())
        {
            FatalIOErrorInLookup
            (
                alphaDict,
                typeName,
                schemeName,
                *componentsConstructorTablePtr_
            ) << exit(FatalIOError);
        }
    }

    return componentsConstructorTablePtr_->cfind(schemeName)()
    (
        alpha1, phi, U
    );
}


// ************************************************************************* //
