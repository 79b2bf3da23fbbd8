/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::advection::isoAdvection

Description
    Geometric VoF advection with face volumes, selected as "isoAdvection".

    Each step reconstructs the interface, sets the volume of phase 1 that
    crosses every face in the step (dVf_, owner to neighbour) to the
    upwind estimate phi*alpha_upwind*dt, replaces it on the faces downwind
    of interface cells by the time-integrated cut of the face against the
    moving interface plane, updates

        alpha = (alpha0/dt + Su - sum(dVf)/(V dt))/(1/dt - Sp),

    bounds the result conservatively (surface cells and their neighbours,
    at most nAlphaBounds passes), snaps and clips, and leaves
    alphaPhi = dVf/dt.  In the first call of a time index the interface
    normal and centre are also stored as their old-time values.

    Kept in namespace advection: OpenFOAM's finite-volume library has its
    own Foam::isoAdvection of the same type name.

SourceFiles
    isoAdvectionScheme.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraIsoAdvectionScheme_H
#define velmoraIsoAdvectionScheme_H

#include "geometricAdvection.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace advection
{

/*---------------------------------------------------------------------------*\
                        Class isoAdvection Declaration
\*---------------------------------------------------------------------------*/

class isoAdvection
:
    public geometricAdvection
{
    // Private data

        //- Phase-1 volume through each face in the current step
        surfaceScalarField dVf_;

        //- Time index of the last old-time copy of the interface
        label lastTimeIndex_;


    // Private Member Functions

        //- Debug level of this scheme
        virtual int debugLevel() const
        {
            return debug;
        }

        //- One step with sources of either kind
        template<class SpType, class SuType>
        void advectStep(const SpType& Sp, const SuType& Su);


public:

    //- Runtime type information
    TypeName("isoAdvection");


    // Constructors

        //- Construct from the phase fraction, face flux and velocity
        isoAdvection
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~isoAdvection() = default;


    // Member Functions

        //- Face volumes of the last step
        const surfaceScalarField& dVf() const
        {
            return dVf_;
        }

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
