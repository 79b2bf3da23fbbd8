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
    for (direction d = 0; d < pTraits<Type>::nComponents; ++d)
    {
        mask.component(d) = valid.component(d) > 0 ? 1 : -1;
    }
    return mask;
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
    const surfaceScalarField& CDweights = mesh.surfaceInterpolation::weights();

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

    for (direction d = 0; d < pTraits<Type>::nComponents; ++d)
    {
        if (componentMask_.component(d) > 0)
        {
            volScalarField c(vf.component(d));
            c.correctBoundaryConditions();

            w.replace
            (
                d,
                limitedSurfaceInterpolationScheme<Type>::weights
                (
                    vf,
                    CDweights,
                    limiterS(c)
                )
            );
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
Foam::DeferredCorrectionLimitedSchemeT<Type, Limiter, LimitFunc>::correction
(
    const volFieldType& vf
) const
{
    const fvMesh& mesh = this->mesh();

    // Limited face values, built in place of the per-component weights
    surfaceFieldType limited
    (
        IOobject
        (
            this->type() + "WeightsH(" + vf.name() + ')',
            mesh.time().timeName(),
            mesh
        ),
        weightsT(vf)
    );
    limited.dimensions().reset(vf.dimensions());

    for (direction d = 0; d < pTraits<Type>::nComponents; ++d)
    {
        if (componentMask_.component(d) > 0)
        {
            volScalarField c(vf.component(d));
            c.correctBoundaryConditions();

            limited.replace
            (
                d,
                surfaceInterpolationScheme<scalar>::interpolate
                (
                    c,
                    limited.component(d)
                )
            );
        }
        else
        {
            limited.replace(d, dimensionedScalar(dimless, Zero));
        }
    }

    return tmp<surfaceFieldType>
    (
        new surfaceFieldType
        (
            IOobject
            (
                this->type() + "correction(" + vf.name() + ')',
                mesh.time().timeName(),
                mesh
            ),
            limited - upwindScheme_.interpolate(vf)
        )
    );
}


// ************************************************************************* //
