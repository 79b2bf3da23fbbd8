/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    makeConformationRepresentation(Leaf, Base): type name and debug switch
    of a conformation representation, its entries in the three constructor
    tables of representation (representation, representationE,
    representationAlpha), and its three constructors, which build the
    shared genericRepresentation and Base with the same arguments and then
    call construct().

\*---------------------------------------------------------------------------*/

#ifndef makeConformationRepresentation_H
#define makeConformationRepresentation_H

#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#define makeConformationRepresentation(Leaf, Base)                            \
                                                                              \
namespace Foam                                                                \
{                                                                             \
    defineTypeNameAndDebug(Leaf, 0);                                          \
    addToRunTimeSelectionTable(representation, Leaf, representation);         \
    addToRunTimeSelectionTable(representation, Leaf, representationE);        \
    addToRunTimeSelectionTable(representation, Leaf, representationAlpha);    \
}                                                                             \
                                                                              \
Foam::Leaf::Leaf                                                              \
(                                                                             \
    const word& name,                                                         \
    const dictionary& stabDict,                                               \
    const dictionary& modelDict,                                              \
    const volVectorField& U,                                                  \
    const surfaceScalarField& phi                                             \
)                                                                             \
:                                                                             \
    genericRepresentation(name, stabDict, modelDict, U, phi),                 \
    Base(name, stabDict, modelDict, U, phi)                                   \
{                                                                             \
    construct();                                                              \
}                                                                             \
                                                                              \
Foam::Leaf::Leaf                                                              \
(                                                                             \
    const word& name,                                                         \
    const dictionary& stabDict,                                               \
    const dictionary& modelDict,                                              \
    const volScalarField& alpha,                                              \
    const volVectorField& U,                                                  \
    const surfaceScalarField& phi                                             \
)                                                                             \
:                                                                             \
    genericRepresentation(name, stabDict, modelDict, alpha, U, phi),          \
    Base(name, stabDict, modelDict, alpha, U, phi)                            \
{                                                                             \
    construct();                                                              \
}                                                                             \
                                                                              \
Foam::Leaf::Leaf                                                              \
(                                                                             \
    const word& name,                                                         \
    const dictionary& stabDict,                                               \
    const dictionary& modelDict,                                              \
    const volVectorField& U,                                                  \
    const surfaceScalarField& phi,                                            \
    const volScalarField& etaS,                                               \
    const dimensionedScalar& rho                                              \
)                                                                             \
:                                                                             \
    genericRepresentation(name, stabDict, modelDict, U, phi, etaS, rho),      \
    Base(name, stabDict, modelDict, U, phi, etaS, rho)                        \
{                                                                             \
    construct();                                                              \
}


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
