/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    boundaryCorrections

Description
    Test program: reads the named volume fields (scalar, vector, symmTensor
    or tensor) of the start time, corrects their boundary conditions nCorr
    times and writes them back.  Boundary conditions from libraries named
    in controlDict (libs) are available.

    boundaryCorrections -fields '(T U)' -nCorr 50 [-parallel]

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

template<class Type>
static bool correctAndWrite
(
    const fvMesh& mesh,
    IOobject io,
    const label nCorr
)
{
    typedef GeometricField<Type, fvPatchField, volMesh> fieldType;

    if
    (
        !io.typeHeaderOk<fieldType>(false)
     || io.headerClassName() != fieldType::typeName
    )
    {
        return false;
    }

    fieldType vf(io, mesh);
    for (label i = 0; i < nCorr; ++i)
    {
        vf.correctBoundaryConditions();
    }
    vf.write();

    Info<< "Corrected " << vf.name() << ' ' << nCorr << " times" << endl;
    return true;
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addOption("fields", "list", "Names of the fields");
    argList::addOption("nCorr", "N", "Number of corrections (default 1)");

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const wordList names(args.getList<word>("fields"));
    const label nCorr = args.lookupOrDefault<label>("nCorr", 1);

    IOstream::defaultPrecision(17);

    for (const word& name : names)
    {
        IOobject io
        (
            name,
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        );

        if
        (
            !correctAndWrite<scalar>(mesh, io, nCorr)
         && !correctAndWrite<vector>(mesh, io, nCorr)
         && !correctAndWrite<symmTensor>(mesh, io, nCorr)
         && !correctAndWrite<tensor>(mesh, io, nCorr)
        )
        {
            FatalErrorInFunction
                << "No volume field " << io.objectPath() << exit(FatalError);
        }
    }

    Info<< "End" << endl;

    return 0;
}


// ************************************************************************* //
