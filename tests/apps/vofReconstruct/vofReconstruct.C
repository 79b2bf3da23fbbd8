/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    vofReconstruct

Description
    Test program of the interface reconstruction: reads the phase fraction
    (-alpha, default alpha.water) at the start time, selects the scheme
    named by "reconstructionScheme" of its solver entry in fvSolution
    (-scheme overrides it), reconstructs, computes the face area fractions
    from that interface and the distance function in a band of one ring,
    and writes at the start time:
      interfaceNormal, interfaceCentre (grouped with the phase), alphaf
                        the scheme's fields
      reconstructedDistanceFunction
      interfaceCellFlag 1 in the interface cells, else 0
      alphafSum         per cell, sum of alphaf |Sf| over its faces
      alphafMoment      per cell, sum of alphaf |Sf| (Cf - C) over its faces
    The last two are digests of the face field that a decomposed run can
    be compared with cell by cell.  Prints the number of interface cells,
    the reconstruction time per interface cell and, for plicRDF, the number
    of passes of the last reconstruction.

    -init sphere|wave first sets the phase fraction to the exact fractions
    of a sphere of radius 0.3 in the middle of the unit box, or of the
    region below z = 0.5 + 0.1 sin(2 pi x) + 0.05 cos(2 pi y), writes it and
    stops.

    A missing phase fraction, solver entry or unknown scheme ends in a
    fatal error before anything is written.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "reconstructionSchemes.H"
#include "areaFractionReconstruction.H"
#include "plicRDF.H"
#include "reconstructedDistanceFunction.H"
#include "zoneDistribute.H"
#include "cutCellImpFunc.H"
#include "sphereImplicitFunction.H"
#include "calculatedFvPatchFields.H"
#include "cpuTime.H"

using namespace Foam;

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace
{

//- The region below z = 0.5 + 0.1 sin(2 pi x) + 0.05 cos(2 pi y)
class waveFunction
:
    public velmora::implicitFunction
{
    static scalar height(const point& p)
    {
        const scalar twoPi = constant::mathematical::twoPi;
        return
            0.5 + 0.1*Foam::sin(twoPi*p.x()) + 0.05*Foam::cos(twoPi*p.y());
    }

public:

    virtual scalar value(const point& p) const
    {
        return height(p) - p.z();
    }

    virtual vector grad(const point& p) const
    {
        const scalar twoPi = constant::mathematical::twoPi;
        return vector
        (
            0.1*twoPi*Foam::cos(twoPi*p.x()),
            -0.05*twoPi*Foam::sin(twoPi*p.y()),
            -1
        );
    }
};


//- Exact fractions of the region where shape is positive
void setFractions(volScalarField& alpha, const velmora::implicitFunction& shape)
{
    const fvMesh& mesh = alpha.mesh();
    scalarField f(mesh.nPoints());
    cutCellImpFunc cutter(mesh, f, shape);
    forAll(alpha, celli)
    {
        scalar fMin = GREAT, fMax = -GREAT;
        for (const label pointi : mesh.cellPoints()[celli])
        {
            fMin = min(fMin, f[pointi]);
            fMax = max(fMax, f[pointi]);
        }
        if (fMin >= 0)
        {
            alpha[celli] = 1;
        }
        else if (fMax <= 0)
        {
            alpha[celli] = 0;
        }
        else
        {
            cutter.calcSubCell(celli, 0);
            alpha[celli] = cutter.VolumeOfFluid();
        }
    }
    alpha.correctBoundaryConditions();
}


//- A cell field of the mesh, calculated patches
template<class Type>
tmp<GeometricField<Type, fvPatchField, volMesh>> cellField
(
    const fvMesh& mesh,
    const word& name,
    const dimensionSet& dims
)
{
    return tmp<GeometricField<Type, fvPatchField, volMesh>>::New
    (
        IOobject
        (
            name,
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        ),
        mesh,
        dimensioned<Type>(dims, Zero),
        calculatedFvPatchField<Type>::typeName
    );
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Reconstruct the interface of a phase fraction and write the"
        " interface fields"
    );
    argList::addOption("alpha", "name", "phase fraction (alpha.water)");
    argList::addOption("scheme", "name", "scheme instead of fvSolution's");
    argList::addOption("init", "sphere|wave", "set the phase fraction only");

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const word alphaName(args.getOrDefault<word>("alpha", "alpha.water"));

    volScalarField alpha
    (
        IOobject
        (
            alphaName,
            runTime.timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        ),
        mesh
    );

    if (args.found("init"))
    {
        const word shape(args["init"]);
        if (shape == "sphere")
        {
            setFractions
            (
                alpha,
                velmora::sphereImplicitFunction(point(0.5, 0.5, 0.5), 0.3)
            );
        }
        else if (shape == "wave")
        {
            setFractions(alpha, waveFunction());
        }
        else
        {
            FatalErrorInFunction
                << "Unknown -init " << shape << ": sphere or wave"
                << exit(FatalError);
        }
        alpha.write();
        Info<< "Wrote " << alphaName << nl << "End" << endl;
        return 0;
    }

    dictionary solverDict(mesh.solverDict(alphaName));
    if (args.found("scheme"))
    {
        solverDict.set("reconstructionScheme", args.get<word>("scheme"));
    }

    const volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh),
        mesh,
        dimensionedVector(dimVelocity, Zero)
    );
    const surfaceScalarField phi
    (
        IOobject("phi", runTime.timeName(), mesh),
        mesh,
        dimensionedScalar(dimVolume/dimTime, Zero)
    );

    autoPtr<reconstructionSchemes> surf
    (
        reconstructionSchemes::New(alpha, phi, U, solverDict)
    );

    // Timed forced reconstructions (the first one made by the constructor
    // is not counted)
    const label nRepeat = 10;
    cpuTime timer;
    for (label i = 0; i < nRepeat; ++i)
    {
        surf->reconstruct(true);
    }
    const scalar seconds = timer.cpuTimeIncrement()/nRepeat;

    reconstruction::areaFractionReconstruction areaFractions
    (
        alpha,
        phi,
        U,
        solverDict
    );
    areaFractions.calcAreaFractions(alpha, surf());
    const surfaceScalarField& alphaf = areaFractions.alphaf();

    reconstructedDistanceFunction& rdf =
        reconstructedDistanceFunction::New(mesh);
    rdf.markCellsNearSurf(surf->interfaceCell(), 1);
    rdf.constructRDF
    (
        rdf.nextToInterface(),
        surf->centre(),
        surf->normal(),
        velmora::zoneDistribute::New(mesh),
        true
    );

    // Digests of the face field
    tmp<volScalarField> tflag
    (
        cellField<scalar>(mesh, "interfaceCellFlag", dimless)
    );
    tmp<volScalarField> tsum(cellField<scalar>(mesh, "alphafSum", dimArea));
    tmp<volVectorField> tmoment
    (
        cellField<vector>(mesh, "alphafMoment", dimVolume)
    );
    volScalarField& flag = tflag.ref();
    volScalarField& sum = tsum.ref();
    volVectorField& moment = tmoment.ref();

    forAll(flag, celli)
    {
        flag[celli] = surf->interfaceCell()[celli] ? 1 : 0;
    }

    const auto addFace =
        [&](const label celli, const scalar value, const scalar magSf,
            const point& Cf)
        {
            sum[celli] += value*magSf;
            moment[celli] += value*magSf*(Cf - mesh.C()[celli]);
        };
    for (label facei = 0; facei < mesh.nInternalFaces(); ++facei)
    {
        addFace
        (
            mesh.owner()[facei], alphaf[facei], mesh.magSf()[facei],
            mesh.Cf()[facei]
        );
        addFace
        (
            mesh.neighbour()[facei], alphaf[facei], mesh.magSf()[facei],
            mesh.Cf()[facei]
        );
    }
    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& patch = mesh.boundary()[patchi];
        forAll(patch, j)
        {
            addFace
            (
                patch.faceCells()[j],
                alphaf.boundaryField()[patchi][j],
                patch.magSf()[j],
                patch.Cf()[j]
            );
        }
    }

    surf->normal().write();
    surf->centre().write();
    alphaf.write();
    rdf.write();
    flag.write();
    sum.write();
    moment.write();

    if (isA<reconstruction::plicRDF>(surf()))
    {
        const auto& plic = refCast<const reconstruction::plicRDF>(surf());
        Info<< "plicRDF passes: " << plic.lastIterations() + 1 << nl;
    }

    const label nInterface =
        returnReduce(surf->interfaceLabels().size(), sumOp<label>());
    Info<< "Interface cells: " << nInterface << nl
        << "Reconstruction seconds per interface cell: "
        << returnReduce(seconds, maxOp<scalar>())/max(nInterface, 1) << nl
        << "End" << endl;

    return 0;
}


// ************************************************************************* //
