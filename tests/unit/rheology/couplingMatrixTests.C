/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    The implicit stress-velocity coupling matrices of the corrected
    conformation representations (correctedRepresentation), on a 4 x 3
    box with the linear velocity u = x & L (fixed patch values):
    - applied to the velocity they were built on, both forms vanish to
      round-off: the implicit face diffusion and its explicit counterpart
      cancel for a linear velocity, and nothing else acts.  The coupling
      tensor is made non-uniform (rA = 1 + x + 2 y), so that an explicit
      term like grad(U)^T & div(Gamma & Sf) or div(Sf & (2 symm(sGrad) &
      Gamma)), which does not vanish at a converged velocity, would show;
    - the kinematic (single-phase) form is the dynamic (two-phase) one
      divided by the density, coefficient by coefficient;
    - a zero coupling tensor (before the first makeGammaSTH) gives a matrix
      with zero coefficients and source;
    - the correction vectors are built ("Updating correction vectors") at
      the first assembly only on a static mesh;
    - the matrix carries a face-flux correction only when U is
      flux-required.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "conformationCase.H"
#include "correctedRepresentation.H"
#include "fvc.H"

using namespace Foam;
using namespace Foam::unitTest;

namespace
{

//- The velocity gradient L of u = x & L (two-dimensional, not symmetric)
const tensor gradU(0.3, 1.2, 0, -0.7, -0.3, 0, 0, 0, 0);

//- The stress of the start (uniform)
const symmTensor tau0(3, 1, 0, 2, 0, 0.5);


//- A corrected representation of the case, the stress tau0 at the start
correctedRepresentation& build
(
    conformationCase& cc,
    const representationEntry& r
)
{
    cc.writeCase
    (
        stabilizationText(r.type, r.stabilization), "Oldroyd-B", "", fluid(),
        tau0
    );
    cc.build();
    return dynamic_cast<correctedRepresentation&>(*cc.rep);
}


//- rA = (1 + x + 2 y) s in the cells and on the patch faces
tmp<volScalarField> linearRA(const fvMesh& mesh)
{
    tmp<volScalarField> trA
    (
        new volScalarField
        (
            IOobject("rA", mesh.time().timeName(), mesh),
            mesh,
            dimensionedScalar(dimTime, Zero)
        )
    );
    volScalarField& rA = trA.ref();
    const auto value = [](const vector& x) { return 1 + x.x() + 2*x.y(); };
    forAll(rA, celli)
    {
        rA[celli] = value(mesh.C()[celli]);
    }
    forAll(rA.boundaryField(), patchi)
    {
        scalarField& pf = rA.boundaryFieldRef()[patchi];
        const vectorField& Cf = mesh.Cf().boundaryField()[patchi];
        forAll(pf, facei)
        {
            pf[facei] = value(Cf[facei]);
        }
    }
    return trA;
}


//- Largest magnitude of a list (0 for an empty one)
template<class Type>
scalar maxMag(const UList<Type>& list)
{
    scalar m = 0;
    for (const Type& v : list)
    {
        m = max(m, mag(v));
    }
    return m;
}


//- Largest magnitude of a - s*b relative to the largest of a
template<class Type>
scalar relDiff(const UList<Type>& a, const UList<Type>& b, const scalar s)
{
    scalar d = 0;
    forAll(a, i)
    {
        d = max(d, mag(a[i] - s*b[i]));
    }
    return d/max(maxMag(a), VSMALL);
}


//- The corrected representations
std::vector<representationEntry> correctedRepresentations()
{
    std::vector<representationEntry> entries;
    for (const representationEntry& r : conformationRepresentations())
    {
        if (std::string(r.type).find("Uncorrected") == std::string::npos)
        {
            entries.push_back(r);
        }
    }
    return entries;
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * Tests * * * * * * * * * * * * * * * * //

TEST(couplingMatrix, vanishesOnTheVelocityItWasBuiltOn)
{
    for (const representationEntry& r : correctedRepresentations())
    {
        SCOPED_TRACE(r.type);
        conformationCase cc("coupling", 4, 3, 1, vector(1, 0.6, 0.1), gradU);
        correctedRepresentation& cr = build(cc, r);
        const fvMesh& mesh = cc.mesh();
        const volVectorField& U = *cc.U;

        const tmp<volScalarField> rA(linearRA(mesh));
        captured([&]() { cr.makeGammaSTH(rA()); });

        // The coupling tensor varies: the terms that would not vanish are
        // far from round-off here
        const volVectorField dG(fvc::div(mesh.Sf() & cr.corrGamma()));
        const volTensorField L(fvc::grad(U));
        const volVectorField dropped("dropped", 2*(L.T() & dG));
        EXPECT_GT(gMax(mag(dropped)().primitiveField()), 1);

        tmp<fvVectorMatrix> tKinematic;
        tmp<fvVectorMatrix> tDynamic;
        captured
        (
            [&]()
            {
                tKinematic = cr.fvmDivTauCorrection(*cc.U);
                tDynamic = cr.fvmDivTauCorrectionRho(*cc.U);
            }
        );
        const scalar rho = cr.rhos().value();

        for (const fvVectorMatrix* Mp : {&tKinematic(), &tDynamic()})
        {
            const fvVectorMatrix& M = *Mp;
            const bool kinematic = (Mp == &tKinematic());
            SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");

            // The implicit part alone on U: what the counterpart cancels
            fvVectorMatrix implicitPart(M);
            implicitPart.source() = Zero;
            const scalar scale =
                gMax(mag(implicitPart & U)().primitiveField());
            EXPECT_GT(scale, kinematic ? 1e-3 : 1);

            const scalar residual = gMax(mag(M & U)().primitiveField());
            EXPECT_LE(residual, 1e-12*scale)
                << "|M & U| " << residual << " against " << scale;
        }

        // The kinematic form is the dynamic one divided by rho
        const fvVectorMatrix& K = tKinematic();
        const fvVectorMatrix& D = tDynamic();
        EXPECT_EQ(K.dimensions()*dimDensity, D.dimensions());
        EXPECT_LE(relDiff(D.upper(), K.upper(), rho), 1e-14);
        EXPECT_LE(relDiff(D.diag(), K.diag(), rho), 1e-14);
        EXPECT_LE(relDiff(D.source(), K.source(), rho), 1e-12);
        EXPECT_GT(maxMag(D.source()), 0);
        forAll(mesh.boundary(), patchi)
        {
            EXPECT_LE
            (
                relDiff
                (
                    D.internalCoeffs()[patchi], K.internalCoeffs()[patchi],
                    rho
                ),
                1e-14
            );
            EXPECT_LE
            (
                relDiff
                (
                    D.boundaryCoeffs()[patchi], K.boundaryCoeffs()[patchi],
                    rho
                ),
                1e-14
            );
        }
    }
}


TEST(couplingMatrix, zeroCouplingCorrectionVectorsAndFluxCorrection)
{
    const representationEntry r = correctedRepresentations()[0];
    conformationCase cc("couplingZero", 4, 3, 1, vector(1, 0.6, 0.1), gradU);
    correctedRepresentation& cr = build(cc, r);
    fvMesh& mesh = cc.mesh();

    // Before the first makeGammaSTH the coupling tensor is zero: so is the
    // matrix.  The correction vectors are built at the first call only.
    tmp<fvVectorMatrix> tM;
    const std::string first =
        captured([&]() { tM = cr.fvmDivTauCorrection(*cc.U); });
    EXPECT_NE(first.find("Updating correction vectors\n"), std::string::npos)
        << first;
    const fvVectorMatrix& M = tM();
    EXPECT_EQ(maxMag(M.upper()), 0);
    EXPECT_EQ(maxMag(M.diag()), 0);
    EXPECT_EQ(maxMag(M.source()), 0);
    forAll(mesh.boundary(), patchi)
    {
        EXPECT_EQ(maxMag(M.internalCoeffs()[patchi]), 0);
        EXPECT_EQ(maxMag(M.boundaryCoeffs()[patchi]), 0);
    }
    EXPECT_FALSE(tM.ref().faceFluxCorrectionPtr())
        << "U is not flux-required";

    const tmp<volScalarField> rA(linearRA(mesh));
    captured([&]() { cr.makeGammaSTH(rA()); });
    mesh.setFluxRequired(cc.U->name());
    std::string later;
    for (const bool kinematic : {true, false})
    {
        later += captured
        (
            [&]()
            {
                tM = kinematic
                    ? cr.fvmDivTauCorrection(*cc.U)
                    : cr.fvmDivTauCorrectionRho(*cc.U);
            }
        );
        EXPECT_TRUE(tM.ref().faceFluxCorrectionPtr())
            << "U is flux-required";
    }
    EXPECT_EQ(later.find("Updating correction vectors"), std::string::npos)
        << later;
}


// ************************************************************************* //
