/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::isoThermal

Description
    Thermal model of an isothermal flow: no temperature field, nothing to
    correct.

    \verbatim
    thermoProperties
    {
        thermoModel     isoThermal;
    }
    \endverbatim

SourceFiles
    isoThermal.C

\*---------------------------------------------------------------------------*/

#ifndef isoThermal_H
#define isoThermal_H

#include "thermoModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class isoThermal Declaration
\*---------------------------------------------------------------------------*/

class isoThermal
:
    public thermoModel
{
public:

    //- Runtime type information
    TypeName("isoThermal");


    // Constructors

        //- Construct from components
        isoThermal
        (
            const word& name,
            const dictionary& dict,
            const viscoelasticDataModel& model,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~isoThermal() = default;


    // Member Functions

        //- Adopt a re-read model dictionary
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
