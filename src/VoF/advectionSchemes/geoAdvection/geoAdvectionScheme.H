/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::advection::geoAdvection

Description
    Geometric VoF advection in rate form, selected as "geoAdvection".

    The same geometric step as isoAdvection, but every face quantity is a
    rate: the cut face volume is divided by the time step at once and goes
    into alphaPhi, and so do the bounding corrections.  The time step may
    differ from cell to cell: when the default ddt scheme is localEuler,
    cell c advances by its own step 1/rDeltaT_c (OpenFOAM's local
    time-step field), and a face takes the step of its upwind cell.

        alpha_c = (alpha0_c rDeltaT_c + Su - sum_f(alphaPhi)/V_c)
                 /(rDeltaT_c - Sp)

    The bounding passes look at every cell of the mesh; a cell that keeps
    redistributing stops after 100 rounds per pass, which is logged.

SourceFiles
    geoAdvectionScheme.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraGeoAdvectionScheme_H
#define velmoraGeoAdvectionScheme_H

#include "geometricAdvection.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace advection
{

/*---------------------------------------------------------------------------*\
                        Class geoAdvection Declaration
\*---------------------------------------------------------------------------*/

class geoAdvection
:
    public geometricAdvection
{
    // Private Member Functions

        //- Debug level of this scheme
        virtual int debugLevel() const
        {
            return debug;
        }

        //- One step with a uniform or per-cell reciprocal time step
        template<class RdeltaTType, class SpType, class SuType>
        void advectStep
        (
            const RdeltaTType& rDeltaT,
            const SpType& Sp,
            const SuType& Su
        );

        //- Choose the time-step form for the sources given
        template<class SpType, class SuType>
        void advectSources(const SpType& Sp, const SuType& Su);


public:

    //- Runtime type information
    TypeName("geoAdvection");


    // Constructors

        //- Construct from the phase fraction, face flux and velocity
        geoAdvection
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~geoAdvection() = default;


    // Member Functions

        //- Advance alpha1 over the current time step
        virtual void advect();

        //- Advance alpha1 over the current time step with sources
        virtual void advect
        (
            const volScalarField::Internal& Sp,
            const volScalarField::Internal& Su
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace advection
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
