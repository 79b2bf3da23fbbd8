/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "symmDiagQL.H"
#include "eigenSolver.H"
#include "coefficientFields.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(symmDiagQL, 0);
    addToRunTimeSelectionTable(diagonalize, symmDiagQL, dictionary);
}

const Foam::scalar Foam::symmDiagQL::small_ = 1e-60;


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
void Foam::symmDiagQL::makeHeld
(
    autoPtr<GeometricField<Type, fvPatchField, volMesh>>& ptr,
    const word& prefix,
    const volSymmTensorField& A,
    const bool renew
)
{
    // A held field is reused as it is, a cleared one renamed after A and
    // registered again; one of another mesh (sizes may
    // differ) is replaced.  Eigenvalues on a diagonal and eigenvector
    // matrices are no geometric tensors: no symmetry patch may reflect them
    const word name(prefix + "(" + A.name() + ")");
    if (ptr.valid() && &ptr->mesh() == &A.mesh())
    {
        if (renew)
        {
            ptr->rename(name);
            ptr->checkIn();
        }
        return;
    }

    ptr.reset
    (
        new GeometricField<Type, fvPatchField, volMesh>
        (
            IOobject
            (
                name,
                A.time().timeName(),
                A.mesh(),
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            A.mesh(),
            dimensioned<Type>(dimless, Zero),
            coefficientFields::patchFieldTypes(A.mesh()),
            coefficientFields::actualPatchTypes(A.mesh())
        )
    );
}


Foam::label Foam::symmDiagQL::decompose
(
    const UList<symmTensor>& A,
    UList<symmTensor>& lambdas,
    UList<tensor>& Q,
    const bool floor,
    const char* where
)
{
    label nLost = 0;

    forAll(A, i)
    {
        const eigenSolver eig(A[i]);
        vector l(eig.eigenValues());
        Q[i] = eig.eigenVectors();

        if (floor)
        {
            if (l.x() < 0 || l.y() < 0 || l.z() < 0)
            {
                ++nLost;
                if (debug > 1)
                {
                    warnLost("in " + string(where) + Foam::name(i));
                }
            }
            for (direction d = 0; d < vector::nComponents; ++d)
            {
                if (l[d] < small_)
                {
                    l[d] = small_;
                }
            }
        }

        lambdas[i] = symmTensor(l.x(), 0, 0, l.y(), 0, l.z());
    }

    return nLost;
}


void Foam::symmDiagQL::warnLost(const string& ending)
{
    WarningIn("void Foam::symmDiagQL::diag(")
        << "const Foam::GeometricField<symmTensor, "
        << "fvPatchField, volMesh>& A, const bool& warning) " << nl
        << "Symmetric positive definitness property has been lost "
        << ending.c_str() << endl;
}


void Foam::symmDiagQL::request
(
    const volSymmTensorField& A,
    const bool solve,
    const bool floor,
    const char* function,
    const char* signatureEnd,
    const char* missing
) const
{
    if (!solve && held_)
    {
        return;
    }

    if (!solve)
    {
        WarningIn(function)
            << "const Foam::GeometricField<"
            << "Foam::symmTensor, Foam::fvPatchField, Foam::volMesh"
            << signatureEnd << nl
            << missing << nl
            << "Starting diagonalization... " << endl;
    }

    diag(A, floor);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::symmDiagQL::symmDiagQL(const word& name, const dictionary& dict)
:
    diagonalize(name, dict),
    eigenValuesSTPtr_(nullptr),
    eigenVectorsTPtr_(nullptr),
    held_(false)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::volSymmTensorField& Foam::symmDiagQL::eigenValuesSTRef
(
    const volSymmTensorField& A,
    const bool solve,
    const bool positiveDefinite
) const
{
    request
    (
        A, solve, positiveDefinite,
        positiveDefinite
      ? "Foam::symmDiagQL::sPDeigenValuesST("
      : "Foam::symmDiagQL::eigenValuesST(",
        "& A, const bool& solve) ",
        "No *eigenValuesSTPtr_ found "
    );
    return *eigenValuesSTPtr_;
}


const Foam::volSymmTensorField& Foam::symmDiagQL::eigenValuesSTRef() const
{
    if (!held_)
    {
        FatalErrorIn("Foam::symmDiagQL::eigenValuesST()")
            << " no eigenValuesSTPtr_ found "
            << abort(FatalError);
    }
    return *eigenValuesSTPtr_;
}


const Foam::volTensorField& Foam::symmDiagQL::eigenVectorsTRef
(
    const volSymmTensorField& A,
    const bool solve,
    const bool positiveDefinite
) const
{
    request
    (
        A, solve, positiveDefinite,
        positiveDefinite
      ? "Foam::symmDiagQL::sPDeigenVectorsT("
      : "Foam::symmDiagQL::eigenVectorsT(",
        positiveDefinite
      ? "& A, const bool& solve9 "
      : "& A, const bool& solve) ",
        "No *eigenVectorsTPtr_ found "
    );
    return *eigenVectorsTPtr_;
}


const Foam::volTensorField& Foam::symmDiagQL::eigenVectorsTRef() const
{
    if (!held_)
    {
        FatalErrorIn("Foam::symmDiagQL::eigenVectorsT()")
            << " no eigenVectorsTPtr_ found "
            << abort(FatalError);
    }
    return *eigenVectorsTPtr_;
}


Foam::volSymmTensorField Foam::symmDiagQL::eigenValuesST
(
    const volSymmTensorField& A,
    const bool& solve
) const
{
    return eigenValuesSTRef(A, solve, false);
}


Foam::volSymmTensorField Foam::symmDiagQL::eigenValuesST() const
{
    return eigenValuesSTRef();
}


Foam::volSymmTensorField Foam::symmDiagQL::sPDeigenValuesST
(
    const volSymmTensorField& A,
    const bool& solve
) const
{
    return eigenValuesSTRef(A, solve, true);
}


Foam::volTensorField Foam::symmDiagQL::eigenVectorsT
(
    const volSymmTensorField& A,
    const bool& solve
) const
{
    return eigenVectorsTRef(A, solve, false);
}


Foam::volTensorField Foam::symmDiagQL::eigenVectorsT() const
{
    return eigenVectorsTRef();
}


Foam::volTensorField Foam::symmDiagQL::sPDeigenVectorsT
(
    const volSymmTensorField& A,
    const bool& solve
) const
{
    return eigenVectorsTRef(A, solve, true);
}


void Foam::symmDiagQL::clearEigenPointers() const
{
    if (debug)
    {
        Info<< "(dbginfo):" << tab << "Deleting diagonalize pointers ... "
            << endl;
    }

    // The storage stays, out of the registry, for the next decomposition
    held_ = false;
    if (eigenValuesSTPtr_.valid())
    {
        eigenValuesSTPtr_->checkOut();
    }
    if (eigenVectorsTPtr_.valid())
    {
        eigenVectorsTPtr_->checkOut();
    }
}


void Foam::symmDiagQL::clearEigenPointers(const volSymmTensorField&) const
{
    clearEigenPointers();
}


void Foam::symmDiagQL::diag
(
    const volSymmTensorField& A,
    const bool& warning
) const
{
    if (debug)
    {
        Info<< "(dbginfo):" << tab << "Starting diagonalization ... " << nl
            << "(dbginfo):" << tab << "Foam::symmDiagQL::diag " << endl;
    }

    makeHeld(eigenValuesSTPtr_, "eigenvaluesST", A, !held_);
    makeHeld(eigenVectorsTPtr_, "eigenVectorsT", A, !held_);
    held_ = true;

    volSymmTensorField& lambdas = *eigenValuesSTPtr_;
    volTensorField& Q = *eigenVectorsTPtr_;

    const label nCells = decompose
    (
        A.primitiveField(),
        lambdas.primitiveFieldRef(),
        Q.primitiveFieldRef(),
        warning,
        "cell "
    );
    if (nCells)
    {
        warnLost("in " + Foam::name(nCells) + " cells");
    }

    const volSymmTensorField::Boundary& Abf = A.boundaryField();
    volSymmTensorField::Boundary& lambdasBf = lambdas.boundaryFieldRef();
    volTensorField::Boundary& QBf = Q.boundaryFieldRef();

    label nFaces = 0;
    forAll(Abf, patchi)
    {
        nFaces += decompose
        (
            Abf[patchi],
            lambdasBf[patchi],
            QBf[patchi],
            warning,
            "boundary face "
        );
    }
    if (nFaces)
    {
        warnLost("in " + Foam::name(nFaces) + " boundary faces");
    }
}


// ************************************************************************* //
