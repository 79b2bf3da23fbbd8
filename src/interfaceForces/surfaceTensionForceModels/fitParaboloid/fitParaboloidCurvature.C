/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fitParaboloidCurvature.H"
#include "reconstructionSchemes.H"
#include "zoneDistribute.H"
#include "markInterfaceRegion.H"
#include "cutFacePLIC.H"
#include "alphaContactAngleTwoPhaseFvPatchScalarField.H"
#include "surfaceInterpolate.H"
#include "unitConversion.H"
#include "wedgePolyPatch.H"
#include "emptyPolyPatch.H"
#include "syncTools.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace surfaceTensionForceModels
{
    defineTypeNameAndDebug(fitParaboloid, 0);
    addToRunTimeSelectionTable
    (
        surfaceTensionForceModel,
        fitParaboloid,
        components
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::surfaceTensionForceModels::fitParaboloid::fitParaboloid
(
    const dictionary& dict,
    const volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U
)
:
    surfaceTensionForceModel(typeName, dict, alpha1, phi, U),
    deltaN_(deltaN(alpha1.mesh()))
{
    checkMesh(alpha1.mesh(), typeName, dict);
}


// * * * * * * * * * * * * * * * Static Functions  * * * * * * * * * * * * * //

const Foam::fvMesh& Foam::surfaceTensionForceModels::fitParaboloid::checkMesh
(
    const fvMesh& mesh,
    const word& model,
    const dictionary& dict
)
{
    const label nGeom = mesh.nGeometricD();
    if (nGeom < 2)
    {
        FatalIOErrorInFunction(dict)
            << "surfaceTensionForceModel " << model << " needs a two- or "
            << "three-dimensional mesh; the mesh of "
            << mesh.time().caseName() << " has " << nGeom
            << " geometric dimension" << (nGeom == 1 ? "." : "s.") << nl
            << "Use gradAlpha or RDF on a one-dimensional mesh."
            << exit(FatalIOError);
    }

    for (const polyPatch& pp : mesh.boundaryMesh())
    {
        if (isA<wedgePolyPatch>(pp))
        {
            FatalIOErrorInFunction(dict)
                << "The curvature model " << model << " cannot be used on "
                << "the axisymmetric mesh of " << mesh.time().caseName()
                << " (wedge patch " << pp.name() << "): its two-dimensional "
                << "curvature misses the azimuthal part." << nl
                << "Use RDF or gradAlpha on wedge meshes."
                << exit(FatalIOError);
        }
    }

    return mesh;
}


Foam::leastSquareFitParabolid
Foam::surfaceTensionForceModels::fitParaboloid::paraboloidFitter
(
    const fvMesh& mesh
)
{
    const bool twoDim = (mesh.nGeometricD() == 2);
    return leastSquareFitParabolid
    (
        mesh.geometricD(),
        twoDim ? labelVector(1, -1, -1) : labelVector(1, 1, -1)
    );
}


Foam::scalar Foam::surfaceTensionForceModels::fitParaboloid::calcCurvature
(
    const scalarField& coeffs
)
{
    if (coeffs.size() == 2)
    {
        const scalar a = coeffs[0];
        const scalar b = coeffs[1];
        return 2*b/Foam::pow(1 + sqr(a), 1.5);
    }

    const scalar a = coeffs[0];
    const scalar b = coeffs[1];
    const scalar c = coeffs[2];
    const scalar d = coeffs[3];
    const scalar e = coeffs[4];

    return
        (2*c*(1 + sqr(b)) + 2*d*(1 + sqr(a)) - 2*e*a*b)
       /Foam::pow(1 + sqr(a) + sqr(b), 1.5);
}


Foam::scalar
Foam::surfaceTensionForceModels::fitParaboloid::paraboloidCurvature
(
    leastSquareFitParabolid& fitter,
    const label nCoeffs,
    const point& c,
    const vector& nHat,
    const UList<point>& centres,
    const UList<vector>& normals
)
{
    DynamicField<point> points(centres.size());
    DynamicField<scalar> weights(centres.size());
    forAll(normals, k)
    {
        const scalar magN = mag(normals[k]);
        if (magN != 0)
        {
            points.append(centres[k]);
            weights.append(Foam::pow(magN, 0.25));
        }
    }

    if (points.size() < nCoeffs)
    {
        return 0;
    }

    return calcCurvature(fitter.fitParaboloid(c, nHat, points, weights));
}


void Foam::surfaceTensionForceModels::fitParaboloid::fitInterfaceCells
(
    const fvMesh& mesh,
    const boolList& cells,
    const volVectorField& normal,
    const volVectorField& centre,
    scalarField& K
)
{
    leastSquareFitParabolid fitter(paraboloidFitter(mesh));
    const label nCoeffs = (mesh.nGeometricD() == 2) ? 2 : 5;

    velmora::zoneDistribute& distribute = velmora::zoneDistribute::New(mesh);
    distribute.setUpCommforZone(cells, true);
    const Map<List<point>> centres(distribute.getPositions(cells, centre));
    const Map<List<vector>> normals(distribute.getFields(cells, normal));

    forAll(cells, celli)
    {
        const vector& n = normal[celli];
        if (cells[celli] && mag(n) != 0)
        {
            K[celli] = paraboloidCurvature
            (
                fitter,
                nCoeffs,
                centre[celli],
                n/mag(n),
                centres[celli],
                normals[celli]
            );
        }
    }
}


void
Foam::surfaceTensionForceModels::fitParaboloid::nearestInterfaceCurvature
(
    const boolList& band,
    const boolList& interfaceCell,
    const volVectorField& centre,
    volScalarField& K
)
{
    const fvMesh& mesh = K.mesh();
    velmora::zoneDistribute& distribute = velmora::zoneDistribute::New(mesh);
    distribute.setUpCommforZone(band, true);
    const Map<scalar> remoteK(distribute.getDatafromOtherProc(band, K));
    const Map<vector> remoteCentres
    (
        distribute.getDatafromOtherProc(band, centre)
    );

    const labelListList& stencils = distribute.getStencil();
    const vectorField& C = mesh.cellCentres();
    const auto isZero = [](const vector& v)
    {
        return
            mag(v.x()) < 1e-300 && mag(v.y()) < 1e-300 && mag(v.z()) < 1e-300;
    };

    // Neighbours are read before any cell is set
    DynamicList<label> cells(band.size());
    DynamicList<scalar> values(band.size());
    forAll(band, celli)
    {
        if (!band[celli] || interfaceCell[celli])
        {
            continue;
        }

        // The cell itself (first member) holds no interface
        scalar nearest = 1e15;
        scalar value = 0;
        for (label k = 1; k < stencils[celli].size(); ++k)
        {
            const point c
            (
                distribute.getStencilPosition(centre, remoteCentres, celli, k)
            );
            if (isZero(c))
            {
                continue;
            }
            const scalar d = mag(c - C[celli]);
            if (d < nearest)
            {
                nearest = d;
                value = distribute.getStencilValue(K, remoteK, celli, k);
            }
        }
        cells.append(celli);
        values.append(value);
    }

    forAll(cells, i)
    {
        K[cells[i]] = values[i];
    }
}


Foam::List<Foam::vector>
Foam::surfaceTensionForceModels::fitParaboloid::getFaceCentres
(
    const globalIndex& numbering,
    const DynamicList<label>& labels,
    const volVectorField& field,
    const Map<vector>& remote
)
{
    DynamicList<vector> values(labels.size());
    for (const label gblIdx : labels)
    {
        if (numbering.isLocal(gblIdx))
        {
            const label localIdx = numbering.toLocal(gblIdx);
            if (localIdx < field.size())
            {
                if (mag(field[localIdx]) != 0)
                {
                    values.append(field[localIdx]);
                }
                continue;
            }
        }
        values.append(remote.at(gblIdx));
    }
    return List<vector>(std::move(values));
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::surfaceTensionForceModels::fitParaboloid::faceCurvature
(
    const boolList& interfaceCell
)
{
    const fvMesh& mesh = alpha1_.mesh();
    const labelUList& own = mesh.owner();
    const labelUList& nei = mesh.neighbour();

    const auto faceValue = [&]
    (
        const bool ownInterface,
        const scalar ownK,
        const bool neiInterface,
        const scalar neiK
    )
    {
        if (ownInterface && neiInterface)
        {
            return 0.5*ownK + 0.5*neiK;
        }
        return ownInterface ? ownK : (neiInterface ? neiK : 0.0);
    };

    scalarField& Kfi = Kf_.primitiveFieldRef();
    forAll(Kfi, facei)
    {
        Kfi[facei] = faceValue
        (
            interfaceCell[own[facei]], K_[own[facei]],
            interfaceCell[nei[facei]], K_[nei[facei]]
        );
    }

    // The other side of coupled faces (processor, cyclic)
    const label nBoundary = mesh.nFaces() - mesh.nInternalFaces();
    boolList ownFlag(nBoundary, false);
    scalarField ownK(nBoundary, Zero);
    for (const polyPatch& pp : mesh.boundaryMesh())
    {
        const label offset = pp.start() - mesh.nInternalFaces();
        forAll(pp.faceCells(), i)
        {
            ownFlag[offset + i] = interfaceCell[pp.faceCells()[i]];
            ownK[offset + i] = K_[pp.faceCells()[i]];
        }
    }
    boolList neiFlag(ownFlag);
    scalarField neiK(ownK);
    syncTools::swapBoundaryFaceList(mesh, neiFlag);
    syncTools::swapBoundaryFaceList(mesh, neiK);

    surfaceScalarField::Boundary& Kfb = Kf_.boundaryFieldRef();
    forAll(Kfb, patchi)
    {
        const polyPatch& pp = mesh.boundaryMesh()[patchi];
        if (isA<emptyPolyPatch>(pp))
        {
            continue;
        }
        const label offset = pp.start() - mesh.nInternalFaces();
        forAll(Kfb[patchi], i)
        {
            const label b = offset + i;
            Kfb[patchi][i] =
                pp.coupled()
              ? faceValue(ownFlag[b], ownK[b], neiFlag[b], neiK[b])
              : (ownFlag[b] ? ownK[b] : 0.0);
        }
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::surfaceTensionForceModels::fitParaboloid::correct()
{
    const reconstructionSchemes& surf =
        reconstructedInterface<reconstructionSchemes>();

    correctFrom(surf.interfaceCell(), surf.normal(), surf.centre());
}


void Foam::surfaceTensionForceModels::fitParaboloid::correctFrom
(
    const boolList& interfaceCells,
    const volVectorField& normal,
    const volVectorField& centre
)
{
    deltaFunctionModel_->calculateDeltaFunction();

    const fvMesh& mesh = alpha1_.mesh();
    boolList interfaceCell(interfaceCells);
    interfaceCell.setSize(mesh.nCells(), false);

    K_ = dimensionedScalar(K_.dimensions(), Zero);
    fitInterfaceCells(mesh, interfaceCell, normal, centre, K_);

    // The cells that share a point with an interface cell, and interface
    // cells without a plane, take the curvature of the nearest interface
    // centre (the ring marking continues across processor boundaries)
    boolList noPlane(mesh.nCells(), false);
    forAll(interfaceCell, celli)
    {
        if (interfaceCell[celli] && mag(normal[celli]) == 0)
        {
            interfaceCell[celli] = false;
            noPlane[celli] = true;
        }
    }
    boolList band;
    markInterfaceRegion(mesh).markCellsNearSurf(interfaceCell, 1, band);
    forAll(band, celli)
    {
        band[celli] = band[celli] || noPlane[celli];
    }

    K_.correctBoundaryConditions();
    nearestInterfaceCurvature(band, interfaceCell, centre, K_);

    faceCurvature(interfaceCell);
}


void Foam::surfaceTensionForceModels::fitParaboloid::correctContactAngle
(
    surfaceVectorField::Boundary&,
    surfaceVectorField::Boundary&
)
{}


void Foam::surfaceTensionForceModels::fitParaboloid::correctContactAngle
(
    volVectorField& normal,
    volVectorField& centre
)
{
    const fvMesh& mesh = alpha1_.mesh();
    const scalar dN = deltaN_.value();

    // Unit interface normals on the faces; on the walls those of the
    // adjacent interface cells, which the contact-angle condition reads
    surfaceVectorField nHatfv(fvc::interpolate(normal));

    volVectorField::Boundary& normalb = normal.boundaryFieldRef();
    volVectorField::Boundary& centreb = centre.boundaryFieldRef();
    cutFacePLIC cutter(mesh);

    forAll(mesh.boundary(), patchi)
    {
        alphaContactAngleTwoPhaseFvPatchScalarField* wall =
            contactAngleWall(patchi);
        if (!wall)
        {
            continue;
        }

        const fvPatch& p = mesh.boundary()[patchi];
        const labelUList& cells = p.faceCells();

        fvsPatchVectorField& nHatp = nHatfv.boundaryFieldRef()[patchi];
        forAll(nHatp, k)
        {
            const vector& m = normal[cells[k]];
            if (mag(m) != 0)
            {
                nHatp[k] = m/mag(m);
            }
        }

        const tmp<scalarField> ttheta
        (
            wall->theta(U_.boundaryField()[patchi], nHatp)
        );
        const scalarField& thetaDeg = ttheta();
        const tmp<vectorField> tnf(p.nf());
        const vectorField& nf = tnf();
        const scalarField& deltaCoeffs = p.deltaCoeffs();

        fvPatchVectorField& normalp = normalb[patchi];
        fvPatchVectorField& centrep = centreb[patchi];

        forAll(nHatp, k)
        {
            const label celli = cells[k];
            const vector& m = normal[celli];

            // Faces that the cell's plane does not reach carry no ghost
            // interface, whatever an earlier call left on them
            normalp[k] = Zero;
            centrep[k] = Zero;

            if (mag(m) == 0)
            {
                continue;
            }
            const vector nHat(m/mag(m));
            if
            (
                cutter.calcSubFace(p.start() + k, nHat, centre[celli]) != 0
             || cutter.surfacePoints().empty()
            )
            {
                continue;
            }

            const point contact(average(cutter.surfacePoints()));

            vector t((I - sqr(nf[k])) & (-nHat));
            t /= mag(t) + dN;

            const scalar theta = degToRad(thetaDeg[k]);
            const vector d(Foam::sin(theta)*nf[k] + Foam::cos(theta)*t);

            centrep[k] = contact + d/deltaCoeffs[k];
            normalp[k] = m;
        }

        wall->evaluate();
    }
}


// ************************************************************************* //
