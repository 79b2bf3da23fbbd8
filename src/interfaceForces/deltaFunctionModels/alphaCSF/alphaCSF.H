/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::deltaFunctionModels::alphaCSF

Description
    Delta function of the continuum surface force: the face-normal
    gradient of the phase fraction, owner to neighbour,

        delta_f = snGrad(alpha1)

    (scheme "snGrad(<alpha1>)" of the case's snGradSchemes, normally the
    default), so the force sigma_f*K_f*delta_f carries its direction in
    the sign of the gradient.

SourceFiles
    alphaCSF.C

\*---------------------------------------------------------------------------*/

#ifndef alphaCSF_H
#define alphaCSF_H

#include "deltaFunctionModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace deltaFunctionModels
{

/*---------------------------------------------------------------------------*\
                          Class alphaCSF Declaration
\*---------------------------------------------------------------------------*/

class alphaCSF
:
    public deltaFunctionModel
{
public:

    //- Runtime type information
    TypeName("alphaCSF");


    // Constructors

        //- Construct from the model dictionary and the phase fraction
        alphaCSF(const dictionary& dict, const volScalarField& alpha1);


    //- Destructor
    virtual ~alphaCSF() = default;


    // Member Functions

        //- delta = snGrad(alpha1)
        virtual void calculateDeltaFunction();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace deltaFunctionModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
