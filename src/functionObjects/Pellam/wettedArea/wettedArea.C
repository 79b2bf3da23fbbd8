/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wettedArea.H"
#include "Time.H"
#include "fvMesh.H"
#include "OFstream.H"
#include "OSspecific.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(wettedArea, 0);
    addToRunTimeSelectionTable(functionObject, wettedArea, dictionary);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::wettedArea::calcWettedArea()
{
    wettedArea_ = 0;

    const label patchi = mesh_.boundaryMesh().findPatchID("bottom");

    if (patchi < 0)
    {
        FatalErrorInFunction
            << "Cannot compute the wetted area of phase " << fieldName_
            << ": the mesh has no patch named bottom" << nl
            << "    Patches: " << mesh_.boundaryMesh().names()
            << exit(FatalError);
    }

    const scalarField magSf(mag(mesh_.boundary()[patchi].Sf()));
    const scalarField& alpha = alpha1_.boundaryField()[patchi];

    forAll(magSf, facei)
    {
        wettedArea_ += magSf[facei]*alpha[facei];
    }

    reduce(wettedArea_, sumOp<scalar>());
}


void Foam::wettedArea::report() const
{
    Info<< nl << nl
        << "Phase " << fieldName_ << " has " << wettedArea_
        << " m^2 wetted area at time step" << time_.value()
        << nl << nl;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::wettedArea::wettedArea
(
    const word& name,
    const Time& runTime,
    const dictionary& dict
)
:
    functionObject(name),
    time_(runTime),
    mesh_(runTime.lookupObject<fvMesh>(polyMesh::defaultRegion)),
    fieldName_(dict.get<word>("phaseIndicator")),
    alpha1_(mesh_.lookupObject<volScalarField>(fieldName_)),
    wettedArea_(0)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::wettedArea::read(const dictionary&)
{
    FatalErrorIn("wettedArea::read(const dictionary&)")
        << "Not implemented" << abort(FatalError);
    return false;
}


bool Foam::wettedArea::execute()
{
    calcWettedArea();
    report();
    return true;
}


bool Foam::wettedArea::write()
{
    if (!Pstream::master() || !time_.writeTime())
    {
        return true;
    }

    // The case's folder, also in a decomposed run
    const fileName dir(time_.globalPath()/functionObject::outputPrefix);
    mkDir(dir);

    OFstream os
    (
        dir/"wettedArea.csv",
        IOstream::ASCII,
        IOstream::currentVersion,
        IOstream::UNCOMPRESSED,
        true
    );
    os  << time_.value() << ',' << wettedArea_ << endl;

    return true;
}


bool Foam::wettedArea::end()
{
    return true;
}


bool Foam::wettedArea::start()
{
    return true;
}


// ************************************************************************* //
