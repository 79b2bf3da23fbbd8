/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::cutFaceIso

Description
    Cuts one mesh face at an iso value t of a point field f (one value per
    mesh point, held by reference: later changes of the field are seen by
    later cuts).  A point is submerged where f - t > 0.

    Values of f - t within a zero band count as on the iso-surface: by
    default 1e-14 max(|t|, |f| at the face's points), i.e. 1e-14 for a
    field of order one, the precision to which f - t is known.  The cell
    cutter passes the band of its cell.  A point field whose size is not
    the mesh's number of points is a fatal error.

SourceFiles
    cutFaceIso.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraCutFaceIso_H
#define velmoraCutFaceIso_H

#include "cutFace.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class cutFaceIso Declaration
\*---------------------------------------------------------------------------*/

class cutFaceIso
:
    public cutFace
{
    // Private data

        //- Point values
        const scalarField& f_;


public:

    // Constructors

        //- Construct for a mesh and a point field
        cutFaceIso(const fvMesh& mesh, const scalarField& f);


    // Static Member Functions

        //- Fatal error unless f has one value per mesh point
        static void checkSize(const polyMesh& mesh, const scalarField& f);


    // Member Functions

        //- Cut face facei at the iso value cutValue; returns the status
        label calcSubFace(const label facei, const scalar cutValue);

        //- Cut with a given zero band of f - cutValue
        label calcSubFace
        (
            const label facei,
            const scalar cutValue,
            const scalar zeroBand
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
