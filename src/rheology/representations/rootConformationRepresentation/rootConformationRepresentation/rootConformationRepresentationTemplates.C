/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rootConformationRepresentation.H"
#include "rtConformationDecompose.H"
#include "conformationDecomposition.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::volSymmTensorField>
Foam::rootConformationRepresentation::rootKDecompose
(
    const GeometricField<Type, fvPatchField, volMesh>& L,
    const scalar& k,
    const bool& release
) const
{
    return conformationDecomposition::fromHeld<volSymmTensorField>
    (
        diagonalizePtr_(), law(), L, release,
        [&k]
        (
            const volTensorField& M,
            const volTensorField& Q,
            const volSymmTensorField& Lambda,
            const volVectorField& g
        )
        {
            return rtConformationDecomposeKrt(M, Lambda, Q, k, g);
        }
    );
}


template<class Type>
Foam::tmp<Foam::volSymmTensorField>
Foam::rootConformationRepresentation::rootKDecomposeSIN
(
    const GeometricField<Type, fvPatchField, volMesh>& L,
    volScalarField& gSI,
    const scalar& k,
    const bool& release
) const
{
    return conformationDecomposition::fromHeld<volSymmTensorField>
    (
        diagonalizePtr_(), law(), L, release,
        [&k, &gSI]
        (
            const volTensorField& M,
            const volTensorField& Q,
            const volSymmTensorField& Lambda,
            const volVectorField& g
        )
        {
            return rtConformationDecomposeKrtSIN(gSI, M, Lambda, Q, k, g);
        }
    );
}


template<class Type>
Foam::tmp<Foam::volScalarField>
Foam::rootConformationRepresentation::rootKDecomposeGSI
(
    const GeometricField<Type, fvPatchField, volMesh>& L,
    const scalar& k,
    const bool& release
) const
{
    return conformationDecomposition::fromHeld<volScalarField>
    (
        diagonalizePtr_(), law(), L, release,
        [&k]
        (
            const volTensorField& M,
            const volTensorField& Q,
            const volSymmTensorField& Lambda,
            const volVectorField& g
        )
        {
            return rtConformationDecomposeKrtGSI(M, Lambda, Q, k, g);
        }
    );
}


// ************************************************************************* //
