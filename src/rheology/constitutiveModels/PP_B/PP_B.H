/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::PP_B

Description
    Double-equation Pom-Pom law, variant B, type name "PP-B".  As PP-A
    (orientation relaxing with lambda, stretch Lambda = sqrt(tr(C)/3) with
    "lambdaS", exponent 2/q), but the relaxation function 1/f of
    PomPomFunctions.H (alpha = 0) multiplies the whole relaxation:

        g = (1/f) (1, -1, 0)/lambda,   h = (etaP/lambda) (-1, 1, 0)

    so that, with tau = (etaP/lambda)(C - I), the stress equation has no
    isotropic term:

        ddt(tau) + div(phi, tau) + (1/f) tau/lambda
      = (etaP/lambda) twoSymm(grad U) + twoSymm(tau & grad U).

    \verbatim
    rheology
    {
        type    PP-B;
        lambdaS lambdaS [0 0 1 0 0 0 0] 0.1;
        q       q [0 0 0 0 0 0 0] 2;
        ...
    }
    \endverbatim

SourceFiles
    PP_B.C

\*---------------------------------------------------------------------------*/

#ifndef PP_B_H
#define PP_B_H

#include "viscoelasticDataModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                            Class PP_B Declaration
\*---------------------------------------------------------------------------*/

class PP_B
:
    public viscoelasticDataModel
{
    // Private data

        //- Stretch relaxation time
        dimensionedScalar lambdaS_;

        //- Exponent coefficient
        dimensionedScalar q_;


    // Private Member Functions

        //- Read lambdaS and q
        void readCoeffs(const dictionary& dict);


public:

    //- Runtime type information
    TypeName("PP-B");


    // Constructors

        //- Construct with the arguments of any viscoelasticModel table
        template<class... Args>
        PP_B(const word& name, const dictionary& dict, const Args&... args)
        :
            viscoelasticDataModel(name, dict, args...),
            lambdaS_("lambdaS", dimTime, 0),
            q_("q", dimless, 0)
        {
            readCoeffs(dict);
        }


    //- Destructor
    virtual ~PP_B() = default;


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

        //- Re-read the law's dictionary, lambdaS and q
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
