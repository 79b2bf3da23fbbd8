/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "surfaceForces.H"
#include "meanFaceDistance.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

using namespace Foam;

// 2*pi, as the limit is defined
const scalar twoPi = 6.283185307179586;

//- Length scale of a cell (or boundary face) of phase fraction a and mean
//  face distance d: d where 0.001 <= a <= 0.999, 1e15 m elsewhere
inline scalar lengthScale(const scalar a, const scalar d)
{
    const scalar isInterface = pos0(a - 0.001)*pos0(0.999 - a);
    return isInterface*d + neg0(isInterface - 0.5)*1e15;
}


//- The smallest of least and rho(i) cube(dx)/(2 pi (sigma + 1e-15)) over
//  the values given, dx the length scale of each: the square of the
//  smallest limit (the root rises with its argument)
template<class Rho, class Cube>
scalar smallestRatio
(
    const UList<scalar>& alpha,
    const UList<scalar>& distance,
    const UList<scalar>& sigma,
    const Rho& rho,
    const Cube& cube,
    scalar least
)
{
    forAll(alpha, i)
    {
        least = min
        (
            least,
            rho(i)*cube(lengthScale(alpha[i], distance[i]))
           /(twoPi*(sigma[i] + 1e-15))
        );
    }
    return least;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceForces::surfaceForces
(
    const volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict
)
:
    dict_(dict.subDict("surfaceForces")),
    alpha1_(alpha1),
    mesh_(alpha1.mesh()),
    surfaceTensionModel_
    (
        surfaceTensionForceModel::New(dict_, alpha1, phi, U)
    ),
    accelerationModel_(accelerationForceModel::New(dict_, mesh_))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::surfaceForces::capillaryDt
(
    const volScalarField& rho1,
    const volScalarField& rho2
) const
{
    const volScalarField& dx = meanFaceDistance::New(mesh_).distance();
    const tmp<volScalarField> tsigma
    (
        surfaceTensionModel_->sigmaModel().sigma()
    );
    const scalarField& r1 = rho1.primitiveField();
    const scalarField& r2 = rho2.primitiveField();

    // Cell values only
    const scalar least = smallestRatio
    (
        alpha1_.primitiveField(),
        dx.primitiveField(),
        tsigma().primitiveField(),
        [&](const label i) { return r1[i] + r2[i]; },
        [](const scalar L) { return pow3(L); },
        VGREAT
    );
    return sqrt(returnReduce(least, minOp<scalar>()));
}


Foam::scalar Foam::surfaceForces::capillaryDt
(
    dimensionedScalar rho1,
    dimensionedScalar rho2
) const
{
    const scalar rho = (rho1 + rho2).value();
    const volScalarField& dx = meanFaceDistance::New(mesh_).distance();
    const tmp<volScalarField> tsigma
    (
        surfaceTensionModel_->sigmaModel().sigma()
    );
    const volScalarField& sigma = tsigma();

    // Cell and boundary values, the cube of the length outside the
    // interface (1e15 m) taken once
    const scalar farCube = pow(scalar(1e15), 3);
    auto cube = [farCube](const scalar L)
    {
        return (L == 1e15) ? farCube : pow(L, 3);
    };
    auto uniform = [rho](const label) { return rho; };

    scalar least = smallestRatio
    (
        alpha1_.primitiveField(),
        dx.primitiveField(),
        sigma.primitiveField(),
        uniform,
        cube,
        VGREAT
    );
    forAll(alpha1_.boundaryField(), patchi)
    {
        least = smallestRatio
        (
            alpha1_.boundaryField()[patchi],
            dx.boundaryField()[patchi],
            sigma.boundaryField()[patchi],
            uniform,
            cube,
            least
        );
    }
    return sqrt(returnReduce(least, minOp<scalar>()));
}


// ************************************************************************* //
