/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "ViscosityModel.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * * * * Local Data  * * * * * * * * * * * * * * * //

namespace
{
    const Foam::propertyModelTools::selectorTexts texts
    {
        "viscosityModel",
        "Selecting viscosity model ",
        "ViscosityModel::New(const volVectorField&, "
        "const surfaceScalarField&)",
        "Unknown viscosityModel type ",
        "Valid  viscosityModels are : "
    };
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

definePropertyModelSelectors(ViscosityModel, dictionaryUPhiEta, texts)


// ************************************************************************* //
