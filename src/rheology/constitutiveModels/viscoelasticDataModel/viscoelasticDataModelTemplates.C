/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "viscoelasticDataModel.H"
#include "transform.H"

// * * * * * * * * * * * * * * * Local Classes * * * * * * * * * * * * * * * //

namespace Foam
{
namespace constitutiveDetail
{

//- Kernel adaptor: rebuild C = Q.Lambda.Q^T from an eigenvector tensor and
//  an eigenvalue tensor, then call the kernel with C
template<class Kernel>
class fromEigen
{
    const Kernel& kernel_;

public:

    explicit fromEigen(const Kernel& kernel)
    :
        kernel_(kernel)
    {}

    template<class... Args>
    vector operator()
    (
        const tensor& Q,
        const symmTensor& Lambda,
        const Args&... args
    ) const
    {
        return kernel_(transform(Q, Lambda), args...);
    }
};

} // End namespace constitutiveDetail
} // End namespace Foam


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type, class Kernel, class... Lists>
inline void Foam::viscoelasticDataModel::setList
(
    UList<Type>& result,
    const Kernel& kernel,
    const Lists&... lists
)
{
    const label n = result.size();
    for (label i = 0; i < n; ++i)
    {
        result[i] = kernel(lists[i]...);
    }
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

template<class Type, class Kernel, class... Args>
void Foam::viscoelasticDataModel::setValues
(
    GeometricField<Type, fvPatchField, volMesh>& fld,
    const Kernel& kernel,
    const Args&... args
)
{
    setList(fld.primitiveFieldRef(), kernel, args.primitiveField()...);

    typename GeometricField<Type, fvPatchField, volMesh>::Boundary& bf =
        fld.boundaryFieldRef();

    forAll(bf, patchi)
    {
        if (!bf[patchi].coupled())
        {
            setList(bf[patchi], kernel, args.boundaryField()[patchi]...);
        }
    }

    bf.evaluate();
}


template<class Kernel, class... Args>
void Foam::viscoelasticDataModel::setFromConformation
(
    volVectorField& fld,
    const volTensorField& eigenVectors,
    const volSymmTensorField& eigenValues,
    const Kernel& kernel,
    const Args&... args
) const
{
    if (hasC_)
    {
        setValues(fld, kernel, C(), args...);
    }
    else
    {
        setValues
        (
            fld,
            constitutiveDetail::fromEigen<Kernel>(kernel),
            eigenVectors,
            eigenValues,
            args...
        );
    }
}


// ************************************************************************* //
