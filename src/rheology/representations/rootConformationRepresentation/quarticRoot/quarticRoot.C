/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "quarticRoot.H"
#include "GCR.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace rootTypes
{
    defineTypeNameAndDebug(quarticRoot, 0);
    addToRunTimeSelectionTable(rootType, quarticRoot, dictionary);
}
}

const Foam::scalar Foam::rootTypes::quarticRoot::k_ = 4.0;
const Foam::scalar Foam::rootTypes::quarticRoot::rk_ = 0.25;


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::rootTypes::quarticRoot::logBackTransformation() const
{
    Info<< (diagonalization_
        ? "Selecting generic back transformation (diagonalization true)"
        : "Selecting fast back transformation (no diagonalization)")
        << nl << endl;
}


bool Foam::rootTypes::quarticRoot::storesC() const
{
    return stab_.pattern() != genericRepresentation::standard;
}


Foam::tmp<Foam::volSymmTensorField>
Foam::rootTypes::quarticRoot::conformation
(
    const volSymmTensorField& A,
    const bool release,
    const bool fresh
) const
{
    if (diagonalization_)
    {
        if (storesC())
        {
            stab_.transformBackCQtrtN(A, release, fresh);
            return stab_.C();
        }
        return stab_.transformBackQtrtN(A, release, fresh);
    }

    tmp<volSymmTensorField> tC(stab_.quarticrtTransformBackP1(A));
    if (storesC())
    {
        volSymmTensorField& C = stab_.CRef();
        C = tC;
        C.correctBoundaryConditions();
        return C;
    }
    return tC;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::rootTypes::quarticRoot::quarticRoot
(
    const dictionary& dict,
    const rootConformationRepresentation& stab
)
:
    rootType(dict, stab),
    diagonalization_(dict.get<bool>("diagonalization"))
{
    logBackTransformation();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volSymmTensorField>
Foam::rootTypes::quarticRoot::transformStressToA
(
    const volSymmTensorField& tau,
    const bool& release,
    const bool& fresh
) const
{
    return
        storesC()
      ? stab_.transformCQtrtN(tau, release, fresh)
      : stab_.transformSQtrtN(tau, release, fresh);
}


Foam::tmp<Foam::volSymmTensorField>
Foam::rootTypes::quarticRoot::transformAToStress
(
    const volSymmTensorField& A,
    const bool& release,
    const bool& fresh
) const
{
    // The stored field is refreshed first: a law may read C in h()
    const tmp<volSymmTensorField> tC(conformation(A, release, fresh));
    return GCR::conformationToStressTransform
    (
        stab_.viscoelasticLaw().h(), tC()
    );
}


Foam::tmp<Foam::volSymmTensorField>
Foam::rootTypes::quarticRoot::transformAToConformationT
(
    const volSymmTensorField& A,
    const bool& release,
    const bool& fresh
) const
{
    if (diagonalization_)
    {
        return stab_.transformBackQtrtN(A, release, fresh);
    }
    return stab_.quarticrtTransformBackP1(A);
}


Foam::tmp<Foam::volSymmTensorField> Foam::rootTypes::quarticRoot::decompose
(
    const volTensorField& L,
    const bool& release
) const
{
    return stab_.rootKDecompose(L, k_, release);
}


bool Foam::rootTypes::quarticRoot::makeCPtr
(
    const volSymmTensorField& A,
    const bool& release,
    const bool& fresh
) const
{
    return stab_.makeCPtrQtrtN(A, release, fresh, stab_.pattern());
}


Foam::tmp<Foam::volSymmTensorField>
Foam::rootTypes::quarticRoot::decomposeSI
(
    const volTensorField& L,
    volScalarField& gSI,
    const bool& release
) const
{
    return stab_.rootKDecomposeSIN(L, gSI, k_, release);
}


Foam::tmp<Foam::volScalarField> Foam::rootTypes::quarticRoot::decomposeGSI
(
    const volTensorField& L,
    const bool& release
) const
{
    return stab_.rootKDecomposeGSI(L, k_, release);
}


bool Foam::rootTypes::quarticRoot::read(const dictionary& dict)
{
    rootType::read(dict);
    diagonalization_ = dict.get<bool>("diagonalization");
    return true;
}


// ************************************************************************* //
