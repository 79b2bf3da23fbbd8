/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::PP_A

Description
    Double-equation Pom-Pom law, variant A, type name "PP-A".  The
    orientation relaxes with lambda, the stretch Lambda = sqrt(tr(C)/3) with
    "lambdaS" (a time); "q" (dimensionless) sets the exponent 2/q.  With the
    relaxation function 1/f of PomPomFunctions.H (alpha = 0):

        g = (1, -1/f, 0)/lambda,   h = (etaP/lambda) (-1, 1, 0)

    and the stress equation

        ddt(tau) + div(phi, tau) + (1/f) tau/lambda
      + (etaP/lambda^2)(1/f - 1) I
      = (etaP/lambda) twoSymm(grad U) + twoSymm(tau & grad U).

    \verbatim
    rheology
    {
        type    PP-A;
        lambdaS lambdaS [0 0 1 0 0 0 0] 0.1;
        q       q [0 0 0 0 0 0 0] 2;
        ...
    }
    \endverbatim

SourceFiles
    PP_A.C

\*---------------------------------------------------------------------------*/

#ifndef PP_A_H
#define PP_A_H

#include "viscoelasticDataModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                            Class PP_A Declaration
\*---------------------------------------------------------------------------*/

class PP_A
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
    TypeName("PP-A");


    // Constructors

        //- Construct with the arguments of any viscoelasticModel table
        template<class... Args>
        PP_A(const word& name, const dictionary& dict, const Args&... args)
        :
            viscoelasticDataModel(name, dict, args...),
            lambdaS_("lambdaS", dimTime, 0),
            q_("q", dimless, 0)
        {
            readCoeffs(dict);
        }


    //- Destructor
    virtual ~PP_A() = default;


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
