/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "inletProfileFvPatchFields.H"
#include "volFields.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

// Profile value of every face of a patch, from its distance to the z axis
Foam::scalarField faceProfile(const Foam::fvPatch& p)
{
    const Foam::vectorField& Cf = p.Cf();
    Foam::scalarField f(Cf.size());
    forAll(Cf, facei)
    {
        const Foam::vector& c = Cf[facei];
        f[facei] = Foam::inletProfileFvPatchScalarField::profile
        (
            Foam::sqrt(Foam::sqr(c.x()) + Foam::sqr(c.y()))
        );
    }
    return f;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

namespace Foam
{

template<>
bool inletProfileFvPatchField<scalar>::initBoundaryTestField()
{
    refValue() = faceProfile(patch());
    return true;
}


template<>
bool inletProfileFvPatchField<symmTensor>::initBoundaryTestField()
{
    const scalarField f(faceProfile(patch()));
    symmTensorField ref(f.size(), Zero);
    forAll(f, facei)
    {
        ref[facei].xx() = f[facei];
        ref[facei].xy() = -f[facei];
        ref[facei].yy() = 1/(2*f[facei] + 1);
    }
    refValue() = ref;
    return true;
}


// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

makePatchFields(inletProfile);

} // End namespace Foam

// ************************************************************************* //
