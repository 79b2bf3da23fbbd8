/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::shearProfile

Description
    Function object that starts a run from a linear shear profile.  When the
    run starts at time 0 it sets the x component of the cell velocities of
    U to

        Ux(y) = 2 Ux/H y - Ux

    (from -Ux at y = 0 to +Ux at the top of the mesh, H = the largest point
    y of the whole mesh) and writes U at once.  Other components and the
    boundary values are kept.  A run starting later keeps the velocity it
    read.  Nothing happens during the run.

Usage
    \verbatim
    functions
    {
        shear
        {
            type            shearProfile;
            libs            ("librheology.so");
            phaseIndicator  alpha.water;    // a registered volScalarField
            U               (1 0 0);        // only x is used
        }
    }
    \endverbatim

SourceFiles
    shearProfile.C

\*---------------------------------------------------------------------------*/

#ifndef shearProfile_H
#define shearProfile_H

#include "functionObject.H"
#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class shearProfile Declaration
\*---------------------------------------------------------------------------*/

class shearProfile
:
    public functionObject
{
    // Private data

        //- Run time
        const Time& time_;

        //- Mesh of the default region
        const fvMesh& mesh_;

        //- Name of the phase indicator field
        word fieldName_;

        //- Velocity at the top of the profile (x component used)
        vector U_;

        //- Phase indicator field
        const volScalarField& alpha1_;


    // Private Member Functions

        //- Impose the profile on the cell velocities and write U
        void calculateshearProfile();

        //- Nothing to report
        void report() const;


public:

    //- Runtime type information
    TypeName("shearProfile");


    // Constructors

        //- Construct from run time and dictionary; imposes the profile
        shearProfile
        (
            const word& name,
            const Time& runTime,
            const dictionary& dict
        );

        //- No copy
        shearProfile(const shearProfile&) = delete;

        //- No copy assignment
        void operator=(const shearProfile&) = delete;


    //- Destructor
    virtual ~shearProfile() = default;


    // Member Functions

        //- Re-reading is not supported: fatal error
        virtual bool read(const dictionary&);

        //- Nothing to do
        virtual bool execute();

        //- Nothing to do
        virtual bool write();

        //- Nothing to do
        virtual bool end();

        //- Nothing to do
        virtual bool start();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
