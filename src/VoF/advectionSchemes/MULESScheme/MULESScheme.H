/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::advection::MULESScheme

Description
    Algebraic VoF advection with OpenFOAM's MULES limiter and an interface
    compression flux, selected as "MULESScheme".  The face flux of phase 1

        F = flux(phiCN, alpha1) - flux(-flux(-phir, alpha2), alpha1),
        phir = cAlpha |phi/|Sf|| nHatf

    is limited so that alpha1 stays in [0, 1] and advanced explicitly, or,
    with MULESCorr, as a limited correction of an implicit upwind predictor.
    Time schemes of ddt(alpha): Euler, localEuler and CrankNicolson (the
    last without sub-cycling); phiCN is the time-blended flux.

    Keys of the solver entry: nAlphaCorr, nAlphaSubCycles, cAlpha
    (required), MULESCorr (false), alphaApplyPrevCorr (false), icAlpha (0),
    scAlpha (0) and MULES's own controls (nLimiterIter, ...).  With
    alphaApplyPrevCorr the compression correction of the previous step,
    "talphaPhiCorr0_", is applied in the predictor once there is one (or
    one was read at start).  The interface reconstruction is not used.

SourceFiles
    MULESScheme.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraMULESScheme_H
#define velmoraMULESScheme_H

#include "advectionSchemes.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace advection
{

/*---------------------------------------------------------------------------*\
                        Class MULESScheme Declaration
\*---------------------------------------------------------------------------*/

class MULESScheme
:
    public advectionSchemes
{
    // Private data

        const fvMesh& mesh_;

        //- Phase fraction of phase 2, 1 - alpha1
        volScalarField alpha2_;

        //- Compression correction of the previous step (unset until one
        //  exists or was read)
        autoPtr<surfaceScalarField> talphaPhiCorr0_;

        //- Stabiliser of the interface normal
        dimensionedScalar deltaN_;

        //- Face flux of the unit interface normal
        surfaceScalarField nHatf_;

        //- Local time stepping
        bool LTS_;

        int nAlphaCorr_;
        int nAlphaSubCycles_;
        bool MULESCorr_;
        bool alphaApplyPrevCorr_;
        scalar icAlpha_;
        scalar scAlpha_;
        scalar cAlpha_;

        //- A phase flux of an earlier run was found at start
        bool alphaRestart_;


    // Private Member Functions

        //- Off-centring coefficient of ddt(alpha); fatal for schemes other
        //  than Euler, localEuler and CrankNicolson (the last only without
        //  sub-cycling)
        scalar ocCoeff() const;

        //- Compression velocity flux on the faces
        tmp<surfaceScalarField> compressionFlux() const;

        //- Log the phase volume fraction and the bounds of alpha1
        void writeFractionLine() const;

        //- One step with sources of either kind
        template<class SpType, class SuType>
        void advectStep(const SpType& Sp, const SuType& Su);


public:

    //- Runtime type information
    TypeName("MULESScheme");


    // Constructors

        //- Construct from the phase fraction, face flux and velocity
        MULESScheme
        (
            volScalarField& alpha1,
            const surfaceScalarField& phi,
            const volVectorField& U
        );


    //- Destructor
    virtual ~MULESScheme() = default;


    // Member Functions

        //- Recompute the face flux of the interface normal from alpha1
        void updateNHatf();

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
