/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "immiscibleIncompressibleTwoPhaseMixtureVelmora.H"
#include "propertyModelTools.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

const Foam::IOdictionary&
Foam::immiscibleIncompressibleTwoPhaseMixtureVelmora::checkedSigma
(
    const IOdictionary& dict
)
{
    // OpenFOAM reads a plain coefficient with a dimension check that
    // aborts, and takes a negative one without a word
    propertyModelTools::checkSurfaceTension(dict);

    return dict;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::immiscibleIncompressibleTwoPhaseMixtureVelmora::
immiscibleIncompressibleTwoPhaseMixtureVelmora
(
    const volVectorField& U,
    const surfaceScalarField& phi
)
:
    incompressibleTwoPhaseMixtureVelmora(U, phi),
    interfaceProperties(alpha1(), U, checkedSigma(*this))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::immiscibleIncompressibleTwoPhaseMixtureVelmora::correct()
{
    incompressibleTwoPhaseMixtureVelmora::correct();
    interfaceProperties::correct();
}


bool Foam::immiscibleIncompressibleTwoPhaseMixtureVelmora::read()
{
    if (!incompressibleTwoPhaseMixtureVelmora::read())
    {
        return false;
    }

    checkedSigma(*this);
    return interfaceProperties::read();
}


// ************************************************************************* //
