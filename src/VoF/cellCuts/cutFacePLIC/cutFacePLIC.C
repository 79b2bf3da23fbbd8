/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cutFacePLIC.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::cutFacePLIC::cutFacePLIC(const fvMesh& mesh)
:
    cutFace(mesh)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::label Foam::cutFacePLIC::calcSubFace
(
    const label facei,
    const vector& normal,
    const point& base
)
{
    return calcSubFace
    (
        facei,
        normal,
        base,
        1e-15*mag(normal)*sqrt(mag(mesh_.faceAreas()[facei]))
    );
}


Foam::label Foam::cutFacePLIC::calcSubFace
(
    const label facei,
    const vector& normal,
    const point& base,
    const scalar zeroBand
)
{
    clearStorage();
    return cutByPlane(facei, normal, base, zeroBand);
}


// ************************************************************************* //
