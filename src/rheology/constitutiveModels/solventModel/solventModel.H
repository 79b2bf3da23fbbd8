/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::solventModel

Description
    Solvent part of a viscoelastic fluid: owns the viscosity model of the
    solvent, selected from the sub-dictionary solventViscosity, and hands
    out its field etaS.

    Built with velocity and flux the part is active.  Built from a
    dictionary alone it is inactive: it owns no viscosity model, ignores
    correct() and read(), and asking it for etaS is a fatal error (the
    owner then supplies the solvent viscosity from elsewhere).

    \verbatim
    solventViscosity
    {
        viscosityModel  constantEta;
        constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 0.1; }
    }
    \endverbatim

SourceFiles
    solventModel.C

\*---------------------------------------------------------------------------*/

#ifndef solventModel_H
#define solventModel_H

#include "ViscosityModel.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class solventModel Declaration
\*---------------------------------------------------------------------------*/

class solventModel
{
public:

    //- Type of the solvent viscosity field
    typedef volScalarField sType;


private:

    // Private data

        //- Copy of solventViscosity (active) or of the whole dictionary
        dictionary dict_;

        //- Type word of the viscosity model
        word viscosityModelType_;

        //- Velocity (null object when inactive)
        const volVectorField& U_;

        //- Face flux (null object when inactive)
        const surfaceScalarField& phi_;

        //- The solvent viscosity model; empty when inactive
        autoPtr<ViscosityModel> etaSModel_;

        //- Built with velocity and flux
        bool active_;


    // Private Member Functions

        //- Discard the viscosity model and select it anew from dict_
        void readUpdate();

        //- Delete the viscosity model
        void clear();

        //- No copy construct
        solventModel(const solventModel&) = delete;

        //- No copy assignment
        void operator=(const solventModel&) = delete;


public:

    //- Runtime type information
    TypeName("solventModel");


    // Constructors

        //- Construct inactive from a dictionary alone
        explicit solventModel(const dictionary& dict);

        //- Construct active: select the viscosity model of the
        //  sub-dictionary solventViscosity for the field "etaS"
        solventModel
        (
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    // Selectors

        //- New inactive solvent part
        static autoPtr<solventModel> New(const dictionary& dict);

        //- New active solvent part
        static autoPtr<solventModel> New
        (
            const dictionary& dict,
            const volVectorField& U,
            const surfaceScalarField& phi
        );


    //- Destructor
    virtual ~solventModel();


    // Member Functions

        //- Built with velocity and flux
        bool active() const
        {
            return active_;
        }

        //- Solvent viscosity field; fatal for an inactive part
        const sType& etaS() const;

        //- The solvent viscosity model (to replace its field);
        //  fatal for an inactive part
        ViscosityModel& etaSModel()
        {
            return *etaSModel_;
        }

        //- Update the solvent viscosity from the flow
        void correct()
        {
            correctViscosity();
        }

        //- Update the solvent viscosity from the flow
        void correctViscosity();

        //- Update derived solvent data (the solvent keeps none)
        void updateSData()
        {}

        //- Re-read solventViscosity from dict; a changed model type
        //  rebuilds the viscosity model.  Returns active()
        bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
