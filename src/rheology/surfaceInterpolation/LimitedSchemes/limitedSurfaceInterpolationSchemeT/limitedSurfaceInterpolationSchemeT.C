/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "limitedSurfaceInterpolationSchemeT.H"

// * * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * //

template<class Type>
Foam::autoPtr
<
    typename Foam::limitedSurfaceInterpolationSchemeT<Type>::compatTable
>
Foam::limitedSurfaceInterpolationSchemeT<Type>::MeshConstructorCompatTablePtr_;

template<class Type>
Foam::autoPtr
<
    typename Foam::limitedSurfaceInterpolationSchemeT<Type>::compatTable
>
Foam::limitedSurfaceInterpolationSchemeT<Type>::
MeshFluxConstructorCompatTablePtr_;


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
template<class Table>
typename Table::mapped_type
Foam::limitedSurfaceInterpolationSchemeT<Type>::lookupIn
(
    const Table* table,
    const autoPtr<compatTable>& compat,
    const word& name
)
{
    // A table exists only once something has registered into it
    if (!table)
    {
        return nullptr;
    }

    auto iter = table->cfind(name);
    if (!iter.found() && compat.valid())
    {
        auto alias = compat->cfind(name);
        if (alias.found())
        {
            iter = table->cfind(alias().first());
        }
    }

    return iter.found() ? *iter : nullptr;
}


template<class Type>
template<class Table>
Foam::wordList
Foam::limitedSurfaceInterpolationSchemeT<Type>::namesIn(const Table* table)
{
    return table ? table->sortedToc() : wordList();
}


template<class Type>
Foam::word Foam::limitedSurfaceInterpolationSchemeT<Type>::tableName()
{
    return word(typeName_() + ('<' + word(pTraits<Type>::typeName) + '>'));
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::limitedSurfaceInterpolationSchemeT<Type>>
Foam::limitedSurfaceInterpolationSchemeT<Type>::New
(
    const fvMesh& mesh,
    Istream& schemeData
)
{
    const word schemeName(schemeData);

    const MeshConstructorPtr ctor = lookupMeshConstructor(schemeName);

    if (!ctor)
    {
        FatalIOErrorInFunction(schemeData)
            << "Unknown discretisation scheme " << schemeName
            << " in table " << tableName() << nl << nl
            << "Valid schemes: " << namesIn(MeshConstructorTablePtr_)
            << exit(FatalIOError);
    }

    return ctor(mesh, schemeData);
}


template<class Type>
Foam::tmp<Foam::limitedSurfaceInterpolationSchemeT<Type>>
Foam::limitedSurfaceInterpolationSchemeT<Type>::New
(
    const fvMesh& mesh,
    const surfaceScalarField& faceFlux,
    Istream& schemeData
)
{
    const word schemeName(schemeData);

    const MeshFluxConstructorPtr ctor = lookupMeshFluxConstructor(schemeName);

    if (!ctor)
    {
        FatalIOErrorInFunction(schemeData)
            << "Unknown discretisation scheme " << schemeName
            << " in table " << tableName() << nl << nl
            << "Valid schemes: " << namesIn(MeshFluxConstructorTablePtr_)
            << exit(FatalIOError);
    }

    return ctor(mesh, faceFlux, schemeData);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
typename Foam::limitedSurfaceInterpolationSchemeT<Type>::MeshConstructorPtr
Foam::limitedSurfaceInterpolationSchemeT<Type>::lookupMeshConstructor
(
    const word& name
)
{
    return lookupIn
    (
        MeshConstructorTablePtr_,
        MeshConstructorCompatTablePtr_,
        name
    );
}


template<class Type>
typename
Foam::limitedSurfaceInterpolationSchemeT<Type>::MeshFluxConstructorPtr
Foam::limitedSurfaceInterpolationSchemeT<Type>::lookupMeshFluxConstructor
(
    const word& name
)
{
    return lookupIn
    (
        MeshFluxConstructorTablePtr_,
        MeshFluxConstructorCompatTablePtr_,
        name
    );
}


template<class Type>
typename Foam::limitedSurfaceInterpolationSchemeT<Type>::compatTable&
Foam::limitedSurfaceInterpolationSchemeT<Type>::MeshConstructorCompatTable()
{
    if (!MeshConstructorCompatTablePtr_.valid())
    {
        MeshConstructorCompatTablePtr_.reset(new compatTable);
    }
    return *MeshConstructorCompatTablePtr_;
}


template<class Type>
typename Foam::limitedSurfaceInterpolationSchemeT<Type>::compatTable&
Foam::limitedSurfaceInterpolationSchemeT<Type>::
MeshFluxConstructorCompatTable()
{
    if (!MeshFluxConstructorCompatTablePtr_.valid())
    {
        MeshFluxConstructorCompatTablePtr_.reset(new compatTable);
    }
    return *MeshFluxConstructorCompatTablePtr_;
}


// ************************************************************************* //
