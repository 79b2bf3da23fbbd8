/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "logType.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::logType> Foam::logType::New
(
    const dictionary& dict,
    const logConformationRepresentation& stab
)
{
    const word functionType
    (
        dict.lookupOrDefault<word>("type", "naturalLogarithm")
    );

    Info<< "Selecting log function " << functionType << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(functionType);

    if (!cstrIter.found())
    {
        FatalIOErrorInLookup
        (
            dict,
            "log function",
            functionType,
            *dictionaryConstructorTablePtr_
        ) << exit(FatalIOError);
    }

    return cstrIter()(dict, stab);
}


// ************************************************************************* //
