/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::PomPom

Description
    Relaxation function of the Pom-Pom laws (PP-A, PP-B, XPP-A), in
    conformation form per value and in stress form per field.  With the
    stretch Lambda = sqrt(tr(C)/3), the stretch relaxation time lambdaS, q
    and the anisotropy alpha (0 for PP-A and PP-B):

        1/f = (2 lambda/lambdaS) exp((2/q)(Lambda - 1)) (1 - 1/Lambda)
            + ((1 - alpha) - (alpha/3) tr(C.C))/Lambda^2 + 2 alpha

    In stress form tau = (etaP/lambda)(C - I) gives
    Lambda = sqrt(1 + (lambda/etaP) tr(tau)/3) and

        1/f = (2 lambda/lambdaS(Lambda)) (1 - 1/Lambda)
            + (1 - (alpha/3) tr(tau.tau) (lambda/etaP)^2)/Lambda^2,
        lambdaS(Lambda) = lambdaS exp(-(2/q)(Lambda - 1)),

    the same value written independently of C.

SourceFiles
    PomPomFunctions.C

\*---------------------------------------------------------------------------*/

#ifndef PomPomFunctions_H
#define PomPomFunctions_H

#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace PomPom
{

/*---------------------------------------------------------------------------*\
                    Class relaxationFunction Declaration
\*---------------------------------------------------------------------------*/

//- 1/f of the conformation form, evaluated per value in the laws' kernels
class relaxationFunction
{
    // Private data

        //- Stretch relaxation time
        scalar lambdaS_;

        //- 2/q
        scalar twoByQ_;

        //- Anisotropy
        scalar alpha_;


public:

    // Constructors

        relaxationFunction
        (
            const dimensionedScalar& lambdaS,
            const dimensionedScalar& q,
            const scalar alpha = 0
        )
        :
            lambdaS_(lambdaS.value()),
            twoByQ_(2/q.value()),
            alpha_(alpha)
        {}


    // Member Operators

        //- 1/f for the conformation C and the relaxation time lambda
        inline scalar operator()(const symmTensor& C, const scalar lambda)
        const
        {
            const scalar Lambda = sqrt(tr(C)/3);
            const scalar e = exp(twoByQ_*(Lambda - 1));
            const scalar r = (2*lambda)/lambdaS_;

            scalar t = 1/sqr(Lambda);
            if (alpha_ != 0)
            {
                t *= (1 - alpha_) - (alpha_/3)*(C && C);
            }

            return ((r*e)*(1 - 1/Lambda) + t) + 2*alpha_;
        }
};


//- 1/f of the stress form for the polymer stress tau
tmp<volScalarField> stressRelaxation
(
    const volSymmTensorField& tau,
    const volScalarField& lambda,
    const volScalarField& lambdaByEtaP,
    const dimensionedScalar& lambdaS,
    const dimensionedScalar& q,
    const dimensionedScalar& alpha
);


} // End namespace PomPom
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
