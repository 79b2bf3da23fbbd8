/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "shearProfile.H"
#include "Time.H"
#include "fvMesh.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(shearProfile, 0);
    addToRunTimeSelectionTable(functionObject, shearProfile, dictionary);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::shearProfile::calculateshearProfile()
{
    if (time_.value() != 0)
    {
        Info<< type() << ' ' << name() << ": run starts at time "
            << time_.timeName() << ", keeping the velocity as read" << endl;
        return;
    }

    volVectorField& U =
        alpha1_.db().lookupObjectRef<volVectorField>("U");

    // Height of the whole mesh, over all processors
    scalar yMax = -GREAT;
    for (const point& p : mesh_.points())
    {
        yMax = max(yMax, p.y());
    }
    reduce(yMax, maxOp<scalar>());

    if (!(yMax > 0))
    {
        FatalErrorInFunction
            << "Cannot impose a shear profile on " << U.name()
            << ": the largest point y of the mesh is " << yMax
            << ", it must be positive" << exit(FatalError);
    }

    const scalar Ux = U_.x();
    const volVectorField::Internal& C = mesh_.C();
    vectorField& Uc = U.primitiveFieldRef();

    forAll(Uc, celli)
    {
        Uc[celli].x() = ((Ux + Ux)/yMax)*C[celli].y() - Ux;
    }

    U.write();
}


void Foam::shearProfile::report() const
{}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::shearProfile::shearProfile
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
    U_(dict.get<vector>("U")),
    alpha1_(mesh_.lookupObject<volScalarField>(fieldName_))
{
    calculateshearProfile();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::shearProfile::read(const dictionary&)
{
    FatalErrorIn("shearProfile::read(const dictionary&)")
        << "Not implemented" << abort(FatalError);
    return false;
}


bool Foam::shearProfile::execute()
{
    report();
    return true;
}


bool Foam::shearProfile::write()
{
    return true;
}


bool Foam::shearProfile::end()
{
    return true;
}


bool Foam::shearProfile::start()
{
    return true;
}


// ************************************************************************* //
