/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "conformationEquation.H"
#include "fvm.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Function, class AddSource>
Foam::tmp<Foam::volScalarField> Foam::conformationEquation::advanceWith
(
    const Function& function,
    volSymmTensorField& A,
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volScalarField* alphaCPtr,
    const bool lastIter,
    const AddSource& addSource
)
{
    // A from the stress; its decomposition stays held for the source
    A = function.transformStressToA(tau, false, true);
    A.correctBoundaryConditions();

    fvSymmTensorMatrix AEqn
    (
        fvm::ddt(A)
      + fvm::div(phi, A, "div(phi,tau)")
    );
    addSource(AEqn);

    genericRepresentation::relaxEquation(AEqn, lastIter);

    tmp<volScalarField> trA(1.0/AEqn.A());
    trA.ref().rename("rAA_(" + A.name() + ')');

    AEqn.solve();

    tau = function.transformAToStress(A, true, true);
    if (alphaCPtr)
    {
        scaleDiluteStress(tau, *alphaCPtr);
    }
    tau.correctBoundaryConditions();

    return trA;
}


template<class Function>
Foam::tmp<Foam::volScalarField> Foam::conformationEquation::advance
(
    const Function& function,
    volSymmTensorField& A,
    volSymmTensorField& tau,
    const surfaceScalarField& phi,
    const volTensorField& L,
    const volScalarField* alphaCPtr,
    const bool lastIter
)
{
    return advanceWith
    (
        function, A, tau, phi, alphaCPtr, lastIter,
        [&](fvSymmTensorMatrix& AEqn)
        {
            // Explicit source, weighted by the phase fraction, into the
            // matrix source cell by cell (as "-=" of the field would)
            const tmp<volSymmTensorField> tS(function.decompose(L, true));
            checkMethod
            (
                AEqn,
                dimensioned<symmTensor>
                (
                    "S",
                    (alphaCPtr ? alphaCPtr->dimensions() : dimless)
                   *tS().dimensions(),
                    Zero
                ),
                "-="
            );
            const symmTensorField& S = tS().primitiveField();
            const scalarField& V = A.mesh().V();
            symmTensorField& source = AEqn.source();
            if (alphaCPtr)
            {
                const scalarField& alphaC = alphaCPtr->primitiveField();
                forAll(source, celli)
                {
                    source[celli] += V[celli]*(alphaC[celli]*S[celli]);
                }
            }
            else
            {
                forAll(source, celli)
                {
                    source[celli] += V[celli]*S[celli];
                }
            }
        }
    );
}


// ************************************************************************* //
