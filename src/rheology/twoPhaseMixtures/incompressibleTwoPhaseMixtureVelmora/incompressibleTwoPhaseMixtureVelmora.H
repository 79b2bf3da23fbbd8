/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::incompressibleTwoPhaseMixtureVelmora

Description
    Transport model of two immiscible incompressible phases: phase 1
    viscoelastic (its polymer stress and solvent viscosity come from a
    stress representation built for one phase of two), phase 2
    generalised-Newtonian (the field "eta2" of a viscosity model).  The
    object is the dictionary constant/transportProperties:

    \verbatim
    phases  (liquid gas);

    liquid
    {
        stabilization { representation logConformationCorrected; ... }
        rheology      { type Oldroyd-B; rho rho [1 -3 0 0 0 0 0] 1000; ... }
    }

    gas
    {
        rho     rho [1 -3 0 0 0 0 0] 1;
        viscosityProperties
        {
            viscosityModel  constantEta;
            constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 1.8e-5; }
        }
    }
    \endverbatim

    With a = min(max(alpha1, 0), 1) the mixture viscosities are
        mu = a*etaS + (1 - a)*eta2,     nu = mu/(a*rho1 + (1 - a)*rho2),
    and on the faces the same with a taken from the area fractions handed
    in by correctAlpha1f while they are not older than alpha1 (otherwise
    from alpha1 interpolated); nuf divides by the density that the
    representation reports.

    A re-read (the file is watched) rebuilds the phase-2 model when its
    type changes ("Changing phase 2 viscosity model:"), leaves it as it is
    otherwise, and hands the phase-1 dictionaries to the representation;
    the densities and the choice of representation stay those of the start.
    What is re-read passes the checks of the start, through the same code
    (e.g. a conformation representation stops the run on a relaxation time
    that is not positive).

SourceFiles
    incompressibleTwoPhaseMixtureVelmora.C

\*---------------------------------------------------------------------------*/

#ifndef incompressibleTwoPhaseMixtureVelmora_H
#define incompressibleTwoPhaseMixtureVelmora_H

#include "IOdictionary.H"
#include "transportModel.H"
#include "twoPhaseMixture.H"
#include "representation.H"
#include "ViscosityModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
            Class incompressibleTwoPhaseMixtureVelmora Declaration
\*---------------------------------------------------------------------------*/

class incompressibleTwoPhaseMixtureVelmora
:
    public IOdictionary,
    public transportModel,
    public twoPhaseMixture
{
    // Private data

        //- Velocity
        const volVectorField& U_;

        //- Volumetric face flux
        const surfaceScalarField& phi_;

        //- Phase 1: polymer stress and solvent viscosity
        autoPtr<representation> representation_;

        //- Phase 2: its field is the phase-2 dynamic viscosity "eta2"
        autoPtr<ViscosityModel> eta2Ptr_;

        //- Density of phase 1 (read once)
        dimensionedScalar rho1_;

        //- Density of phase 2 (read once)
        dimensionedScalar rho2_;

        //- Mixture kinematic viscosity
        volScalarField nu_;

        //- Stored face phase fraction of phase 1, limited to [0, 1]
        mutable autoPtr<surfaceScalarField> alpha1f_;


    // Private Member Functions

        //- The dictionary object: constant/transportProperties, watched
        static IOobject dictIO(const volVectorField& U);

        //- dict, once its list "phases" is found to hold two names
        static const dictionary& checkedPhases(const dictionary& dict);

        //- Dictionary of phase 1 or 2
        const dictionary& phaseDict(const label phase) const;

        //- The phase-2 viscosity model of the dictionary, its field
        //  brought up to date (a shear-dependent model has none before)
        autoPtr<ViscosityModel> newEta2() const;

        //- Solvent viscosity of phase 1
        const volScalarField& etaS() const;

        //- The stored face fraction while it is not older than alpha1,
        //  else alpha1 interpolated and limited; the stored one logs its
        //  use by caller
        tmp<surfaceScalarField> faceFraction(const char* caller) const;

        //- Face dynamic viscosity for the face fraction a
        tmp<surfaceScalarField> faceViscosity
        (
            const surfaceScalarField& a
        ) const;

        //- No copy construct
        incompressibleTwoPhaseMixtureVelmora
        (
            const incompressibleTwoPhaseMixtureVelmora&
        ) = delete;

        //- No copy assignment
        void operator=(const incompressibleTwoPhaseMixtureVelmora&) = delete;


public:

    //- Runtime type information
    TypeName("incompressibleTwoPhaseMixtureVelmora");


    // Constructors

        //- Construct from velocity and flux
        incompressibleTwoPhaseMixtureVelmora
        (
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~incompressibleTwoPhaseMixtureVelmora() = default;


    // Member Functions

        // Polymer stress of phase 1

            //- Polymer stress
            virtual const volSymmTensorField& tau() const
            {
                return representation_->tau();
            }

            //- Writable polymer stress
            virtual volSymmTensorField& tauRef()
            {
                return representation_->tauRef();
            }

            //- Solved variable of the representation
            virtual const volSymmTensorField& A() const
            {
                return representation_->A();
            }

            //- Writable solved variable
            virtual volSymmTensorField& ARef()
            {
                return representation_->ARef();
            }

            //- Polymer-stress term of the momentum equation, weighted by
            //  the face phase fraction alphaf
            virtual tmp<fvVectorMatrix> divTau
            (
                const surfaceScalarField& alphaf,
                volVectorField& U
            )
            {
                return representation_->divTau(alphaf, U);
            }

            //- Solve the polymer stress of one outer iteration
            virtual void correctPolymer(const bool lastIter)
            {
                representation_->correct(lastIter);
            }

            //- The representation
            virtual representation& representationRef()
            {
                return *representation_;
            }


        // Mixture properties

            //- Kinematic viscosity
            virtual tmp<volScalarField> nu() const
            {
                return nu_;
            }

            //- Kinematic viscosity on patch patchi
            virtual tmp<scalarField> nu(const label patchi) const
            {
                return nu_.boundaryField()[patchi];
            }

            //- Dynamic viscosity "mu"
            tmp<volScalarField> mu() const;

            //- Dynamic viscosity on patch patchi
            tmp<scalarField> mu(const label patchi) const;

            //- Face dynamic viscosity "muf"
            tmp<surfaceScalarField> muf() const;

            //- Face kinematic viscosity "nuf"
            tmp<surfaceScalarField> nuf() const;

            //- Stored face phase fraction (alpha1 interpolated when none
            //  was handed in), whatever its age
            const surfaceScalarField& alpha1f() const;

            //- Store af, limited to [0, 1], as the face phase fraction
            void correctAlpha1f(const surfaceScalarField& af) const;

            //- Phase-2 viscosity field
            const volScalarField& eta2() const
            {
                return eta2Ptr_->eta();
            }

            //- Density of phase 1
            const dimensionedScalar& rho1() const
            {
                return rho1_;
            }

            //- Density of phase 2
            const dimensionedScalar& rho2() const
            {
                return rho2_;
            }


        // Updates

            //- Solvent and phase-2 viscosities, then nu
            virtual void correct();

            //- Solvent viscosity, then the phase-2 viscosity
            void correctViscosities();

            //- Phase-2 viscosity
            void correctViscosity2();

            //- Recompute nu from the current viscosities
            void calcNu();

            //- Build the representation anew from the phase-1 dictionary
            bool readUpdateAlpha();

            //- Re-read the file and update the phase models
            virtual bool read();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
