/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "propertyModelTools.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Table>
typename Table::mapped_type Foam::propertyModelTools::selectConstructor
(
    const Table* tablePtr,
    const dictionary& dict,
    const selectorTexts& texts,
    const word& fieldName
)
{
    const word modelType(dict.get<word>(texts.key));

    Info<< texts.selecting << modelType;
    if (!fieldName.empty())
    {
        Info<< " for " << fieldName;
    }
    Info<< endl;

    if (tablePtr)
    {
        const auto cstrIter = tablePtr->cfind(modelType);

        if (cstrIter.found())
        {
            return cstrIter();
        }
    }

    FatalIOErrorIn(texts.origin, dict)
        << texts.unknown << modelType << nl << nl
        << texts.valid << nl
        << (tablePtr ? tablePtr->sortedToc() : wordList())
        << exit(FatalIOError);

    return nullptr;
}


template<class Law>
void Foam::propertyModelTools::evaluateLaw
(
    volScalarField& fld,
    const volScalarField& x,
    const Law& law
)
{
    scalarField& values = fld.primitiveFieldRef();
    const scalarField& xValues = x.primitiveField();

    forAll(values, celli)
    {
        values[celli] = law(xValues[celli]);
    }

    volScalarField::Boundary& bf = fld.boundaryFieldRef();

    forAll(bf, patchi)
    {
        if (bf[patchi].coupled())
        {
            continue;
        }

        fvPatchScalarField& pf = bf[patchi];
        const fvPatchScalarField& px = x.boundaryField()[patchi];

        forAll(pf, facei)
        {
            pf[facei] = law(px[facei]);
        }
    }

    fld.correctBoundaryConditions();
}


// ************************************************************************* //
