/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "DeferredCorrectionLimitedSchemeT.H"
#include "fvcGrad.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type, class Limiter, template<class> class LimitFunc>
Type Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::
makeMask(const fvMesh& mesh)
{
    // OpenFOAM's own test of which components its solvers solve: on a 2-D
    // mesh a diagonal tensor component is valid, an empty vector one not
    const typename pTraits<Type>::labelType valid =
        mesh.template validComponents<Type>();

    Type mask;
    for (direction d = 0; d < nCmpt; ++d)
    {
        mask.component(d) = valid.component(d) > 0 ? 1 : -1;
    }
    return mask;
}


template<class Type, class Limiter, template<class> class LimitFunc>
Foam::tmp<Foam::volScalarField>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::
solvedComponent
(
    const volFieldType& vf,
    const direction d
)
{
    tmp<volScalarField> tc(vf.component(d));
    tc.ref().correctBoundaryConditions();
    return tc;
}


template<class Type, class Limiter, template<class> class LimitFunc>
Foam::tmp<Foam::surfaceScalarField>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::
componentWeights
(
    const volFieldType& vf,
    const volScalarField& c
) const
{
    return limitedSurfaceInterpolationScheme<Type>::weights
    (
        vf,
        this->mesh().surfaceInterpolation::weights(),
        limiterS(c)
    );
}


template<class Type, class Limiter, template<class> class LimitFunc>
void Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::
setInterpolated
(
    const volScalarField& c,
    const surfaceScalarField& w,
    const direction d,
    surfaceFieldType& sf
)
{
    // The expressions of OpenFOAM's weighted interpolation, so that the
    // values equal those of the scalar scheme to the last bit
    const fvMesh& mesh = c.mesh();
    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();

    Field<Type>& isf = sf.primitiveFieldRef();
    forAll(isf, facei)
    {
        const scalar cN = c[neighbour[facei]];
        setComponent(isf[facei], d) = w[facei]*(c[owner[facei]] - cN) + cN;
    }

    forAll(sf.boundaryField(), patchi)
    {
        fvsPatchField<Type>& psf = sf.boundaryFieldRef()[patchi];
        const fvPatchScalarField& pc = c.boundaryField()[patchi];

        if (pc.coupled())
        {
            const scalarField& pw = w.boundaryField()[patchi];
            psf.replace
            (
                d,
                pw*pc.patchInternalField() + (1.0 - pw)*pc.patchNeighbourField()
            );
        }
        else
        {
            psf.replace(d, pc);
        }
    }
}


template<class Type, class Limiter, template<class> class LimitFunc>
void Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::
minusUpwind
(
    const volFieldType& vf,
    const direction d,
    surfaceFieldType& corr
) const
{
    // The expressions of OpenFOAM's weighted interpolation, so that the
    // interpolated value u + (-u) is exactly 0
    const fvMesh& mesh = this->mesh();
    const surfaceScalarField& faceFlux = this->faceFlux_;
    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();

    Field<Type>& iCorr = corr.primitiveFieldRef();
    forAll(iCorr, facei)
    {
        const scalar u = pos0(faceFlux[facei]);
        const scalar cP = component(vf[owner[facei]], d);
        const scalar cN = component(vf[neighbour[facei]], d);
        setComponent(iCorr[facei], d) = -(u*(cP - cN) + cN);
    }

    forAll(corr.boundaryField(), patchi)
    {
        fvsPatchField<Type>& pCorr = corr.boundaryFieldRef()[patchi];
        const fvPatchField<Type>& pvf = vf.boundaryField()[patchi];

        if (!pvf.coupled())
        {
            pCorr.replace(d, -pvf.component(d));
            continue;
        }

        const scalarField& pFaceFlux = faceFlux.boundaryField()[patchi];
        const Field<Type> vP(pvf.patchInternalField());
        const Field<Type> vN(pvf.patchNeighbourField());
        forAll(pCorr, facei)
        {
            const scalar u = pos0(pFaceFlux[facei]);
            setComponent(pCorr[facei], d) =
              -(u*component(vP[facei], d) + (1 - u)*component(vN[facei], d));
        }
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

template<class Type, class Limiter, template<class> class LimitFunc>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::
DeferredCorrectionLimitedSchemeT
(
    const fvMesh& mesh,
    Istream& is
)
:
    DeferredCorrectionLimitedSchemeT(mesh, schemeFaceFlux(mesh, is), is)
{}


template<class Type, class Limiter, template<class> class LimitFunc>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::
DeferredCorrectionLimitedSchemeT
(
    const fvMesh& mesh,
    const surfaceScalarField& faceFlux,
    Istream& is
)
:
    limitedSurfaceInterpolationScheme<Type>(mesh, faceFlux),
    Limiter(is),
    componentMask_(makeMask(mesh)),
    upwindScheme_(mesh, faceFlux)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type, class Limiter, template<class> class LimitFunc>
Foam::tmp<Foam::surfaceScalarField>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::weights
(
    const volFieldType& vf
) const
{
    return upwindScheme_.weights(vf);
}


template<class Type, class Limiter, template<class> class LimitFunc>
Foam::tmp<Foam::surfaceScalarField>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::limiter
(
    const volFieldType&
) const
{
    FatalErrorInFunction
        << "Not implemented" << abort(FatalError);

    return nullptr;
}


template<class Type, class Limiter, template<class> class LimitFunc>
Foam::tmp<Foam::surfaceScalarField>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::limiterS
(
    const volScalarField& c
) const
{
    const fvMesh& mesh = this->mesh();

    tmp<surfaceScalarField> tLimiter
    (
        new surfaceScalarField
        (
            IOobject
            (
                this->type() + "Limiter(" + c.name() + ')',
                mesh.time().timeName(),
                mesh
            ),
            mesh,
            dimless
        )
    );
    surfaceScalarField& lim = tLimiter.ref();

    volVectorField gradc(fvc::grad(c));
    gradc.correctBoundaryConditions();

    const surfaceScalarField& CDweights = mesh.surfaceInterpolation::weights();
    const surfaceScalarField& faceFlux = this->faceFlux_;
    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();
    const volVectorField& C = mesh.C();

    scalarField& iLim = lim.primitiveFieldRef();
    forAll(iLim, facei)
    {
        const label own = owner[facei];
        const label nei = neighbour[facei];

        iLim[facei] = Limiter::limiter
        (
            CDweights[facei],
            faceFlux[facei],
            c[own],
            c[nei],
            gradc[own],
            gradc[nei],
            C[nei] - C[own]
        );
    }

    surfaceScalarField::Boundary& bLim = lim.boundaryFieldRef();
    forAll(bLim, patchi)
    {
        fvsPatchScalarField& pLim = bLim[patchi];

        if (!pLim.coupled())
        {
            pLim = 1.0;
            continue;
        }

        const scalarField& pCDweights = CDweights.boundaryField()[patchi];
        const scalarField& pFaceFlux = faceFlux.boundaryField()[patchi];
        const fvPatchScalarField& pc = c.boundaryField()[patchi];
        const fvPatchVectorField& pGradc = gradc.boundaryField()[patchi];

        const scalarField cP(pc.patchInternalField());
        const scalarField cN(pc.patchNeighbourField());
        const vectorField gradcP(pGradc.patchInternalField());
        const vectorField gradcN(pGradc.patchNeighbourField());
        const vectorField pd(pLim.patch().delta());

        forAll(pLim, facei)
        {
            pLim[facei] = Limiter::limiter
            (
                pCDweights[facei],
                pFaceFlux[facei],
                cP[facei],
                cN[facei],
                gradcP[facei],
                gradcN[facei],
                pd[facei]
            );
        }
    }

    // As OpenFOAM's limited schemes: the limiter becomes the face weights
    lim.setOriented();

    return tLimiter;
}


template<class Type, class Limiter, template<class> class LimitFunc>
Foam::tmp
<
    typename Foam::DeferredCorrectionLimitedSchemeT
    <
        Type, Limiter, LimitFunc
    >::surfaceFieldType
>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::weightsT
(
    const volFieldType& vf
) const
{
    const fvMesh& mesh = this->mesh();

    tmp<surfaceFieldType> tWeights
    (
        new surfaceFieldType
        (
            IOobject
            (
                this->type() + "Weights(" + vf.name() + ')',
                mesh.time().timeName(),
                mesh
            ),
            mesh,
            dimless
        )
    );
    surfaceFieldType& w = tWeights.ref();

    for (direction d = 0; d < nCmpt; ++d)
    {
        if (componentMask_.component(d) > 0)
        {
            w.replace(d, componentWeights(vf, solvedComponent(vf, d)())());
        }
        else
        {
            w.replace(d, dimensionedScalar("one", dimless, 1.0));
        }
    }

    return tWeights;
}


template<class Type, class Limiter, template<class> class LimitFunc>
Foam::tmp
<
    typename Foam::DeferredCorrectionLimitedSchemeT
    <
        Type, Limiter, LimitFunc
    >::surfaceFieldType
>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::interpolate
(
    const volFieldType& vf
) const
{
    // Upwind plus correction, summed directly: each solved component as
    // the scalar scheme of the limiter interpolates it, 0 for the others
    tmp<surfaceFieldType> tsf
    (
        new surfaceFieldType
        (
            IOobject
            (
                "interpolate(" + vf.name() + ')',
                vf.instance(),
                vf.db()
            ),
            this->mesh(),
            vf.dimensions()
        )
    );

    for (direction d = 0; d < nCmpt; ++d)
    {
        if (componentMask_.component(d) > 0)
        {
            const tmp<volScalarField> tc(solvedComponent(vf, d));
            setInterpolated(tc(), componentWeights(vf, tc())(), d, tsf.ref());
        }
        else
        {
            tsf.ref().replace(d, dimensionedScalar("zero", dimless, 0.0));
        }
    }

    return tsf;
}


template<class Type, class Limiter, template<class> class LimitFunc>
Foam::tmp
<
    typename Foam::DeferredCorrectionLimitedSchemeT
    <
        Type, Limiter, LimitFunc
    >::surfaceFieldType
>
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::correction
(
    const volFieldType& vf
) const
{
    // Limited minus upwind face value of a solved component c with limiter
    // lambda: lambda*(w - u)*(cP - cN), w the linear and u the upwind
    // weight; 0 on uncoupled patches.  A component not solved gets minus
    // its upwind value.  One component at a time, so that its temporary
    // fields reuse the memory of the previous one.

    const fvMesh& mesh = this->mesh();
    const surfaceScalarField& CDweights = mesh.surfaceInterpolation::weights();
    const surfaceScalarField& faceFlux = this->faceFlux_;
    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();

    tmp<surfaceFieldType> tCorr
    (
        new surfaceFieldType
        (
            IOobject
            (
                this->type() + "correction(" + vf.name() + ')',
                mesh.time().timeName(),
                mesh
            ),
            mesh,
            vf.dimensions()
        )
    );
    Field<Type>& iCorr = tCorr.ref().primitiveFieldRef();
    typename surfaceFieldType::Boundary& bCorr = tCorr.ref().boundaryFieldRef();

    for (direction d = 0; d < nCmpt; ++d)
    {
        if (componentMask_.component(d) <= 0)
        {
            minusUpwind(vf, d, tCorr.ref());
            continue;
        }

        const tmp<volScalarField> tc(solvedComponent(vf, d));
        const volScalarField& c = tc();
        const tmp<surfaceScalarField> tLambda(limiterS(c));
        const surfaceScalarField& lambda = tLambda();

        forAll(iCorr, facei)
        {
            setComponent(iCorr[facei], d) =
                lambda[facei]
               *(CDweights[facei] - pos0(faceFlux[facei]))
               *(c[owner[facei]] - c[neighbour[facei]]);
        }

        forAll(bCorr, patchi)
        {
            fvsPatchField<Type>& pCorr = bCorr[patchi];
            if (!pCorr.coupled())
            {
                pCorr.replace(d, scalar(0));
                continue;
            }

            const scalarField& pLambda = lambda.boundaryField()[patchi];
            const scalarField& pCDweights = CDweights.boundaryField()[patchi];
            const scalarField& pFaceFlux = faceFlux.boundaryField()[patchi];
            const fvPatchScalarField& pc = c.boundaryField()[patchi];
            const scalarField cP(pc.patchInternalField());
            const scalarField cN(pc.patchNeighbourField());

            forAll(pCorr, facei)
            {
                setComponent(pCorr[facei], d) =
                    pLambda[facei]
                   *(pCDweights[facei] - pos0(pFaceFlux[facei]))
                   *(cP[facei] - cN[facei]);
            }
        }
    }

    return tCorr;
}


// ************************************************************************* //
