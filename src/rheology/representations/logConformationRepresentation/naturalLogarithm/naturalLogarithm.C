/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "naturalLogarithm.H"
#include "GCR.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace logTypes
{
    defineTypeNameAndDebug(naturalLogarithm, 0);
    addToRunTimeSelectionTable(logType, naturalLogarithm, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::logTypes::naturalLogarithm::naturalLogarithm
(
    const dictionary& dict,
    const logConformationRepresentation& stab
)
:
    logType(dict, stab)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volSymmTensorField>
Foam::logTypes::naturalLogarithm::transformStressToA
(
    const volSymmTensorField& tau,
    const bool& release,
    const bool& fresh
) const
{
    return
        stab_.pattern() == genericRepresentation::standard
      ? stab_.transformSLog(tau, release, fresh)
      : stab_.transformCLog(tau, release, fresh);
}


Foam::tmp<Foam::volSymmTensorField>
Foam::logTypes::naturalLogarithm::transformAToStress
(
    const volSymmTensorField& A,
    const bool& release,
    const bool& fresh
) const
{
    if (stab_.pattern() == genericRepresentation::standard)
    {
        const tmp<volSymmTensorField> tC
        (
            stab_.transformBackLog(A, release, fresh)
        );
        return GCR::conformationToStressTransform
        (
            stab_.viscoelasticLaw().h(), tC()
        );
    }

    // The stored field is refreshed first: a law may read C in h()
    stab_.transformBackCLog(A, release, fresh);
    return GCR::conformationToStressTransform
    (
        stab_.viscoelasticLaw().h(), stab_.C()
    );
}


Foam::tmp<Foam::volSymmTensorField>
Foam::logTypes::naturalLogarithm::transformAToConformationT
(
    const volSymmTensorField& A,
    const bool& release,
    const bool& fresh
) const
{
    return stab_.transformBackLog(A, release, fresh);
}


Foam::tmp<Foam::volSymmTensorField> Foam::logTypes::naturalLogarithm::decompose
(
    const volTensorField& L,
    const bool& release
) const
{
    return stab_.naturalLogarithmDecompose(L, release);
}


bool Foam::logTypes::naturalLogarithm::makeCPtr
(
    const volSymmTensorField& A,
    const bool& release,
    const bool& fresh
) const
{
    return stab_.makeCPtrLog(A, release, fresh, stab_.pattern());
}


bool Foam::logTypes::naturalLogarithm::read(const dictionary& dict)
{
    return logType::read(dict);
}


// ************************************************************************* //
