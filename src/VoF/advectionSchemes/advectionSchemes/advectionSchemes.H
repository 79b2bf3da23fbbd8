/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::advectionSchemes

Description
    Run-time selectable scheme that moves the phase fraction alpha1 of
    phase 1 over one time step,

        ddt(alpha1) + div(alphaPhi) = Sp*alpha1 + Su,

    and keeps the phase volume flux alphaPhi of the last step for the
    solver (getRhoPhi forms the mixture's mass flux from it).

    The scheme is named by the word "advectionScheme" in the phase
    fraction's solver entry of system/fvSolution (required).  A copy of
    that entry, taken at construction, is the model dictionary from which
    the scheme and its interface reconstruction (selected there by
    "reconstructionScheme", owned by the scheme and registered in the mesh
    as "reconstructionScheme") read their settings.

    \verbatim
    solvers
    {
        "alpha.water.*"
        {
            advectionScheme      isoAdvection;  // geoAdvection, MULESScheme
            reconstructionScheme plicRDF;       // default isoAlpha
        }
    }
    \endverbatim

SourceFiles
    advectionSchemes.C
    advectionSchemesNew.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraAdvectionSchemes_H
#define velmoraAdvectionSchemes_H

#include "IOdictionary.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "runTimeSelectionTables.H"
#include "reconstructionSchemes.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                      Class advectionSchemes Declaration
\*---------------------------------------------------------------------------*/

class advectionSchemes
:
    public IOdictionary
{
    // Private Member Functions

        //- Registry entry of the scheme in the phase fraction's registry;
        //  fatal when an advection scheme is already registered there
        static IOobject schemeIO(const volScalarField& alpha1);


protected:

    // Protected data

        //- Copy of the phase fraction's solver entry of fvSolution
        dictionary modelDict_;

        //- Phase fraction of phase 1 (advected)
        volScalarField& alpha1_;

        //- Volumetric face flux
        const surfaceScalarField& phi_;

        //- Velocity
        const volVectorField& U_;

        //- Phase-1 volume flux of the last advection step
        surfaceScalarField alphaPhi_;

        //- Interface reconstruction of alpha1
        autoPtr<reconstructionSchemes> surf_;


public:

    //- Runtime type information
    TypeName("advectionSchemes");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            advectionSchemes,
            components,
            (
                volScalarField& alpha1,
                const surfaceScalarField& phi,
                const volVectorField& U
            ),
            (alpha1, phi, U)
        );


    // Constructors

        //- Construct for a concrete scheme (the type name is not used)
        advectionSchemes
        (
            const word& type,
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );

        //- No copy
        advectionSchemes(const advectionSchemes&) = delete;

        //- No copy assignment
        void operator=(const advectionSchemes&) = delete;


    // Selectors

        //- The scheme named by "advectionScheme" in the phase fraction's
        //  solver entry of system/fvSolution
        static autoPtr<advectionSchemes> New
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~advectionSchemes() = default;


    // Static Member Functions

        //- Required entry "nAlphaSubCycles" of the phase fraction's solver
        //  entry: the number of advection sub-cycles per time step, at
        //  least 1
        static label nAlphaSubCycles(const dictionary& alphaControls);


    // Member Functions

        //- Model dictionary (copy of the solver entry)
        dictionary& modelDict()
        {
            return modelDict_;
        }

        //- Model dictionary (copy of the solver entry)
        const dictionary& modelDict() const
        {
            return modelDict_;
        }

        //- The interface reconstruction
        reconstructionSchemes& surf()
        {
            return *surf_;
        }

        //- Phase-1 volume flux of the last advection step
        const surfaceScalarField& alphaPhi() const
        {
            return alphaPhi_;
        }

        //- Whether advect reconstructs the interface from alpha1 before
        //  moving it (the geometric schemes do): a reconstruction made
        //  just before advect, from the same alpha1 on the same mesh, is
        //  then made again
        virtual bool reconstructsFirst() const
        {
            return false;
        }

        //- Advance alpha1 over the current time step without sources
        virtual void advect() = 0;

        //- Advance alpha1 over the current time step with the implicit
        //  source coefficient Sp and the explicit source Su (per time)
        virtual void advect
        (
            const volScalarField::Internal& Sp,
            const volScalarField::Internal& Su
        ) = 0;

        //- Mass flux of the mixture for the last step,
        //  (rho1 - rho2)*alphaPhi + rho2*phi
        tmp<surfaceScalarField> getRhoPhi
        (
            const dimensionedScalar rho1,
            const dimensionedScalar rho2
        ) const
        {
            tmp<surfaceScalarField> tRhoPhi
            (
                new surfaceScalarField("rhoPhi", rho2*phi_)
            );
            tRhoPhi.ref() += (rho1 - rho2)*alphaPhi_;
            return tRhoPhi;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
