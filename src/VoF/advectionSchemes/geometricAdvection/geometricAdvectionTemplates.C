/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "geometricAdvection.H"
#include "emptyPolyPatch.H"
#include "interpolationCellPoint.H"
#include "fvcSurfaceIntegrate.H"
#include "HashSet.H"

// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

template<class Type>
Type Foam::advection::geometricAdvection::faceValue
(
    const GeometricField<Type, fvsPatchField, surfaceMesh>& f,
    const label facei
) const
{
    if (mesh_.isInternalFace(facei))
    {
        return f.primitiveField()[facei];
    }

    const polyPatch& pp = mesh_.boundaryMesh()[facePatch(facei)];

    if (isA<emptyPolyPatch>(pp) || pp.empty())
    {
        return pTraits<Type>::zero;
    }

    return f.boundaryField()[pp.index()][facei - pp.start()];
}


template<class Type>
void Foam::advection::geometricAdvection::setFaceValue
(
    GeometricField<Type, fvsPatchField, surfaceMesh>& f,
    const label facei,
    const Type& value
) const
{
    if (mesh_.isInternalFace(facei))
    {
        f.primitiveFieldRef()[facei] = value;
        return;
    }

    const polyPatch& pp = mesh_.boundaryMesh()[facePatch(facei)];

    if (isA<emptyPolyPatch>(pp) || pp.empty())
    {
        return;
    }

    f.boundaryFieldRef()[pp.index()][facei - pp.start()] = value;
}


template<class RdeltaTType>
void Foam::advection::geometricAdvection::timeIntegratedFlux
(
    surfaceScalarField& F,
    const RdeltaTType& rDeltaT
)
{
    const int debugOn = debugLevel();

    const interpolationCellPoint<vector> UInterp(U_);

    surfaceCells_.clear();
    boundarySurfaceFaces_.clear();
    boundaryX0_.clear();
    boundaryN0_.clear();
    boundaryUn0_.clear();

    const volVectorField& normal = surf_->normal();
    const volVectorField& centre = surf_->centre();
    const scalarField& alpha1 = alpha1_.primitiveField();
    const scalarField& phiIn = phi_.primitiveField();
    const scalarField& magSfIn = mesh_.magSf().primitiveField();
    const labelUList& own = mesh_.faceOwner();
    const cellList& cells = mesh_.cells();
    scalarField& FIn = F.primitiveFieldRef();

    label nSurfaceCells = 0;

    for (const label celli : surf_->interfaceLabels())
    {
        const scalar magNormal = mag(normal[celli]);
        if (magNormal == 0)
        {
            continue;
        }

        ++nSurfaceCells;
        surfaceCells_.append(celli);
        const scalar dt = 1.0/cellValue(rDeltaT, celli);

        if (debugOn)
        {
            Info<< nl << "------------ Cell " << celli << " with alpha1 = "
                << alpha1[celli] << " and 1-alpha1 = " << 1 - alpha1[celli]
                << " ------------" << endl;
        }

        // Plane through x0 with unit normal n0 pointing out of phase 1,
        // moving along n0 with speed Un0
        const point& x0 = centre[celli];
        const vector n0(-normal[celli]/magNormal);
        const scalar Un0 = UInterp.interpolate(x0, celli) & n0;

        if (debugOn)
        {
            Info<< "calcIsoFace gives initial surface: \nx0 = " << x0
                << ", \nn0 = " << n0 << ", \nUn0 = " << Un0 << endl;
        }

        for (const label facei : cells[celli])
        {
            if (mesh_.isInternalFace(facei))
            {
                const scalar phif = phiIn[facei];
                if (own[facei] == celli ? phif >= 0 : phif < 0)
                {
                    const scalar dV = faceCutter_.timeIntegratedFaceFlux
                    (
                        facei, x0, n0, Un0, dt, phif, magSfIn[facei]
                    );
                    FIn[facei] = rateForm_ ? dV/dt : dV;
                }
            }
            else
            {
                boundarySurfaceFaces_.append(facei);
                boundaryX0_.append(x0);
                boundaryN0_.append(n0);
                boundaryUn0_.append(Un0);
            }
        }
    }

    // Boundary faces with outflow, in the order queued
    const polyBoundaryMesh& patches = mesh_.boundaryMesh();
    surfaceScalarField::Boundary& Fb = F.boundaryFieldRef();

    forAll(boundarySurfaceFaces_, i)
    {
        const label facei = boundarySurfaceFaces_[i];
        const label patchi = facePatch(facei);
        const scalarField& phip = phi_.boundaryField()[patchi];

        if (phip.size())
        {
            const label pFacei = facei - patches[patchi].start();
            const scalar phif = phip[pFacei];

            if (phif >= 0)
            {
                const scalar dt = 1.0/cellValue(rDeltaT, own[facei]);
                const scalar dV = faceCutter_.timeIntegratedFaceFlux
                (
                    facei,
                    boundaryX0_[i],
                    boundaryN0_[i],
                    boundaryUn0_[i],
                    dt,
                    phif,
                    mesh_.magSf().boundaryField()[patchi][pFacei]
                );
                Fb[patchi][pFacei] = rateForm_ ? dV/dt : dV;
                checkIfOnProcPatch(facei);
            }
        }
    }

    syncProcPatches(F);

    if (debugOn)
    {
        Info<< "Number of isoAdvector surface cells = "
            << returnReduce(nSurfaceCells, sumOp<label>()) << endl;
    }
}


template<class RdeltaTType, class SpType, class SuType>
void Foam::advection::geometricAdvection::updateAlpha
(
    const surfaceScalarField& F,
    const RdeltaTType& rDeltaT,
    const SpType& Sp,
    const SuType& Su
)
{
    if (mesh_.moving())
    {
        alpha1Internal_.field() *=
            mesh_.Vsc0()().field()/mesh_.Vsc()().field();
    }

    // Net outflow of F per cell volume
    const scalarField divF(fvc::surfaceIntegrate(F)().primitiveField());
    const scalarField& alphaOld = oldAlpha();
    scalarField& alpha = alpha1Internal_.field();

    forAll(alpha, celli)
    {
        const scalar r = cellValue(rDeltaT, celli);
        const scalar outflow = rateForm_ ? divF[celli] : divF[celli]*r;

        alpha[celli] =
            (alphaOld[celli]*r + cellValue(Su, celli) - outflow)
           /(r - cellValue(Sp, celli));
    }

    alpha1_.correctBoundaryConditions();
}


template<class RdeltaTType, class SpType, class SuType>
void Foam::advection::geometricAdvection::limitFluxes
(
    surfaceScalarField& F,
    const bitSet& boundingSet,
    const RdeltaTType& rDeltaT,
    const SpType& Sp,
    const SuType& Su
)
{
    const int debugOn = debugLevel();

    if (debugOn)
    {
        InfoInFunction << endl;
    }

    const scalar passTol = 1e-12;
    scalar aMax = gMax(alpha1Internal_) - 1;
    scalar aMin = gMin(alpha1Internal_);

    if (debugOn)
    {
        Info<< type() << ": Before conservative bounding: min(alpha) = "
            << aMin << ", max(alpha) = 1 + " << aMax << endl;
    }

    surfaceScalarField corr
    (
        rateForm_ ? "afcorrectionValues" : "dVfcorrectionValues",
        F*0
    );

    const scalarField& V = mesh_.V();
    const labelUList& own = mesh_.faceOwner();
    const labelUList& nei = mesh_.faceNeighbour();

    DynamicList<label> correctedFaces(60);
    labelHashSet alreadyUpdated;

    for
    (
        label n = 1;
        n <= nAlphaBounds_ && (aMax > passTol || aMin < -passTol);
        ++n
    )
    {
        if (debugOn)
        {
            Info<< "boundAlpha... " << endl;
        }

        correctedFaces.clear();
        corr = dimensionedScalar(corr.dimensions(), Zero);

        boundFlux(F, boundingSet, corr, correctedFaces, rDeltaT, Sp, Su);

        correctedFaces.append(syncProcPatches(corr, true));

        alreadyUpdated.clear();
        for (const label facei : correctedFaces)
        {
            if (!alreadyUpdated.insert(facei))
            {
                continue;
            }

            checkIfOnProcPatch(facei);

            const label owner = own[facei];
            const scalar k = faceValue(corr, facei);
            const scalar toVolume =
                rateForm_ ? 1.0/cellValue(rDeltaT, owner) : 1.0;

            alpha1Internal_[owner] -= k*toVolume/V[owner];
            if (mesh_.isInternalFace(facei))
            {
                alpha1Internal_[nei[facei]] += k*toVolume/V[nei[facei]];
            }

            setFaceValue(F, facei, faceValue(F, facei) + k);
        }

        syncProcPatches(F);

        aMax = gMax(alpha1Internal_) - 1;
        aMin = gMin(alpha1Internal_);

        if (debugOn)
        {
            const scalarField& a = alpha1Internal_;
            label nOvershoots = 0;
            label nUndershoots = 0;
            forAll(a, celli)
            {
                if (a[celli] - 1 - passTol >= 0)
                {
                    ++nOvershoots;
                }
                if (a[celli] + passTol <= 0)
                {
                    ++nUndershoots;
                }
            }

            Info<< "After bounding number " << n << " of time "
                << mesh_.time().value() << ":" << nl
                << "nOvershoots = " << nOvershoots << " with max(alpha1_-1) = "
                << (a.size() ? max(a) - 1 : scalar(0))
                << " and nUndershoots = " << nUndershoots
                << " with min(alpha1_) = " << (a.size() ? min(a) : scalar(0))
                << endl;
        }
    }

    alpha1_.correctBoundaryConditions();
}


template<class RdeltaTType, class SpType, class SuType>
void Foam::advection::geometricAdvection::boundFlux
(
    const surfaceScalarField& F,
    const bitSet& boundingSet,
    surfaceScalarField& corr,
    DynamicList<label>& correctedFaces,
    const RdeltaTType& rDeltaT,
    const SpType& Sp,
    const SuType& Su
)
{
    const int debugOn = debugLevel();

    if (debugOn)
    {
        InfoInFunction << endl;
    }

    correctedFaces.clear();

    const scalar aTol = 10*1e-15;
    const scalarField& alphaOld = oldAlpha();
    const scalarField& V = mesh_.V();

    DynamicList<label> downwindFaces(10);
    DynamicList<label> facesToPassFluidThrough(10);
    DynamicList<scalar> dVfmax(10);
    DynamicList<scalar> phiOut(10);

    label nCapped = 0;

    for (const label celli : boundingSet)
    {
        const scalar a = alpha1Internal_[celli];
        if (a >= -aTol && a <= 1 + aTol)
        {
            continue;
        }

        const scalar r = cellValue(rDeltaT, celli);
        const scalar dt = 1.0/r;
        const scalar toVolume = rateForm_ ? dt : 1.0;
        const scalar fluxFactor = rateForm_ ? 1.0 : r;
        const scalar Vc = V[celli];

        scalar alphaOvershoot = (a >= 1 ? a - 1 : 0) + (a <= 0 ? a : 0);
        scalar fluidToPassOn = alphaOvershoot*Vc;
        label nFacesToPassFluidThrough = 1;
        bool firstLoop = true;
        label iter = 0;

        while
        (
            mag(alphaOvershoot) >= aTol
         && nFacesToPassFluidThrough > 0
        )
        {
            if (iter == maxBoundIter_)
            {
                ++nCapped;
                break;
            }
            ++iter;

            if (debugOn)
            {
                Info<< "\n\nBounding cell " << celli
                    << " with alpha overshooting " << alphaOvershoot << endl;
            }

            facesToPassFluidThrough.clear();
            dVfmax.clear();
            phiOut.clear();
            setDownwindFaces(celli, downwindFaces);

            scalar dVftot = 0;
            nFacesToPassFluidThrough = 0;

            for (const label facei : downwindFaces)
            {
                const scalar phif = faceValue(phi_, facei);
                const scalar planned =
                    (faceValue(F, facei) + faceValue(corr, facei))*toVolume;
                const scalar maxExtraFaceFluidTrans =
                    fluidToPassOn >= 0 ? mag(phif*dt - planned) : mag(planned);

                if (debugOn)
                {
                    Info<< "downwindFace " << facei
                        << " has maxExtraFaceFluidTrans = "
                        << maxExtraFaceFluidTrans << endl;
                }

                if (maxExtraFaceFluidTrans/Vc > aTol)
                {
                    facesToPassFluidThrough.append(facei);
                    phiOut.append(phif);
                    dVfmax.append(maxExtraFaceFluidTrans);
                    dVftot += mag(phif*dt);
                }
            }

            if (debugOn)
            {
                Info<< "\nfacesToPassFluidThrough: " << facesToPassFluidThrough
                    << ", dVftot = " << dVftot
                    << " m3 corresponding to dalpha = " << dVftot/Vc << endl;
            }

            // Faces of zero flux carry nothing: no share to hand out
            if (dVftot <= 0)
            {
                break;
            }

            forAll(facesToPassFluidThrough, fi)
            {
                const label facei = facesToPassFluidThrough[fi];
                scalar share = mag(fluidToPassOn)*mag(phiOut[fi]*dt)/dVftot;

                if (dVfmax[fi] >= share)
                {
                    ++nFacesToPassFluidThrough;
                }
                share = min(share, dVfmax[fi]);

                const scalar dVfcorr =
                    sign(phiOut[fi])*sign(fluidToPassOn)*share/toVolume;

                setFaceValue(corr, facei, faceValue(corr, facei) + dVfcorr);

                if (firstLoop)
                {
                    checkIfOnProcPatch(facei);
                    correctedFaces.append(facei);
                }
            }
            firstLoop = false;

            const scalar alphaNew =
            (
                alphaOld[celli]*r
              + cellValue(Su, celli)
              - (netFlux(F, celli) + netFlux(corr, celli))/Vc*fluxFactor
            )/(r - cellValue(Sp, celli));

            alphaOvershoot =
                (alphaNew >= 1 ? alphaNew - 1 : 0)
              + (alphaNew <= 0 ? alphaNew : 0);
            fluidToPassOn = alphaOvershoot*Vc;

            if (debugOn)
            {
                Info<< "\nNew alpha for cell " << celli << ": " << alphaNew
                    << endl;
            }
        }
    }

    if (debugOn)
    {
        Info<< "correctedFaces = " << correctedFaces << endl;
    }

    if (reportBoundCap_)
    {
        reduce(nCapped, sumOp<label>());
        if (nCapped)
        {
            Info<< type() << ": bounding stopped after " << maxBoundIter_
                << " rounds in " << nCapped << " cells" << endl;
        }
    }
}


// ************************************************************************* //
