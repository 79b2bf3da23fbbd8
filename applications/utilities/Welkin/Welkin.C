/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    Welkin

Group
    grpPreProcessingUtilities

Description
    Writes the analytic three-dimensional deformation velocity

        Ux =  2 sin^2(pi x) sin(2 pi y) sin(2 pi z)
        Uy = -sin(2 pi x) sin^2(pi y) sin(2 pi z)
        Uz = -sin(2 pi x) sin(2 pi y) sin^2(pi z)

    into U of the start time (cell values; patch values follow each patch's
    own condition) and its face flux phi, the analytic velocity at every
    face centre dotted with the face area vector.  The field is
    divergence-free and vanishes on the faces of the unit cube.  U must
    exist (it gives the patch types); an existing phi keeps its patch
    types.  Both are written with 18 significant digits.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

// pi and 2 pi as the field is defined with
static const scalar piW = 3.141592653589793;
static const scalar twoPiW = 6.283185307179586;

// The deformation velocity at the points p
static tmp<vectorField> deformation(const vectorField& p)
{
    tmp<vectorField> tU(new vectorField(p.size()));
    vectorField& U = tU.ref();

    forAll(p, i)
    {
        const scalar sx = Foam::sin(piW*p[i].x());
        const scalar sy = Foam::sin(piW*p[i].y());
        const scalar sz = Foam::sin(piW*p[i].z());
        const scalar s2x = Foam::sin(twoPiW*p[i].x());
        const scalar s2y = Foam::sin(twoPiW*p[i].y());
        const scalar s2z = Foam::sin(twoPiW*p[i].z());

        U[i] = vector
        (
            2.0*sqr(sx)*s2y*s2z,
            -s2x*sqr(sy)*s2z,
            -s2x*s2y*sqr(sz)
        );
    }

    return tU;
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Write an analytic 3-D deformation velocity U and its face flux phi"
    );

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    Info<< "Reading field U\n" << endl;

    IOobject UHeader
    (
        "U",
        runTime.timeName(),
        mesh,
        IOobject::READ_IF_PRESENT,
        IOobject::NO_WRITE
    );

    if (!UHeader.typeHeaderOk<volVectorField>(true))
    {
        FatalErrorInFunction
            << "No velocity field " << UHeader.objectPath() << nl
            << "    Welkin needs U in the start time directory: its patch "
            << "types are kept" << exit(FatalError);
    }

    volVectorField U(UHeader, mesh);

    U.primitiveFieldRef() = deformation(mesh.C().primitiveField());
    U.correctBoundaryConditions();

    Info<< "Reading/calculating face flux field phi\n" << endl;

    surfaceScalarField phi
    (
        IOobject
        (
            "phi",
            runTime.timeName(),
            mesh,
            IOobject::READ_IF_PRESENT,
            IOobject::AUTO_WRITE
        ),
        linearInterpolate(U) & mesh.Sf()
    );

    phi.primitiveFieldRef() =
        deformation(mesh.Cf().primitiveField()) & mesh.Sf().primitiveField();

    surfaceScalarField::Boundary& phibf = phi.boundaryFieldRef();
    forAll(phibf, patchi)
    {
        const fvPatch& p = mesh.boundary()[patchi];
        Field<scalar>& pf = phibf[patchi];
        pf = deformation(p.Cf()) & p.Sf();
    }

    IOstream::defaultPrecision(18);

    U.write();
    phi.write();

    Info<< "End\n" << endl;

    return 0;
}


// ************************************************************************* //
