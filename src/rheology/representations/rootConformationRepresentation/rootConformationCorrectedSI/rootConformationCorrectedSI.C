/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rootConformationCorrectedSI.H"
#include "makeConformationRepresentation.H"
#include "fvm.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

makeConformationRepresentation(rootConformationCorrectedSI, baseType)


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::rootConformationCorrectedSI::construct()
{
    const fvMesh& mesh = phi_.mesh();
    I_.reset
    (
        new volSymmTensorField
        (
            IOobject
            (
                "I" + name_,
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensionedSymmTensor("I", dimless, symmTensor::I)
        )
    );
    I_->boundaryFieldRef() = Zero;

    baseType::construct();
}


void Foam::rootConformationCorrectedSI::correctSI
(
    const bool lastIter,
    const volScalarField* alphaCPtr
)
{
    const tmp<volTensorField> tL(createL());

    const tmp<volScalarField> rA
    (
        conformationEquation::advanceWith
        (
            function_(), A_, tau_, phi_, alphaCPtr, lastIter,
            [&](fvSymmTensorMatrix& AEqn)
            {
                volScalarField gSI
                (
                    IOobject
                    (
                        "gSI",
                        A_.time().timeName(),
                        A_.mesh(),
                        IOobject::NO_READ,
                        IOobject::NO_WRITE
                    ),
                    A_.mesh(),
                    dimensionSet(0, 0, -1, 0, 0, 0, 0)
                );

                tmp<volSymmTensorField> tS
                (
                    function_->decomposeSI(tL(), gSI, false)
                );
                if (alphaCPtr)
                {
                    gSI = (*alphaCPtr)*function_->decomposeGSI(tL(), true);
                    tmp<volSymmTensorField> tWeighted((*alphaCPtr)*tS());
                    tS = tWeighted;
                }
                gSI.correctBoundaryConditions();

                AEqn += fvm::SuSp(-gSI, A_);
                AEqn -= tS + gSI*I_();
            }
        )
    );

    if (alphaCPtr)
    {
        makeGammaSTH(rA(), *alphaCPtr);
    }
    else
    {
        makeGammaSTH(rA());
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::rootConformationCorrectedSI::correct(const bool& lastIter)
{
    law().polymerModel::correct();

    if (singlePhase_)
    {
        correctSI(lastIter, nullptr);
    }
    else
    {
        const tmp<volScalarField> alphaC
        (
            conformationEquation::clippedPhaseFraction(alpha_)
        );
        correctSI(lastIter, &alphaC());
    }

    law().correctThermo();
}


// ************************************************************************* //
