/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "simpleFlowGenerator.H"

// * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::simpleFlowGenerator>
Foam::simpleFlowGenerator::New(const fvMesh& mesh)
{
    // Read without registering: the generator registers its own copy
    const word flowType
    (
        IOdictionary(dictIO(mesh, false)).get<word>("flowType")
    );

    if (debug)
    {
        Info<< "Selecting flowType " << flowType << endl;
    }

    auto cstrIter = wordConstructorTablePtr_->cfind(flowType);

    if (!cstrIter.found())
    {
        FatalErrorInFunction
            << "Unknown flow type " << flowType << nl << nl
            << "Valid flow types :" << endl
            << wordConstructorTablePtr_->sortedToc()
            << exit(FatalError);
    }

    return autoPtr<simpleFlowGenerator>(cstrIter()(mesh));
}


// ************************************************************************* //
