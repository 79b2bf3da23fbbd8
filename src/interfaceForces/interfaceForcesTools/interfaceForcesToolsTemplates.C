/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "interfaceForcesTools.H"
#include "error.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Table>
typename Table::mapped_type Foam::interfaceForcesTools::findConstructor
(
    const Table* tablePtr,
    const word& baseName,
    const word& modelType,
    const dictionary& dict,
    const char* what
)
{
    Info<< "Selecting " << what << ' ' << modelType << endl;

    if (tablePtr)
    {
        const auto cstrIter = tablePtr->cfind(modelType);

        if (cstrIter.found())
        {
            return cstrIter();
        }
    }

    FatalIOErrorIn((baseName + "::New").c_str(), dict)
        << "Unknown " << baseName << " type " << modelType
        << "\n\nValid " << baseName << " types :\n"
        << (tablePtr ? tablePtr->sortedToc() : wordList()) << '\n'
        << exit(FatalIOError);

    return nullptr;
}


// ************************************************************************* //
