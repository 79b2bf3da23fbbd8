/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::wettedArea

Description
    Function object logging the wetted area of the patch "bottom":

        A = sum over the patch faces of |Sf| alpha

    with alpha the patch values of the phase fraction named by
    phaseIndicator.  It is computed (over all processors) and logged at
    every execution; at write times the master appends "<time>,<area>" to
    <case>/postProcessing/wettedArea.csv.

Usage
    \verbatim
    functions
    {
        wetted
        {
            type            wettedArea;
            libs            ("libPellam.so");
            phaseIndicator  alpha.water;
        }
    }
    \endverbatim

SourceFiles
    wettedArea.C

\*---------------------------------------------------------------------------*/

#ifndef wettedArea_H
#define wettedArea_H

#include "functionObject.H"
#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class wettedArea Declaration
\*---------------------------------------------------------------------------*/

class wettedArea
:
    public functionObject
{
    // Private data

        //- Run time
        const Time& time_;

        //- Mesh of the default region
        const fvMesh& mesh_;

        //- Name of the phase fraction
        word fieldName_;

        //- Phase fraction
        const volScalarField& alpha1_;

        //- Wetted area of the last execution
        scalar wettedArea_;


    // Private Member Functions

        //- Recompute the wetted area
        void calcWettedArea();

        //- Log the wetted area
        void report() const;


public:

    //- Runtime type information
    TypeName("wettedArea");


    // Constructors

        //- Construct from run time and dictionary
        wettedArea
        (
            const word& name,
            const Time& runTime,
            const dictionary& dict
        );

        //- No copy
        wettedArea(const wettedArea&) = delete;

        //- No copy assignment
        void operator=(const wettedArea&) = delete;


    //- Destructor
    virtual ~wettedArea() = default;


    // Member Functions

        //- Wetted area of the last execution
        scalar area() const
        {
            return wettedArea_;
        }

        //- Re-reading is not supported: fatal error
        virtual bool read(const dictionary&);

        //- Compute and log the wetted area
        virtual bool execute();

        //- Append the time and area to the file at write times (master)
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
