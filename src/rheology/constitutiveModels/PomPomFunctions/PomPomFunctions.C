/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "PomPomFunctions.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::PomPom::stressRelaxation
(
    const volSymmTensorField& tau,
    const volScalarField& lambda,
    const volScalarField& lambdaByEtaP,
    const dimensionedScalar& lambdaS,
    const dimensionedScalar& q,
    const dimensionedScalar& alpha
)
{
    const dimensionedScalar one("1", dimless, 1);
    const dimensionedScalar three("3", dimless, 3);

    const volScalarField Lambda
    (
        sqrt(one + (tr(tau)*lambdaByEtaP)/three)
    );
    const volScalarField lambdaSOfLambda
    (
        lambdaS*exp((-2/q)*(Lambda - one))
    );

    tmp<volScalarField> t(one/sqr(Lambda));
    if (alpha.value() != 0)
    {
        t.ref() *= one - ((alpha*tr(tau & tau))/three)*sqr(lambdaByEtaP);
    }

    return ((2*lambda)/lambdaSOfLambda)*(one - one/Lambda) + t;
}


// ************************************************************************* //
