/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::limitedSurfaceInterpolationSchemeT

Description
    Abstract limited interpolation scheme with run-time selection tables of
    its own, beside OpenFOAM's limitedSurfaceInterpolationScheme (from which
    it derives).  The library's schemes register in OpenFOAM's tables, so
    these stay empty: a look-up returns no constructor, and New ends with a
    fatal input error listing the (possibly empty) valid names, even though
    a table that nothing registered into does not exist.

    Each constructor table has a compatibility table (old name -> current
    name and version) that the look-ups consult.

SourceFiles
    limitedSurfaceInterpolationSchemeT.C
    limitedSurfaceInterpolationSchemesT.C

\*---------------------------------------------------------------------------*/

#ifndef limitedSurfaceInterpolationSchemeT_H
#define limitedSurfaceInterpolationSchemeT_H

#include "limitedSurfaceInterpolationScheme.H"
#include "Tuple2.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
              Class limitedSurfaceInterpolationSchemeT Declaration
\*---------------------------------------------------------------------------*/

template<class Type>
class limitedSurfaceInterpolationSchemeT
:
    public limitedSurfaceInterpolationScheme<Type>
{
public:

    //- Old scheme name -> (current name, version)
    typedef HashTable<Tuple2<word, int>, word, string::hash> compatTable;


private:

    // Private static data

        static autoPtr<compatTable> MeshConstructorCompatTablePtr_;

        static autoPtr<compatTable> MeshFluxConstructorCompatTablePtr_;


    // Private Member Functions

        //- Constructor of name in table (or through compat), else null
        template<class TablePtr>
        static typename TablePtr::mapped_type lookupIn
        (
            const TablePtr* table,
            const autoPtr<compatTable>& compat,
            const word& name
        );

        //- Sorted names of a table that may not exist
        template<class TablePtr>
        static wordList namesIn(const TablePtr* table);

        //- Name of the tables in messages
        static word tableName();


public:

    //- Runtime type information
    TypeName("limitedSurfaceInterpolationSchemeT");


    // Declare run-time constructor selection tables

        declareRunTimeSelectionTable
        (
            tmp,
            limitedSurfaceInterpolationSchemeT,
            Mesh,
            (
                const fvMesh& mesh,
                Istream& schemeData
            ),
            (mesh, schemeData)
        );

        declareRunTimeSelectionTable
        (
            tmp,
            limitedSurfaceInterpolationSchemeT,
            MeshFlux,
            (
                const fvMesh& mesh,
                const surfaceScalarField& faceFlux,
                Istream& schemeData
            ),
            (mesh, faceFlux, schemeData)
        );


    // Constructors

        //- Construct from mesh and face flux
        limitedSurfaceInterpolationSchemeT
        (
            const fvMesh& mesh,
            const surfaceScalarField& faceFlux
        )
        :
            limitedSurfaceInterpolationScheme<Type>(mesh, faceFlux)
        {}


    // Selectors

        //- Scheme named first in the stream, the flux named next
        static tmp<limitedSurfaceInterpolationSchemeT<Type>> New
        (
            const fvMesh& mesh,
            Istream& schemeData
        );

        //- Scheme named in the stream, on the given flux
        static tmp<limitedSurfaceInterpolationSchemeT<Type>> New
        (
            const fvMesh& mesh,
            const surfaceScalarField& faceFlux,
            Istream& schemeData
        );


    //- Destructor
    virtual ~limitedSurfaceInterpolationSchemeT() = default;


    // Table look-up (no constructor, and no output, for an unknown name)

        //- Mesh constructor registered under name, or null
        static MeshConstructorPtr lookupMeshConstructor(const word& name);

        //- MeshFlux constructor registered under name, or null
        static MeshFluxConstructorPtr lookupMeshFluxConstructor
        (
            const word& name
        );

        //- Compatibility names of the Mesh table (created on first use)
        static compatTable& MeshConstructorCompatTable();

        //- Compatibility names of the MeshFlux table (created on first use)
        static compatTable& MeshFluxConstructorCompatTable();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "limitedSurfaceInterpolationSchemeT.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
