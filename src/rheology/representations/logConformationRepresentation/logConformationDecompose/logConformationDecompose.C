/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "logConformationDecompose.H"
#include "conformationDecomposition.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

void Foam::logConformationDecompose
(
    UList<symmTensor>& S,
    const UList<tensor>& M,
    const UList<symmTensor>& Lambda,
    const UList<tensor>& Q,
    const UList<vector>& g
)
{
    using namespace conformationDecomposition;

    forAll(S, i)
    {
        const tensor& Mi = M[i];
        const vector& gi = g[i];
        scalar l[3];
        eigenValues(Lambda[i], l);

        const auto diag = [&gi, &l](const int j, const scalar Mjj)
        {
            return
                gi.x()/max(l[j], 1e-300) + gi.y() + gi.z()*l[j] + 2*Mjj;
        };
        const auto dd = [&l](const int a, const int b)
        {
            return logDividedDifference(l[a], l[b]);
        };

        scalar X01, X02, X12;
        offDiagonal(Mi, l, dd, X01, X02, X12);
        S[i] = rotateBack
        (
            Q[i],
            diag(0, Mi.xx()), X01, X02,
            diag(1, Mi.yy()), X12,
            diag(2, Mi.zz())
        );
    }
}


// ************************************************************************* //
