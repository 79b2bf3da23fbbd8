/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "reconstructionSchemes.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::reconstructionSchemes> Foam::reconstructionSchemes::New
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict
)
{
    word schemeType("isoAlpha");

    if
    (
        !dict.readIfPresent
        (
            "reconstructionScheme",
            schemeType,
            keyType::LITERAL
        )
    )
    {
        WarningInFunction
            << "Entry '" << "reconstructionScheme"
            << "' not found in dictionary " << dict.name() << nl
            << "using default" << nl;
    }

    Info<< "Selecting reconstructionScheme: " << schemeType << endl;

    if
    (
        !componentsConstructorTablePtr_
     || !componentsConstructorTablePtr_->found(schemeType)
    )
    {
        wordList valid;
        if (componentsConstructorTablePtr_)
        {
            valid = componentsConstructorTablePtr_->sortedToc();
        }

        FatalIOErrorInFunction(dict)
            << "Unknown reconstructionSchemes type " << schemeType << nl << nl
            << "Valid  reconstructionSchemess are : " << endl
            << valid
            << exit(FatalIOError);
    }

    return componentsConstructorTablePtr_->cfind(schemeType)()
    (
        alpha1, phi, U, dict
    );
}


// ************************************************************************* //
