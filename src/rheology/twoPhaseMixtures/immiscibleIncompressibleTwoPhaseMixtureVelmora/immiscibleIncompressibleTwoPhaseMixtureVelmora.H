/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::immiscibleIncompressibleTwoPhaseMixtureVelmora

Description
    The two-phase viscoelastic mixture with OpenFOAM's interface properties
    (interface proximity, curvature, surface-tension coefficient) added: the
    transport model that the two-phase solvers build.

    Besides the mixture's entries it needs the surface-tension coefficient
    "sigma" at the top level of constant/transportProperties and "cAlpha"
    in the phase fraction's solver entry of system/fvSolution:

    \verbatim
    // constant/transportProperties
    sigma           sigma [1 0 -2 0 0 0 0] 0.07;

    // system/fvSolution
    solvers
    {
        "alpha.liquid.*"
        {
            cAlpha          1;
            ...
        }
    }
    \endverbatim

    Its type name is that of the mixture.

SourceFiles
    immiscibleIncompressibleTwoPhaseMixtureVelmora.C

\*---------------------------------------------------------------------------*/

#ifndef immiscibleIncompressibleTwoPhaseMixtureVelmora_H
#define immiscibleIncompressibleTwoPhaseMixtureVelmora_H

#include "incompressibleTwoPhaseMixtureVelmora.H"
#include "interfaceProperties.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
       Class immiscibleIncompressibleTwoPhaseMixtureVelmora Declaration
\*---------------------------------------------------------------------------*/

class immiscibleIncompressibleTwoPhaseMixtureVelmora
:
    public incompressibleTwoPhaseMixtureVelmora,
    public interfaceProperties
{
    // Private Member Functions

        //- dict, once its "sigma" entry is found to be a surface tension
        //  of zero or more (so that a missing, negative or otherwise bad
        //  one ends the run with an input error naming file and key, not
        //  an abort or a wrong result)
        static const IOdictionary& checkedSigma(const IOdictionary& dict);

        //- No copy construct
        immiscibleIncompressibleTwoPhaseMixtureVelmora
        (
            const immiscibleIncompressibleTwoPhaseMixtureVelmora&
        ) = delete;

        //- No copy assignment
        void operator=
        (
            const immiscibleIncompressibleTwoPhaseMixtureVelmora&
        ) = delete;


public:

    // Constructors

        //- Construct from velocity and flux
        immiscibleIncompressibleTwoPhaseMixtureVelmora
        (
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~immiscibleIncompressibleTwoPhaseMixtureVelmora() = default;


    // Member Functions

        //- The mixture's correction, then the interface properties'
        virtual void correct();

        //- Re-read the mixture, then the interface properties
        virtual bool read();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
