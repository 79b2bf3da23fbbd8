/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::FENE_P

Description
    FENE-P law (finitely extensible dumbbells, Peterlin closure), type name
    "FENE-P", with the extensibility "b" (dimensionless, above 1):

        f = 3/(3 - tr(C)/b),   eq = b/(b - 1)  (the value of f at rest)
        g = (eq, -f, 0)/lambda,   tau = (etaP/lambda) (f C - eq I)

    h needs the conformation field (a model without one stops with a fatal
    error).  The stress equation is

        ddt(tau) + div(phi, tau) + k tau
      = eq (etaP/lambda) twoSymm(grad U) + twoSymm(tau & grad U),
        k = 1/lambda + (eq etaP/lambda + tr(tau)/3)/(etaP b),

    where k equals f/lambda written in terms of tau.  This stress form
    leaves out the term of the material derivative of f (it vanishes in
    steady homogeneous flow); the conformation form is complete.

    \verbatim
    rheology
    {
        type    FENE-P;
        b       b [0 0 0 0 0 0 0] 100;
        ...
    }
    \endverbatim

SourceFiles
    FENE_P.C

\*---------------------------------------------------------------------------*/

#ifndef FENE_P_H
#define FENE_P_H

#include "viscoelasticDataModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                           Class FENE_P Declaration
\*---------------------------------------------------------------------------*/

class FENE_P
:
    public viscoelasticDataModel
{
    // Private data

        //- Extensibility
        dimensionedScalar b_;

        //- Equilibrium value b/(b - 1) of the trace function
        dimensionedScalar eq_;


    // Private Member Functions

        //- Read b and set eq
        void readCoeffs(const dictionary& dict);


public:

    //- Runtime type information
    TypeName("FENE-P");


    // Constructors

        //- Construct with the arguments of any viscoelasticModel table
        template<class... Args>
        FENE_P(const word& name, const dictionary& dict, const Args&... args)
        :
            viscoelasticDataModel(name, dict, args...)
        {
            readCoeffs(dict);
        }


    //- Destructor
    virtual ~FENE_P() = default;


    // Member Functions

        //- Equilibrium value of the trace function
        const dimensionedScalar& eq() const
        {
            return eq_;
        }

        //- Relaxation-source coefficients (eq, -f, 0)/lambda
        virtual const volVectorField& g
        (
            const volTensorField& eigenVectors,
            const volSymmTensorField& eigenValues
        ) const;

        //- Stress-function coefficients (etaP/lambda) (-eq, f, 0); needs C
        virtual const volVectorField& h() const;

        //- Oldroyd-B stress-function coefficients weighted by alpha1
        virtual volVectorField h(const volScalarField& alpha1) const;

        //- Stress equation
        virtual tmp<fvMatrix<symmTensor>> tauEqn
        (
            volSymmTensorField& tau,
            const surfaceScalarField& phi,
            const volVectorField& U
        );

        //- Re-read the law's dictionary and b
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
