/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "logConformationRepresentation.H"
#include "logConformationDecompose.H"
#include "conformationDecomposition.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::volSymmTensorField>
Foam::logConformationRepresentation::naturalLogarithmDecompose
(
    const GeometricField<Type, fvPatchField, volMesh>& L,
    const bool& release
) const
{
    return conformationDecomposition::fromHeld<volSymmTensorField>
    (
        diagonalizePtr_(), law(), L, release,
        []
        (
            const volTensorField& M,
            const volTensorField& Q,
            const volSymmTensorField& Lambda,
            const volVectorField& g
        )
        {
            return logConformationDecompose(M, Lambda, Q, g);
        }
    );
}


// ************************************************************************* //
