/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "representation.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- Look the stabilization word up in one table; fatal when absent
template<class Table>
static typename Table::mapped_type lookupRepresentation
(
    const dictionary& stabDict,
    const Table* tablePtr
)
{
    const word methodName(stabDict.get<word>("representation"));

    Info<< "Selecting stabilization method " << methodName << endl;

    if (tablePtr)
    {
        auto cstrIter = tablePtr->cfind(methodName);
        if (cstrIter.found())
        {
            return cstrIter();
        }
    }

    FatalIOErrorIn
    (
        "representation::New(const word& name, const dictionary& dict, "
        "const dictionary& model)",
        stabDict
    )   << "Unknown stabilization method " << methodName << nl << nl
        << "Valid stabilization methods are :" << nl
        << (tablePtr ? tablePtr->toc() : wordList()) << nl
        << "(entry 'representation' of dictionary " << stabDict.name() << ')'
        << exit(FatalIOError);

    return nullptr;
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::representation> Foam::representation::New
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi
)
{
    return lookupRepresentation(stabDict, representationConstructorTablePtr_)
    (
        name, stabDict, modelDict, U, phi
    );
}


Foam::autoPtr<Foam::representation> Foam::representation::New
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volScalarField& alpha,
    const volVectorField& U,
    const surfaceScalarField& phi
)
{
    return lookupRepresentation
    (
        stabDict,
        representationAlphaConstructorTablePtr_
    )(name, stabDict, modelDict, alpha, U, phi);
}


Foam::autoPtr<Foam::representation> Foam::representation::New
(
    const word& name,
    const dictionary& stabDict,
    const dictionary& modelDict,
    const volVectorField& U,
    const surfaceScalarField& phi,
    const volScalarField& etaS,
    const dimensionedScalar& rho
)
{
    return lookupRepresentation(stabDict, representationEConstructorTablePtr_)
    (
        name, stabDict, modelDict, U, phi, etaS, rho
    );
}


// ************************************************************************* //
