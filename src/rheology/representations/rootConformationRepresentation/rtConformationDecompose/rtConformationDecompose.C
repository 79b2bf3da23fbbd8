/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rtConformationDecompose.H"
#include "conformationDecomposition.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{
namespace conformationDecomposition
{

//- Eigenvalues, their powers and the diagonal terms
//  d_i = p (g_x/lambda_i + g_z lambda_i + 2 M_ii) of one value
struct rootTerms
{
    scalar l[3];
    scalar f[3];
    scalar d[3];

    rootTerms
    (
        const tensor& M,
        const symmTensor& Lambda,
        const scalar p,
        const vector& g,
        const bool powers
    )
    {
        eigenValues(Lambda, l);
        const scalar Mii[3] = {M.xx(), M.yy(), M.zz()};
        for (int i = 0; i < 3; ++i)
        {
            f[i] = powers ? std::pow(l[i], p) : 0;
            d[i] = p*(g.x()/l[i] + g.z()*l[i] + 2*Mii[i]);
        }
    }

    //- Q X Q^T with the given diagonal and the divided differences off it
    symmTensor rotated
    (
        const tensor& M,
        const tensor& Q,
        const scalar p,
        const scalar X00,
        const scalar X11,
        const scalar X22
    ) const
    {
        const auto dd = [this, p](const int i, const int j)
        {
            return powerDividedDifference(l[i], l[j], f[i], f[j], p);
        };
        scalar X01, X02, X12;
        offDiagonal(M, l, dd, X01, X02, X12);
        return rotateBack(Q, X00, X01, X02, X11, X12, X22);
    }
};

} // End namespace conformationDecomposition
} // End namespace Foam


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

void Foam::rtConformationDecomposeKrt
(
    UList<symmTensor>& S,
    const UList<tensor>& M,
    const UList<symmTensor>& Lambda,
    const UList<tensor>& Q,
    const scalar& p,
    const UList<vector>& g
)
{
    forAll(S, i)
    {
        const conformationDecomposition::rootTerms t
        (
            M[i], Lambda[i], p, g[i], true
        );
        const scalar pgy = p*g[i].y();
        S[i] = t.rotated
        (
            M[i], Q[i], p,
            t.f[0]*(t.d[0] + pgy),
            t.f[1]*(t.d[1] + pgy),
            t.f[2]*(t.d[2] + pgy)
        );
    }
}


void Foam::rtConformationDecomposeKrtSIN
(
    UList<symmTensor>& S,
    UList<scalar>& gSI,
    const UList<tensor>& M,
    const UList<symmTensor>& Lambda,
    const UList<tensor>& Q,
    const scalar& p,
    const UList<vector>& g
)
{
    forAll(S, i)
    {
        const conformationDecomposition::rootTerms t
        (
            M[i], Lambda[i], p, g[i], true
        );
        const scalar m = (t.d[0] + t.d[1] + t.d[2])/3.0;
        gSI[i] = p*g[i].y() + m;
        S[i] = t.rotated
        (
            M[i], Q[i], p,
            (t.d[0] - m)*t.f[0],
            (t.d[1] - m)*t.f[1],
            (t.d[2] - m)*t.f[2]
        );
    }
}


void Foam::rtConformationDecomposeKrtGSI
(
    UList<scalar>& gSI,
    const UList<tensor>& M,
    const UList<symmTensor>& Lambda,
    const scalar& p,
    const UList<vector>& g
)
{
    forAll(gSI, i)
    {
        const conformationDecomposition::rootTerms t
        (
            M[i], Lambda[i], p, g[i], false
        );
        gSI[i] = (t.d[0] + t.d[1] + t.d[2])/3.0 + p*g[i].y();
    }
}


// ************************************************************************* //
