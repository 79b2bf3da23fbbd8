/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::stagedOldOldTime

Description
    Old-old time level of one field for the first time sub-step of a
    sub-stepped outer iteration in TarnwickStaged, for a second-order time
    scheme (backward), which reads the level before the old one and the
    previous time step deltaT0 of the run time.

    Time::subCycle divides deltaT0 by the number n of sub-steps, so the
    first sub-step of a step needs the field a fraction 1/n of the step
    before ahead of the step's beginning.  When the step before was
    sub-stepped too, that is the level at the beginning of its last
    sub-step, which is kept (a step sub-stepped like the one before then
    integrates exactly as n steps of the sub-step length).  Otherwise the
    level lies on the line between the beginnings of the step before and of
    this step.  Later sub-steps move their old-old levels on themselves.

    Fields without an old-old level (first-order schemes) are left alone
    and nothing is kept for them.

\*---------------------------------------------------------------------------*/

#ifndef stagedOldOldTime_H
#define stagedOldOldTime_H

#include "IOobject.H"
#include "autoPtr.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                      Class stagedOldOldTime Declaration
\*---------------------------------------------------------------------------*/

template<class GeoField>
class stagedOldOldTime
{
    // Private data

        //- Level at the beginning of the last sub-step of the latest
        //  sub-stepped outer iteration
        autoPtr<GeoField> lastSubStep_;

        //- Time index of the step of lastSubStep_
        label lastSubStepIndex_;

        //- Length of that sub-step as a fraction of its step
        scalar lastSubStepFraction_;

        //- Level before the beginning of the current step ...
        autoPtr<GeoField> before_;

        //- ... by this fraction of the step before
        scalar beforeFraction_;


    // Private Member Functions

        //- Unregistered copy of the values of fld (no old-time levels)
        static GeoField* copy(const GeoField& fld, const word& name)
        {
            return new GeoField
            (
                IOobject
                (
                    fld.name() + name,
                    fld.time().timeName(),
                    fld.db(),
                    IOobject::NO_READ,
                    IOobject::NO_WRITE,
                    false
                ),
                tmp<GeoField>(fld)
            );
        }


public:

    // Constructors

        //- Construct empty
        stagedOldOldTime()
        :
            lastSubStepIndex_(-1),
            lastSubStepFraction_(0),
            beforeFraction_(0)
        {}


    // Member Functions

        //- At the beginning of a time step, with the old-time levels of fld
        //  moved to that step: take the level of the last sub-step of the
        //  step before when it was sub-stepped, else the old-old level
        void save(const GeoField& fld)
        {
            before_.clear();

            if (fld.nOldTimes() < 2)
            {
                lastSubStep_.clear();
                return;
            }

            if
            (
                lastSubStep_.valid()
             && lastSubStepIndex_ == fld.time().timeIndex() - 1
            )
            {
                before_.reset(lastSubStep_.ptr());
                beforeFraction_ = lastSubStepFraction_;
            }
            else
            {
                before_.reset(copy(fld.oldTime().oldTime(), "StepBefore"));
                beforeFraction_ = 1;
            }
            lastSubStep_.clear();
        }

        //- In the first sub-step: set the old-old level of fld to its level
        //  the fraction deltaT0/(deltaT0 of the step) of the step before
        //  ahead of the step's beginning (level stepStart)
        void setFirstSubStep
        (
            GeoField& fld,
            const GeoField& stepStart,
            const scalar fraction
        ) const
        {
            if (!before_.valid() || fld.nOldTimes() < 2)
            {
                return;
            }

            // r = 1 gives the kept level itself
            const scalar r = fraction/beforeFraction_;
            fld.oldTime().oldTime() == r*before_() + (1 - r)*stepStart;
        }

        //- At the end of the last sub-step (time still sub-cycled) of the
        //  step of time index stepIndex, sub-steps of the given fraction of
        //  the step: keep the old-time level of fld
        void keepLastSubStep
        (
            const GeoField& fld,
            const label stepIndex,
            const scalar fraction
        )
        {
            if (fld.nOldTimes() < 2)
            {
                lastSubStep_.clear();
                return;
            }

            lastSubStep_.reset(copy(fld.oldTime(), "LastSubStep"));
            lastSubStepIndex_ = stepIndex;
            lastSubStepFraction_ = fraction;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
