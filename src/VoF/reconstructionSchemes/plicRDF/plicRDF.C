/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "plicRDF.H"
#include "entryRange.H"
#include "zoneDistribute.H"
#include "leastSquareGrad.H"
#include "cutFacePLIC.H"
#include "fvc.H"
#include "bitSet.H"
#include "unitConversion.H"
#include "alphaContactAngleTwoPhaseFvPatchScalarField.H"
#include "profiling.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace reconstruction
{
    defineTypeNameAndDebug(plicRDF, 0);
    addToRunTimeSelectionTable(reconstructionSchemes, plicRDF, components);
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::reconstruction::plicRDF::setInitNormals(bool interpolate)
{
    addProfiling(setInitNormals, "reconstruction::plicRDF::setInitNormals");

    interfaceLabels_.clear();
    forAll(alpha1_, celli)
    {
        if (surfCellTol_ < alpha1_[celli] && alpha1_[celli] < 1 - surfCellTol_)
        {
            interfaceCell_[celli] = true;
            interfaceLabels_.append(celli);
        }
    }
    normalEstimates_.setSize(interfaceLabels_.size());

    distanceFunction_.markCellsNearSurf(interfaceCell_, 1);
    velmora::zoneDistribute::New(mesh_).updateStencil
    (
        distanceFunction_.nextToInterface()
    );

    if (interpolate)
    {
        interpolateNormal();
    }
    else
    {
        gradSurf(alpha1_);
    }
}


void Foam::reconstruction::plicRDF::interpolateNormal()
{
    addProfiling
    (
        interpolateNormal,
        "reconstruction::plicRDF::interpolateNormal"
    );

    const scalar dt = mesh_.time().deltaTValue();
    const volVectorField& C = mesh_.C();

    velmora::zoneDistribute& distribute = velmora::zoneDistribute::New(mesh_);
    distribute.setUpCommforZone(interfaceCell_, false);
    const Map<vector> remoteX
    (
        distribute.getDatafromOtherProc(interfaceCell_, centre_)
    );
    const Map<vector> remoteN
    (
        distribute.getDatafromOtherProc(interfaceCell_, normal_)
    );

    // Entries without an agreeing neighbourhood take the gradient of alpha
    DynamicList<label> fallback(interfaceLabels_.size());
    DynamicList<vector> found(32);

    forAll(interfaceLabels_, i)
    {
        const label celli = interfaceLabels_[i];
        const labelList& stencil = distribute.getStencil()[celli];
        const point p(C[celli] - dt*U_[celli]);

        vector estimate(Zero);
        scalar weight = 0;
        found.clear();

        forAll(stencil, k)
        {
            vector n(distribute.getStencilValue(normal_, remoteN, celli, k));
            const scalar magN = mag(n);
            if (magN == 0)
            {
                continue;
            }
            n /= magN;

            const point x
            (
                distribute.getStencilPosition(centre_, remoteX, celli, k)
            );
            const vector d((p - x) - n*(n & (p - x)));
            const scalar m = max(mag(d), 1e-15);

            estimate += n/m;
            weight += 1/m;
            found.append(n);
        }

        if (weight != 0 && mag(estimate) != 0)
        {
            estimate /= weight;
            estimate /= mag(estimate);
        }

        bool agree = (found.size() > 1 && mag(estimate) != 0);
        for (const vector& n : found)
        {
            agree = agree && ((estimate & n) > 0.98);
        }

        if (agree)
        {
            normalEstimates_[i] = estimate;
        }
        else
        {
            fallback.append(i);
        }
    }

    // Gradients of alpha, computed by all processors together
    const labelList cells(UIndirectList<label>(interfaceLabels_, fallback));
    vectorField grads(cells.size());
    stencilGradients(alpha1_, cells, grads);
    forAll(fallback, j)
    {
        normalEstimates_[fallback[j]] = grads[j];
    }
}


void Foam::reconstruction::plicRDF::gradSurf(const volScalarField& phi)
{
    addProfiling(gradSurf, "reconstruction::plicRDF::gradSurf");

    stencilGradients(phi, interfaceLabels_, normalEstimates_);
}


void Foam::reconstruction::plicRDF::cutInterfaceCell(const label i)
{
    const label celli = interfaceLabels_[i];
    surfaceIterator_.vofCutCell
    (
        celli,
        alpha1_[celli],
        isoFaceTol_,
        100,
        normalEstimates_[i]
    );
    storePlaneCut(celli, surfaceIterator_.cellCutter());
}


void Foam::reconstruction::plicRDF::calcResidual
(
    List<normalRes>& normalResidual
)
{
    addProfiling(calcResidual, "reconstruction::plicRDF::calcResidual");

    velmora::zoneDistribute& distribute = velmora::zoneDistribute::New(mesh_);
    distribute.setUpCommforZone(interfaceCell_, false);
    const Map<vector> remoteN
    (
        distribute.getDatafromOtherProc(interfaceCell_, normal_)
    );

    normalResidual.setSize(interfaceLabels_.size());

    forAll(interfaceLabels_, i)
    {
        const label celli = interfaceLabels_[i];
        normalRes& res = normalResidual[i];
        res.cellLabel = celli;
        res.residual = 0;
        res.avgAngle = 0;

        const scalar magN = mag(normal_[celli]);
        const scalar magE = mag(normalEstimates_[i]);
        if (magN == 0 || magE == 0)
        {
            continue;
        }
        const vector nc(normal_[celli]/magN);

        const labelList& stencil = distribute.getStencil()[celli];
        scalar sumAngle = 0;
        scalar sumWeight = 0;
        for (label k = 1; k < stencil.size(); ++k)
        {
            const vector nk
            (
                distribute.getStencilValue(normal_, remoteN, celli, k)
            );
            const scalar magNk = mag(nk);
            if (magNk == 0)
            {
                continue;
            }
            const scalar cosAngle = (nc & nk)/magNk;
            sumAngle += Foam::acos(min(max(cosAngle, -1.0), 1.0))*magNk;
            sumWeight += magNk;
        }
        if (sumWeight != 0)
        {
            res.avgAngle = sumAngle/sumWeight;
        }

        const vector e
        (
            magE < 1e-150 ? vector(Zero) : vector(normalEstimates_[i]/magE)
        );
        res.residual = 1 - (nc & e);
    }
}


void Foam::reconstruction::plicRDF::centreAndNormalBC()
{
    addProfiling
    (
        centreAndNormalBC,
        "reconstruction::plicRDF::centreAndNormalBC"
    );

    volScalarField::Boundary& alphaBf = alpha1_.boundaryFieldRef();

    DynamicList<label> contactPatches(alphaBf.size());
    forAll(alphaBf, patchi)
    {
        if (isA<alphaContactAngleTwoPhaseFvPatchScalarField>(alphaBf[patchi]))
        {
            contactPatches.append(patchi);
        }
    }
    if (contactPatches.empty())
    {
        return;
    }

    cutFacePLIC faceCutter(mesh_);
    surfaceVectorField normalf(fvc::interpolate(normal_));

    for (const label patchi : contactPatches)
    {
        const fvPatch& patch = mesh_.boundary()[patchi];
        fvsPatchVectorField& nfp = normalf.boundaryFieldRef()[patchi];
        const labelUList& faceCells = patch.faceCells();
        forAll(faceCells, j)
        {
            const vector& n = normal_[faceCells[j]];
            if (mag(n) != 0)
            {
                nfp[j] = n/mag(n);
            }
        }
    }

    volVectorField::Boundary& normalBf = normal_.boundaryFieldRef();
    volVectorField::Boundary& centreBf = centre_.boundaryFieldRef();

    for (const label patchi : contactPatches)
    {
        alphaContactAngleTwoPhaseFvPatchScalarField& acap =
            refCast<alphaContactAngleTwoPhaseFvPatchScalarField>
            (
                alphaBf[patchi]
            );

        const fvPatch& patch = mesh_.boundary()[patchi];
        const scalarField theta
        (
            degToRad()
           *acap.theta
            (
                U_.boundaryField()[patchi],
                normalf.boundaryField()[patchi]
            )
        );
        const vectorField nf(patch.nf());
        const scalarField& deltaCoeffs = patch.deltaCoeffs();
        const labelUList& faceCells = patch.faceCells();

        forAll(faceCells, i)
        {
            const label celli = faceCells[i];
            const scalar magN = mag(normal_[celli]);
            if (magN == 0)
            {
                normalBf[patchi][i] = Zero;
                centreBf[patchi][i] = Zero;
                continue;
            }

            const vector n(normal_[celli]/magN);
            if
            (
                faceCutter.calcSubFace(patch.start() + i, n, centre_[celli])
             != 0
            )
            {
                continue;
            }

            vector t(n - nf[i]*(nf[i] & n));
            t /= mag(t) + 1e-15;

            const scalar sinTheta = Foam::sin(theta[i]);
            const scalar cosTheta = Foam::cos(theta[i]);

            centreBf[patchi][i] =
                centre_[celli]
              + 2*(nf[i]*sinTheta - t*cosTheta)/deltaCoeffs[i];
            normalBf[patchi][i] = magN*(t*sinTheta + nf[i]*cosTheta);
        }

        acap.evaluate();
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::reconstruction::plicRDF::plicRDF
(
    volScalarField& alpha1,
    const surfaceScalarField& phi,
    const volVectorField& U,
    const dictionary& dict
)
:
    reconstructionSchemes(typeName, alpha1, phi, U, dict),
    mesh_(alpha1.mesh()),
    normalEstimates_(),
    isoFaceTol_(isoFaceTol(modelDict())),
    surfCellTol_(surfCellTol(modelDict())),
    tol_(modelDict().getOrDefault<scalar>("tol", 1e-6)),
    relTol_(modelDict().getOrDefault<scalar>("relTol", 0.1)),
    iterations_
    (
        entryRange::atLeast(1).getOrDefault<label>
        (
            modelDict(),
            "iterations",
            5
        )
    ),
    interpolateNormal_
    (
        modelDict().getOrDefault<bool>("interpolateNormal", true)
    ),
    distanceFunction_(reconstructedDistanceFunction::New(alpha1.mesh())),
    surfaceIterator_(alpha1.mesh(), surfCellTol_),
    lastIterations_(-1)
{
    normalEstimates_.reserve(interfaceReserve(mesh_.nCells()));

    // First interface from gradient normals, one pass
    setInitNormals(false);
    resetInterface();
    forAll(interfaceLabels_, i)
    {
        if (mag(normalEstimates_[i]) != 0)
        {
            cutInterfaceCell(i);
        }
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::reconstruction::plicRDF::reconstruct(bool forceUpdate)
{
    addProfiling(reconstruct, "reconstruction::plicRDF::reconstruct");

    if (skipReconstruction(forceUpdate))
    {
        return;
    }
    interfaceCell_ = false;

    setInitNormals(interpolateNormal_);
    resetInterface();

    velmora::zoneDistribute& distribute = velmora::zoneDistribute::New(mesh_);

    bitSet tooCoarse(mesh_.nCells());
    List<normalRes> normalResidual;

    lastIterations_ = -1;

    for (label iter = 0; iter < iterations_; ++iter)
    {
        forAll(interfaceLabels_, i)
        {
            if
            (
                mag(normalEstimates_[i]) != 0
             && !tooCoarse.test(interfaceLabels_[i])
            )
            {
                cutInterfaceCell(i);
            }
        }

        normal_.correctBoundaryConditions();
        centre_.correctBoundaryConditions();
        centreAndNormalBC();

        distanceFunction_.constructRDF
        (
            distanceFunction_.nextToInterface(),
            centre_,
            normal_,
            distribute,
            false
        );

        gradSurf(distanceFunction_);

        calcResidual(normalResidual);

        scalar absSum = 0;
        scalar normSum = 0;
        label count = 0;
        for (const normalRes& res : normalResidual)
        {
            if (iter != 0 && res.avgAngle > 0.26)
            {
                tooCoarse.set(res.cellLabel);
                continue;
            }
            const scalar s = max(0.01*sqr(res.avgAngle), tol_);
            absSum += res.residual;
            normSum += res.residual/s;
            ++count;
        }

        reduce(absSum, sumOp<scalar>());
        reduce(normSum, sumOp<scalar>());
        reduce(count, sumOp<label>());
        if (count == 0)
        {
            count = 1;
            absSum = 0;
            normSum = 0;
        }
        const scalar absAvg = absSum/count;
        const scalar normAvg = normSum/count;

        lastIterations_ = iter;

        bool stop = (iter + 1 == iterations_);
        if (iter == 0)
        {
            DebugInfo
                << "initial residual absolute = " << absAvg << nl
                << "initial residual normalized = " << normAvg << nl;
        }
        else
        {
            stop = stop || relTol_ > normAvg || tol_ > absAvg;
        }

        if (stop)
        {
            DebugInfo
                << "iterations = " << iter << nl
                << "final residual absolute = " << absAvg << nl
                << "final residual normalized = " << normAvg << endl;
            break;
        }
    }
}


void Foam::reconstruction::plicRDF::mapAlphaField() const
{
    addProfiling(mapAlphaField, "reconstruction::plicRDF::mapAlphaField");

    mapAlphaFromPlanes();
}


// ************************************************************************* //
