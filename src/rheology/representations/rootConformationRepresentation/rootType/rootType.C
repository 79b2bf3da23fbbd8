/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rootType.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(rootType, 0);
    defineRunTimeSelectionTable(rootType, dictionary);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::rootType::rootType
(
    const dictionary&,
    const rootConformationRepresentation& stab
)
:
    stab_(stab)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::rootType::decomposeGSI
(
    const volTensorField&,
    const bool&
) const
{
    FatalErrorIn
    (
        "Foam::tmp<Foam::volScalarField> Foam::rootType::decomposeGSI"
        "(const volTensorField& L, const bool& release) const"
    )   << "Not implemented." << abort(FatalError);
    return nullptr;
}


Foam::tmp<Foam::volSymmTensorField> Foam::rootType::decomposeS
(
    const volTensorField&,
    const bool&
) const
{
    FatalErrorIn
    (
        "Foam::tmp<Foam::volSymmTensorField> Foam::rootType::decomposeS"
        "(const volTensorField& L, const bool& release) const"
    )   << "Not implemented." << abort(FatalError);
    return nullptr;
}


bool Foam::rootType::read(const dictionary&)
{
    return true;
}


// ************************************************************************* //
