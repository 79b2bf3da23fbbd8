/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::interfaceForcesTools

Description
    Pieces shared by the surface-force models: the name under which a
    field is registered, the constructor look-up of the selectors, and the
    dimension check of a field or value read from a file (which the
    two-phase programs apply to their own fields as well).

    A registry keeps the first object of a name and silently leaves a
    second one out.  A model field whose name is already taken (e.g. "gh"
    made by a solver) is therefore registered as "surfaceForces:<name>"
    (then "surfaceForces:<name>:2", ...), with a line in the log; the
    solvers reach the fields through the models, never by name.

SourceFiles
    interfaceForcesTools.C
    interfaceForcesToolsTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef interfaceForcesTools_H
#define interfaceForcesTools_H

#include "objectRegistry.H"
#include "dictionary.H"
#include "dimensionSet.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace interfaceForcesTools
{

//- name when db holds no object of that name, else the first free
//  "surfaceForces:<name>" (":2", ":3", ... appended while taken)
word registrationName(const objectRegistry& db, const word& name);

//- Fatal input error naming the file of io and its entry "dimensions"
//  unless found, the dimensions read from that file, are expected.
//  OpenFOAM copies a uniform value without looking at its dimensions and
//  aborts only in a later operation on a field: this check comes first.
void checkDimensions
(
    const IOobject& io,
    const dimensionSet& found,
    const dimensionSet& expected
);

//- Log "Selecting <what> <modelType>" and return the constructor
//  registered under modelType in the table of baseName; an unknown type
//  is a fatal input error on dict that lists the registered types in
//  sorted order
template<class Table>
typename Table::mapped_type findConstructor
(
    const Table* tablePtr,
    const word& baseName,
    const word& modelType,
    const dictionary& dict,
    const char* what
);


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace interfaceForcesTools
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "interfaceForcesToolsTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
