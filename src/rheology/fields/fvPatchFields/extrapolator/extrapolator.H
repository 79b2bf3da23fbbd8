/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::extrapolator

Description
    Linear extrapolation of a cell field from a cell centre to a nearby
    point, one component at a time:

        value_i = vf[cell]_i + d & grad_i[cell]

    where grad_i is the cell gradient of component i and d the offset from
    the cell centre to the point.

SourceFiles
    extrapolatorTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraExtrapolator_H
#define velmoraExtrapolator_H

#include "volFields.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class extrapolator Declaration
\*---------------------------------------------------------------------------*/

class extrapolator
{
public:

    //- Value of vf extrapolated from cell celli over the offset d, with
    //  grads[i] the gradient of component i of vf
    template<class Type>
    static Type calculateExtrapolatedValue
    (
        const label celli,
        const GeometricField<Type, fvPatchField, volMesh>& vf,
        const List<tmp<volVectorField>>& grads,
        const vector& d
    );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "extrapolatorTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
