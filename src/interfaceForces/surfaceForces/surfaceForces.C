/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "surfaceForces.H"
#include "fvcAverage.H"

// * * * * * * * * * * * * * * * Local Data  * * * * * * * * * * * * * * * * //

namespace
{
    // 2*pi, as the limit is defined
    const Foam::scalar twoPi = 6.283185307179586;
}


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


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::surfaceForces::interfaceLength() const
{
    const volScalarField isInterface
    (
        pos0(alpha1_ - 0.001)*pos0(0.999 - alpha1_)
    );

    return
        isInterface*fvc::average(mag(mesh_.delta()))
      + neg0(isInterface - 0.5)*dimensionedScalar("L", dimLength, 1e15);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::surfaceForces::capillaryDt
(
    const volScalarField& rho1,
    const volScalarField& rho2
) const
{
    const tmp<volScalarField> tdx(interfaceLength());
    const tmp<volScalarField> tsigma
    (
        surfaceTensionModel_->sigmaModel().sigma()
    );

    return gMin
    (
        sqrt
        (
            (rho1.primitiveField() + rho2.primitiveField())
           *pow3(tdx().primitiveField())
           /(twoPi*(tsigma().primitiveField() + 1e-15))
        )
    );
}


Foam::scalar Foam::surfaceForces::capillaryDt
(
    dimensionedScalar rho1,
    dimensionedScalar rho2
) const
{
    const dimensionedScalar smallSigma("smallSigma", dimMass/sqr(dimTime), 1e-15);

    const volScalarField limit
    (
        sqrt
        (
            (rho1 + rho2)*pow(interfaceLength(), 3)
           /(twoPi*(surfaceTensionModel_->sigmaModel().sigma() + smallSigma))
        )
    );

    return returnReduce(min(limit).value(), minOp<scalar>());
}


// ************************************************************************* //
