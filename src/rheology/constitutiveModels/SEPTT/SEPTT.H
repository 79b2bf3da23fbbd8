/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::SEPTT

Description
    Exponential Phan-Thien-Tanner law, type name "SEPTT", with the coefficient
    "epsilon" (dimensionless, non-negative).  The Oldroyd-B relaxation is
    multiplied by an exponential function of the trace:

        g = exp(epsilon (tr(C) - 3)) (1, -1, 0)/lambda

    and the stress equation by the same factor written for the stress:

        ddt(tau) + div(phi, tau) + exp(epsilon lambda tr(tau)/etaP) tau/lambda
      = (etaP/lambda) twoSymm(grad U) + twoSymm(tau & grad U)

    h is the Oldroyd-B one; epsilon = 0 gives the Oldroyd-B law.

    \verbatim
    rheology
    {
        type    SEPTT;
        epsilon epsilon [0 0 0 0 0 0 0] 0.25;
        ...
    }
    \endverbatim

SourceFiles
    SEPTT.C

\*---------------------------------------------------------------------------*/

#ifndef SEPTT_H
#define SEPTT_H

#include "viscoelasticDataModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                            Class SEPTT Declaration
\*---------------------------------------------------------------------------*/

class SEPTT
:
    public viscoelasticDataModel
{
    // Private data

        //- Coefficient of the trace
        dimensionedScalar epsilon_;


public:

    //- Runtime type information
    TypeName("SEPTT");


    // Constructors

        //- Construct with the arguments of any viscoelasticModel table
        template<class... Args>
        SEPTT(const word& name, const dictionary& dict, const Args&... args)
        :
            viscoelasticDataModel(name, dict, args...),
            epsilon_(readCoeff(dict, "epsilon", dimless, bound::nonNegative))
        {}


    //- Destructor
    virtual ~SEPTT() = default;


    // Member Functions

        //- Relaxation-source coefficients
        virtual const volVectorField& g
        (
            const volTensorField& eigenVectors,
            const volSymmTensorField& eigenValues
        ) const;

        //- Stress-function coefficients (etaP/lambda) (-1, 1, 0)
        virtual const volVectorField& h() const;

        //- Stress-function coefficients weighted by alpha1
        virtual volVectorField h(const volScalarField& alpha1) const;

        //- Stress equation
        virtual tmp<fvMatrix<symmTensor>> tauEqn
        (
            volSymmTensorField& tau,
            const surfaceScalarField& phi,
            const volVectorField& U
        );

        //- Re-read the law's dictionary and epsilon
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
