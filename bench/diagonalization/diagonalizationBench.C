/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    diagonalizationBench

Description
    Time spent in eigen-decomposition per cell, on the mesh of the case:
      - eigenSolver alone over the cell tensors;
      - OpenFOAM's own eigenValues + eigenVectors of a symmTensor, the peer;
      - symmDiagQL over the whole field (cells and boundary faces), plain
        and positive-definite, with the held fields reused;
      - a whole logarithm transform: decomposition plus Q diag(ln) Q^T.
    The tensors are random SPD ones with eigenvalues 1e-4 to 1e6.  Each
    figure is the best of five runs.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "eigenSolver.H"
#include "symmDiagQL.H"
#include "GCR.H"
#include "tensorSamples.H"

#include <chrono>
#include <functional>

using namespace Foam;

namespace
{

//- Best of five runs of f, in nanoseconds per item
double nsPerItem(const label n, const std::function<void()>& f)
{
    double best = GREAT;
    for (int run = 0; run < 5; ++run)
    {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min
        (
            best,
            std::chrono::duration<double, std::nano>(t1 - t0).count()/n
        );
    }
    return best;
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    unitTest::tensorSamples samples;

    volSymmTensorField C
    (
        IOobject("C", runTime.timeName(), mesh),
        mesh,
        dimensionedSymmTensor(dimless, Zero),
        "calculated"
    );
    unitTest::fillField(C, [&]{ return samples.spd(-4, 6); });

    const symmTensorField& Ci = C.primitiveField();
    const label nCells = Ci.size();
    Info<< nl << "Cells: " << nCells << nl << endl;

    // Checksums keep the work from being optimised away
    scalar sum = 0;

    const double tSolver = nsPerItem(nCells, [&]
    {
        forAll(Ci, i)
        {
            const eigenSolver eig(Ci[i]);
            sum += eig.eigenValues().x() + eig.eigenVectors().xx();
        }
    });

    // The peer warns on every tensor it finds "complex": silence it while
    // timing, then count its failures (eigenvectors are its rows)
    const int infoLevel = messageStream::level;
    messageStream::level = 0;
    const double tPeer = nsPerItem(nCells, [&]
    {
        forAll(Ci, i)
        {
            const vector l(eigenValues(Ci[i]));
            const tensor Q(eigenVectors(Ci[i], l));
            sum += l.x() + Q.xx();
        }
    });
    label nPeerFailed = 0;
    forAll(Ci, i)
    {
        const vector l(eigenValues(Ci[i]));
        const tensor Q(eigenVectors(Ci[i], l).T());
        if
        (
            !(unitTest::maxAbs(unitTest::compose(Q, l) - tensor(Ci[i]))
            <= 1e-12*unitTest::maxAbs(Ci[i]))
        )
        {
            ++nPeerFailed;
        }
    }
    messageStream::level = infoLevel;

    symmDiagQL method("symmDiagQL", dictionary());

    const double tField = nsPerItem(nCells, [&]{ method.diag(C, false); });
    const double tFieldSPD = nsPerItem(nCells, [&]{ method.diag(C, true); });

    const double tLog = nsPerItem(nCells, [&]
    {
        const volTensorField Q(method.sPDeigenVectorsT(C, true));
        const volSymmTensorField L(method.sPDeigenValuesST(C, false));
        tmp<volSymmTensorField> tA = GCR::glog(Q, L);
        sum += tA().primitiveField()[0].xx();
    });
    method.clearEigenPointers();

    Info<< "Eigen-decomposition, ns per cell (best of 5):" << nl
        << "    eigenSolver (Jacobi)                       " << tSolver << nl
        << "    OpenFOAM eigenValues + eigenVectors (peer) " << tPeer << nl
        << "    ratio eigenSolver/peer                     "
        << tSolver/tPeer << nl
        << "    peer off by more than 1e-12 |A| in " << nPeerFailed
        << " of " << nCells << " cells" << nl
        << "    symmDiagQL field, plain                    " << tField << nl
        << "    symmDiagQL field, positive definite        " << tFieldSPD
        << nl
        << "    log transform (decomposition + copies + Q ln Q^T) "
        << tLog << nl
        << "(checksum " << sum << ")" << nl << endl;

    return 0;
}


// ************************************************************************* //
