/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "surfaceTensionForceModel.H"
#include "interfaceForcesTools.H"
#include "alphaContactAngleTwoPhaseFvPatchScalarField.H"
#include "zeroGradientFvPatchFields.H"
#include "surfaceInterpolate.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(surfaceTensionForceModel, 0);
    defineRunTimeSelectionTable(surfaceTensionForceModel, components);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

// Registered in alpha1's mesh and current time, not read
Foam::IOobject modelFieldIO
(
    const Foam::volScalarField& alpha1,
    const Foam::word& name,
    const Foam::IOobject::writeOption w = Foam::IOobject::NO_WRITE
)
{
    using namespace Foam;

    return IOobject
    (
        interfaceForcesTools::registrationName(alpha1.mesh(), name),
        alpha1.time().timeName(),
        alpha1.mesh(),
        IOobject::NO_READ,
        w
    );
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceTensionForceModel::surfaceTensionForceModel
(
    const word& type,
    const dictionary& dict,
    const volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    alpha1_(alpha1),
    phi_(phi),
    U_(U),
    sigmaPtr_(surfaceTensionModel::New(dict, alpha1.mesh())),
    deltaFunctionModel_
    (
        deltaFunctionModel::New
        (
            dict.getOrDefault<word>("deltaFunctionModel", "alphaCSF"),
            dict,
            alpha1
        )
    ),
    nHatf_
    (
        modelFieldIO(alpha1, "nHatf_"),
        alpha1.mesh(),
        dimensionedScalar("nHatf", dimArea, Zero),
        calculatedFvsPatchScalarField::typeName
    ),
    K_
    (
        modelFieldIO(alpha1, "K_", IOobject::AUTO_WRITE),
        alpha1.mesh(),
        dimensionedScalar("K", dimless/dimLength, Zero),
        zeroGradientFvPatchScalarField::typeName
    ),
    Kf_
    (
        modelFieldIO(alpha1, "Kf_"),
        alpha1.mesh(),
        dimensionedScalar("Kf", dimless/dimLength, Zero),
        calculatedFvsPatchScalarField::typeName
    )
{
    // A flux through the faces: its sign follows the face orientation
    nHatf_.setOriented();
}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

Foam::dimensionedScalar Foam::surfaceTensionForceModel::deltaN
(
    const fvMesh& mesh
)
{
    return dimensionedScalar
    (
        "deltaN",
        dimless/dimLength,
        1e-8/Foam::pow(average(mesh.V()).value(), 0.3333333333333333)
    );
}


Foam::alphaContactAngleTwoPhaseFvPatchScalarField*
Foam::surfaceTensionForceModel::contactAngleWall(const label patchi) const
{
    const fvPatchScalarField& alphap = alpha1_.boundaryField()[patchi];
    if (!isA<alphaContactAngleTwoPhaseFvPatchScalarField>(alphap))
    {
        return nullptr;
    }
    return const_cast<alphaContactAngleTwoPhaseFvPatchScalarField*>
    (
        &refCast<const alphaContactAngleTwoPhaseFvPatchScalarField>(alphap)
    );
}


void Foam::surfaceTensionForceModel::applyContactAngle
(
    surfaceVectorField::Boundary& nHatb,
    const surfaceVectorField::Boundary& gradAlphaf,
    const dimensionedScalar& deltaN
)
{
    const scalar degToRad = 0.017453292519943295;
    const fvBoundaryMesh& boundary = alpha1_.mesh().boundary();

    forAll(boundary, patchi)
    {
        alphaContactAngleTwoPhaseFvPatchScalarField* wall =
            contactAngleWall(patchi);
        if (!wall)
        {
            continue;
        }

        // The wall values of alpha1 follow the new gradient
        alphaContactAngleTwoPhaseFvPatchScalarField& acap = *wall;

        fvsPatchVectorField& nHatp = nHatb[patchi];
        const tmp<scalarField> ttheta
        (
            acap.theta(U_.boundaryField()[patchi], nHatp)
        );
        const scalarField& thetaDeg = ttheta();
        const tmp<vectorField> tnf(boundary[patchi].nf());
        const vectorField& nf = tnf();
        const vectorField& gradAlphap = gradAlphaf[patchi];
        scalarField& wallGradient = acap.gradient();

        forAll(nHatp, facei)
        {
            // Rotate nHat in the plane of nHat and nf to the angle theta
            // with nf; the clamp keeps acos defined for a normal that
            // rounds to more than unit length along the wall normal
            const scalar theta = degToRad*thetaDeg[facei];
            const vector& n = nf[facei];
            const scalar a12 = nHatp[facei] & n;
            const scalar b1 = Foam::cos(theta);
            const scalar b2 =
                Foam::cos(Foam::acos(min(max(a12, -1.0), 1.0)) - theta);
            const scalar det = 1.0 - a12*a12;
            const scalar a = (b1 - a12*b2)/det;
            const scalar b = (b2 - a12*b1)/det;

            vector nHat = a*n + b*nHatp[facei];
            nHat /= mag(nHat) + deltaN.value();

            nHatp[facei] = nHat;
            wallGradient[facei] = (n & nHat)*mag(gradAlphap[facei]);
        }

        acap.evaluate();
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::surfaceScalarField>
Foam::surfaceTensionForceModel::surfaceTensionForce() const
{
    return
        fvc::interpolate(sigmaPtr_->sigma())*Kf_
       *deltaFunctionModel_->deltaFunction();
}


// ************************************************************************* //
