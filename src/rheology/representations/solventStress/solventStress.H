/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::solventStress

Description
    Representation of a Newtonian (or generalised Newtonian) fluid: no
    polymer stress is transported.  tau is the viscous stress of the
    solvent, etaS*(grad(U) + grad(U)^T), recomputed from the velocity on
    every access and in every correction (so that the written field is that
    of the written velocity); the single-phase momentum equation gets the implicit
    laplacian(etaS/rho, U) (scheme "laplacian(etaS,U)").  The two-phase
    form adds nothing: the mixture carries the solvent stress itself.

    With no constitutive law to hold it, the density is the key "rho" of
    the rheology dictionary, next to the solventViscosity sub-dictionary,
    read as the laws read theirs (dimensions of density, positive value;
    at construction and on re-reading).

    \verbatim
    stabilization   { representation solventStress; }
    rheology
    {
        rho             rho [1 -3 0 0 0 0 0] 1000;
        solventViscosity
        {
            viscosityModel  constantEta;
            constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 1e-3; }
        }
    }
    \endverbatim

SourceFiles
    solventStress.C

\*---------------------------------------------------------------------------*/

#ifndef solventStress_H
#define solventStress_H

#include "stressRepresentation.H"
#include "solventModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class solventStress Declaration
\*---------------------------------------------------------------------------*/

class solventStress
:
    public stressRepresentation,
    public solventModel
{
    // Private data

        //- Full type name
        word fullTypeName_;

        //- Density, the key "rho" of the model dictionary
        dimensionedScalar rho_;


    // Private Member Functions

        //- tau = etaS*twoSymm(grad(U)) from the current velocity
        void updateTau() const;

        //- No copy construct
        solventStress(const solventStress&) = delete;

        //- No copy assignment
        void operator=(const solventStress&) = delete;


public:

    //- Runtime type information
    TypeName("solventStress");


    // Constructors

        //- Construct for single-phase use
        solventStress
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );

        //- Construct for one phase of two (the fraction is not used)
        solventStress
        (
            const word& name,
            const dictionary& stabDict,
            const dictionary& modelDict,
            const volScalarField& alpha,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~solventStress() = default;


    // Member Functions

        //- Solvent viscosity
        virtual const volScalarField& etaS();

        //- Re-evaluate the solvent viscosity
        virtual void correctSolvent();

        //- Refresh data derived from the solvent viscosity (none)
        virtual void updateSolvent();

        //- Overwrite the solvent viscosity
        virtual void replaceEtaS(const volScalarField& etaS);

        //- Viscous stress of the current velocity
        virtual const volSymmTensorField& tau() const;

        //- Viscous stress of the current velocity, writable
        virtual volSymmTensorField& tauRef();

        //- Single-phase viscous term laplacian(etaS/rho, U)
        virtual tmp<fvVectorMatrix> divTau(volVectorField& U);

        //- Two-phase term: an empty matrix
        virtual tmp<fvVectorMatrix> divTau
        (
            const surfaceScalarField& alphaf,
            volVectorField& U
        );

        //- Re-evaluate the solvent viscosity and the stored stress
        virtual void correct(const bool& lastIter);

        //- Density
        virtual const dimensionedScalar& rhos() const
        {
            return rho_;
        }

        virtual const word& fullTypeName() const
        {
            return fullTypeName_;
        }

        //- Adopt a new stabilization dictionary
        virtual bool read(const dictionary& stabDict);

        //- Re-read the solvent viscosity and the density
        virtual bool read
        (
            const dictionary& stabDict,
            const dictionary& modelDict
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
