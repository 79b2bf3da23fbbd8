/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "extrapolator.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
Type Foam::extrapolator::calculateExtrapolatedValue
(
    const label celli,
    const GeometricField<Type, fvPatchField, volMesh>& vf,
    const List<tmp<volVectorField>>& grads,
    const vector& d
)
{
    Type value = vf[celli];

    for (direction cmpt = 0; cmpt < pTraits<Type>::nComponents; ++cmpt)
    {
        setComponent(value, cmpt) += d & grads[cmpt]()[celli];
    }

    return value;
}


// ************************************************************************* //
