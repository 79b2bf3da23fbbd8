/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::Oldroyd_B

Description
    Oldroyd-B law, type name "Oldroyd-B":

        lambda tau^(upper-convected) + tau = 2 etaP D

    In conformation form tau = (etaP/lambda) (C - I) and C relaxes towards I
    at the rate 1/lambda: g = (1, -1, 0)/lambda, h = (etaP/lambda) (-1, 1, 0).
    The stress equation solved by the stress-based representations is

        ddt(tau) + div(phi, tau) + tau/lambda
      = (etaP/lambda) twoSymm(grad U) + twoSymm(tau & grad U)

    with the left-hand side implicit.  No coefficients of its own.

SourceFiles
    Oldroyd_B.C

\*---------------------------------------------------------------------------*/

#ifndef Oldroyd_B_H
#define Oldroyd_B_H

#include "viscoelasticDataModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class Oldroyd_B Declaration
\*---------------------------------------------------------------------------*/

class Oldroyd_B
:
    public viscoelasticDataModel
{
public:

    //- Runtime type information
    TypeName("Oldroyd-B");


    // Constructors

        //- Construct with the arguments of any viscoelasticModel table
        template<class... Args>
        Oldroyd_B(const word& name, const dictionary& dict, const Args&... args)
        :
            viscoelasticDataModel(name, dict, args...)
        {}


    //- Destructor
    virtual ~Oldroyd_B() = default;


    // Member Functions

        //- Relaxation-source coefficients (1, -1, 0)/lambda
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

        //- Re-read the law's dictionary
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
