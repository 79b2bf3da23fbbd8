/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Reproducible symmetric tensors for the eigen-decomposition and
    transform tests: random rotations, tensors with given eigenvalues,
    random SPD and indefinite tensors, and small helpers to compare them.

\*---------------------------------------------------------------------------*/

#ifndef velmoraTensorSamples_H
#define velmoraTensorSamples_H

#include "tensor.H"
#include "symmTensor.H"
#include "volFields.H"

#include "foamPrinters.H"
#include "OStringStream.H"

#include <cfenv>
#include <cmath>
#include <ostream>
#include <random>

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

namespace unitTest
{

//- Largest component magnitude
inline scalar maxAbs(const vector& t)
{
    return cmptMax(cmptMag(t));
}

inline scalar maxAbs(const tensor& t)
{
    return cmptMax(cmptMag(t));
}

inline scalar maxAbs(const symmTensor& t)
{
    return cmptMax(cmptMag(t));
}

//- Q & diag(l) & Q.T() as a full tensor, by OpenFOAM's own products
inline tensor compose(const tensor& Q, const vector& l)
{
    const tensor D(l.x(), 0, 0, 0, l.y(), 0, 0, 0, l.z());
    return (Q & D) & Q.T();
}

//- The diagonal of a symmetric tensor
inline vector diagonal(const symmTensor& t)
{
    return vector(t.xx(), t.yy(), t.zz());
}


//- Trap division by zero, invalid operations and overflow, as OpenFOAM
//  programs do (FOAM_SIGFPE), for the lifetime of the object
class floatingPointTraps
{
    const int old_;

public:

    floatingPointTraps()
    :
        old_(fegetexcept())
    {
        feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    }

    ~floatingPointTraps()
    {
        fedisableexcept(FE_ALL_EXCEPT);
        feenableexcept(old_);
    }
};


class tensorSamples
{
    std::mt19937_64 gen_;

public:

    explicit tensorSamples(const unsigned seed = 20240611)
    :
        gen_(seed)
    {}

    scalar uniform(const scalar a, const scalar b)
    {
        return std::uniform_real_distribution<double>(a, b)(gen_);
    }

    //- A random proper rotation (from a random unit quaternion)
    tensor rotation()
    {
        scalar w, x, y, z, n;
        do
        {
            w = uniform(-1, 1);
            x = uniform(-1, 1);
            y = uniform(-1, 1);
            z = uniform(-1, 1);
            n = std::sqrt(w*w + x*x + y*y + z*z);
        } while (n < 0.1 || n > 1);
        w /= n; x /= n; y /= n; z /= n;
        return tensor
        (
            1 - 2*(y*y + z*z), 2*(x*y - w*z), 2*(x*z + w*y),
            2*(x*y + w*z), 1 - 2*(x*x + z*z), 2*(y*z - w*x),
            2*(x*z - w*y), 2*(y*z + w*x), 1 - 2*(x*x + y*y)
        );
    }

    //- R & diag(l) & R.T() for a random rotation R
    symmTensor withEigenValues(const vector& l)
    {
        return symm(compose(rotation(), l));
    }

    //- Random SPD tensor with eigenvalues 10^U(e0, e1)
    symmTensor spd(const scalar e0, const scalar e1)
    {
        return withEigenValues
        (
            vector
            (
                std::pow(10.0, uniform(e0, e1)),
                std::pow(10.0, uniform(e0, e1)),
                std::pow(10.0, uniform(e0, e1))
            )
        );
    }

    //- Random symmetric tensor with entries in [-1, 1]
    symmTensor symmetric()
    {
        return symmTensor
        (
            uniform(-1, 1), uniform(-1, 1), uniform(-1, 1),
            uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)
        );
    }
};


//- New registered field, not read or written, with calculated patches
template<class Type>
tmp<GeometricField<Type, fvPatchField, volMesh>> newVolField
(
    const fvMesh& mesh,
    const word& name,
    const dimensionSet& dims
)
{
    return tmp<GeometricField<Type, fvPatchField, volMesh>>
    (
        new GeometricField<Type, fvPatchField, volMesh>
        (
            IOobject
            (
                name,
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensioned<Type>(dims, Zero),
            "calculated"
        )
    );
}


//- Set every cell and every boundary face of a field from a generator
template<class Type, class Generator>
void fillField
(
    GeometricField<Type, fvPatchField, volMesh>& f,
    Generator next
)
{
    forAll(f.primitiveField(), i)
    {
        f.primitiveFieldRef()[i] = next();
    }
    auto& bf = f.boundaryFieldRef();
    forAll(bf, patchi)
    {
        forAll(bf[patchi], facei)
        {
            bf[patchi][facei] = next();
        }
    }
}

//- Apply a check to every cell and boundary face value pair of two fields
template<class Type1, class Type2, class Check>
void forAllValues
(
    const GeometricField<Type1, fvPatchField, volMesh>& f1,
    const GeometricField<Type2, fvPatchField, volMesh>& f2,
    Check check
)
{
    forAll(f1.primitiveField(), i)
    {
        check(f1.primitiveField()[i], f2.primitiveField()[i]);
    }
    forAll(f1.boundaryField(), patchi)
    {
        forAll(f1.boundaryField()[patchi], facei)
        {
            check
            (
                f1.boundaryField()[patchi][facei],
                f2.boundaryField()[patchi][facei]
            );
        }
    }
}

} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
