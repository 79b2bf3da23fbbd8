/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "relaxationModel.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * * * * Local Data  * * * * * * * * * * * * * * * //

namespace
{
    const Foam::propertyModelTools::selectorTexts texts
    {
        "relaxationModel",
        "Selecting relaxation model ",
        "relaxationModel::New(const volVectorField&, "
        "const surfaceScalarField&)",
        "Unknown relaxation model type ",
        "Valid  relaxation models are : "
    };
}


// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

definePropertyModelSelectors(relaxationModel, dictionaryUPhiN, texts)


// ************************************************************************* //
