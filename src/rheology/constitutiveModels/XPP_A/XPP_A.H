/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::XPP_A

Description
    Extended Pom-Pom law, type name "XPP-A": the Pom-Pom law PP-A with the
    anisotropy "alpha" (dimensionless), which adds C.C to the relaxation
    source and tau.tau to the stress equation.  With the relaxation
    function 1/f of PomPomFunctions.H:

        g = ((1 - alpha), 2 alpha - 1/f, -alpha)/lambda,
        h = (etaP/lambda) (-1, 1, 0)

    and the stress equation

        ddt(tau) + div(phi, tau) + (1/f) tau/lambda
      + (alpha/etaP) symm(tau & tau) + (etaP/lambda^2)(1/f - 1) I
      = (etaP/lambda) twoSymm(grad U) + twoSymm(tau & grad U).

    alpha = 0 gives PP-A.

    \verbatim
    rheology
    {
        type    XPP-A;
        lambdaS lambdaS [0 0 1 0 0 0 0] 0.1;
        q       q [0 0 0 0 0 0 0] 2;
        alpha   alpha [0 0 0 0 0 0 0] 0.1;
        ...
    }
    \endverbatim

SourceFiles
    XPP_A.C

\*---------------------------------------------------------------------------*/

#ifndef XPP_A_H
#define XPP_A_H

#include "viscoelasticDataModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                            Class XPP_A Declaration
\*---------------------------------------------------------------------------*/

class XPP_A
:
    public viscoelasticDataModel
{
    // Private data

        //- Stretch relaxation time
        dimensionedScalar lambdaS_;

        //- Exponent coefficient
        dimensionedScalar q_;

        //- Anisotropy
        dimensionedScalar alpha_;


    // Private Member Functions

        //- Read lambdaS, q and alpha
        void readCoeffs(const dictionary& dict);


public:

    //- Runtime type information
    TypeName("XPP-A");


    // Constructors

        //- Construct with the arguments of any viscoelasticModel table
        template<class... Args>
        XPP_A(const word& name, const dictionary& dict, const Args&... args)
        :
            viscoelasticDataModel(name, dict, args...),
            lambdaS_("lambdaS", dimTime, 0),
            q_("q", dimless, 0),
            alpha_("alpha", dimless, 0)
        {
            readCoeffs(dict);
        }


    //- Destructor
    virtual ~XPP_A() = default;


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

        //- Re-read the law's dictionary, lambdaS, q and alpha
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
