/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "eigenSolver.H"

#include <cmath>

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

//- Multiply every entry by 2^-e: exact, short of subnormal results
inline void scaleEntries(double a[3][3], const int e)
{
    // One factor is a normal double unless |e| is extreme
    if (e > -1000 && e < 1000)
    {
        const double f = std::ldexp(1.0, -e);
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j < 3; ++j)
            {
                a[i][j] *= f;
            }
        }
    }
    else
    {
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j < 3; ++j)
            {
                a[i][j] = std::ldexp(a[i][j], -e);
            }
        }
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::eigenSolver::solve(const symmTensor& A)
{
    double a[3][3] =
    {
        {A.xx(), A.xy(), A.xz()},
        {A.xy(), A.yy(), A.yz()},
        {A.xz(), A.yz(), A.zz()}
    };
    double v[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    // Scale by a power of two (exact) so that the largest entry lies in
    // [0.5, 2): the iteration then stays clear of overflow and of subnormal
    // numbers whatever the magnitude of A
    double amax = 0;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            amax = std::fmax(amax, std::fabs(a[i][j]));
        }
    }
    int e = 0;
    if (amax > 0 && std::isfinite(amax))
    {
        std::frexp(amax, &e);
        if (e != 1)
        {
            scaleEntries(a, e);
        }
    }

    // The three off-diagonal pairs (p, q) and the remaining index r
    static const int pqr[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};

    for (int sweep = 0; sweep < maxSweeps; ++sweep)
    {
        if (a[0][1] == 0 && a[0][2] == 0 && a[1][2] == 0)
        {
            break;
        }

        for (const auto& idx : pqr)
        {
            const int p = idx[0], q = idx[1], r = idx[2];
            const double apq = a[p][q];

            // Drop an entry too small to change either diagonal entry it
            // couples, or negligible against the scaled norm (~1): the
            // error it leaves is far below round-off of A
            const double g = 100*std::fabs(apq);
            if
            (
                std::fabs(apq) < 1e-150
             || (
                    std::fabs(a[p][p]) + g == std::fabs(a[p][p])
                 && std::fabs(a[q][q]) + g == std::fabs(a[q][q])
                )
            )
            {
                a[p][q] = a[q][p] = 0;
                continue;
            }

            // Rotation by phi that zeroes a[p][q]: with d = a_qq - a_pp and
            // rho = sqrt(d^2 + 4 a_pq^2),
            //     t = tan(phi) = sign(d) 2 a_pq/(|d| + rho)   (|t| <= 1)
            //     c = cos(phi) = sqrt((|d| + rho)/(2 rho))
            // free of cancellation, and of overflow and underflow as
            // 1e-150 <= |a_pq| and |a| <= ~3
            const double d = a[q][q] - a[p][p];
            const double ad = std::fabs(d);
            const double rho = std::sqrt(d*d + 4*apq*apq);
            const double t = (d < 0 ? -2 : 2)*apq/(ad + rho);
            const double c = std::sqrt((ad + rho)/(2*rho));
            const double s = t*c;

            a[p][p] -= t*apq;
            a[q][q] += t*apq;
            a[p][q] = a[q][p] = 0;

            const double arp = a[r][p];
            const double arq = a[r][q];
            a[r][p] = a[p][r] = c*arp - s*arq;
            a[r][q] = a[q][r] = s*arp + c*arq;

            for (int k = 0; k < 3; ++k)
            {
                const double vkp = v[k][p];
                const double vkq = v[k][q];
                v[k][p] = c*vkp - s*vkq;
                v[k][q] = s*vkp + c*vkq;
            }
        }
    }

    if (e != 1)
    {
        scaleEntries(a, -e);
    }
    eigenValues_ = vector(a[0][0], a[1][1], a[2][2]);
    eigenVectors_ = tensor
    (
        v[0][0], v[0][1], v[0][2],
        v[1][0], v[1][1], v[1][2],
        v[2][0], v[2][1], v[2][2]
    );
}


// ************************************************************************* //
