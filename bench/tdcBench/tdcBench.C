/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    tdcBench

Description
    Benchmark (run by hand through ./run): time of the face interpolation
    and of the implicit convection-term assembly of a symmTensor field with
    "vanLeerTDC", against OpenFOAM's scalar "vanLeer" applied to the six
    components one by one (component extraction included).  Prints the
    best (least process CPU time) of -repeat runs of each, taken in
    alternation so that both see the same machine load, and their ratio.  The case's libs entry
    loads the rheology library.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include <ctime>

using namespace Foam;

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace
{

scalar cpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + 1e-9*t.tv_nsec;
}


//- Least CPU time of repeat runs of f and of g, run in alternation
template<class F, class G>
Pair<scalar> bestTimes(const label repeat, F f, G g)
{
    Pair<scalar> best(GREAT, GREAT);
    for (label i = 0; i < repeat; ++i)
    {
        scalar t0 = cpuSeconds();
        f();
        best.first() = min(best.first(), cpuSeconds() - t0);
        t0 = cpuSeconds();
        g();
        best.second() = min(best.second(), cpuSeconds() - t0);
    }
    return best;
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    argList::addOption("repeat", "n", "timed runs of each (default 5)");

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const label repeat = args.getOrDefault<label>("repeat", 5);
    const scalar twoPi = constant::mathematical::twoPi;
    const volVectorField& C = mesh.C();

    volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh),
        mesh,
        dimensionedVector("zero", dimVelocity, Zero),
        "zeroGradient"
    );
    volSymmTensorField S
    (
        IOobject("S", runTime.timeName(), mesh),
        mesh,
        dimensionedSymmTensor("zero", dimless, Zero),
        "zeroGradient"
    );
    forAll(U, celli)
    {
        const vector& p = C[celli];
        U[celli] = vector
        (
            Foam::sin(twoPi*p.y()) + 0.3,
            Foam::cos(twoPi*p.z()) - 0.2,
            Foam::sin(twoPi*p.x())
        );
        for (direction d = 0; d < symmTensor::nComponents; ++d)
        {
            S[celli].component(d) =
                Foam::sin(twoPi*((1 + d)*p.x() + p.y() - 0.5*d*p.z()))
              + (Foam::sin(6*twoPi*p.x()) > 0 ? 0.5 : 0);
        }
    }
    U.correctBoundaryConditions();
    S.correctBoundaryConditions();
    const surfaceScalarField phi("phi", fvc::flux(U));

    // Implicit convection of each component in turn, as a scalar field
    // with the same (zero-gradient) walls
    auto scalarDivs = [&](const word& divName)
    {
        for (direction d = 0; d < symmTensor::nComponents; ++d)
        {
            volScalarField c
            (
                IOobject("c", runTime.timeName(), mesh),
                mesh,
                dimless,
                "zeroGradient"
            );
            c.primitiveFieldRef() = S.primitiveField().component(d);
            c.correctBoundaryConditions();
            fvm::div(phi, c, divName);
        }
    };

    // Floor: OpenFOAM's own implicit upwind term on the whole tensor
    // against six scalar ones (no limiter, no correction)
    const Pair<scalar> tUpwind = bestTimes
    (
        repeat,
        [&]()
        {
            fvm::div(phi, S, "div(phi,Supwind)");
        },
        [&]()
        {
            scalarDivs("div(phi,cupwind)");
        }
    );

    IStringStream tdcIs("vanLeerTDC");
    const tmp<surfaceInterpolationScheme<symmTensor>> tdc
    (
        surfaceInterpolationScheme<symmTensor>::New(mesh, phi, tdcIs)
    );
    IStringStream scalarIs("vanLeer");
    const tmp<surfaceInterpolationScheme<scalar>> vanLeer
    (
        surfaceInterpolationScheme<scalar>::New(mesh, phi, scalarIs)
    );

    const Pair<scalar> tInterp = bestTimes
    (
        repeat,
        [&]()
        {
            tdc().interpolate(S);
        },
        [&]()
        {
            for (direction d = 0; d < symmTensor::nComponents; ++d)
            {
                vanLeer().interpolate(S.component(d)());
            }
        }
    );

    const Pair<scalar> tDiv = bestTimes
    (
        repeat,
        [&]()
        {
            fvm::div(phi, S, "div(phi,S)");
        },
        [&]()
        {
            scalarDivs("div(phi,c)");
        }
    );

    Info<< nl << "Cells " << returnReduce(mesh.nCells(), sumOp<label>())
        << ", least CPU time of " << repeat << " runs (s)" << nl
        << "interpolate: vanLeerTDC " << tInterp.first()
        << ", 6 x scalar vanLeer " << tInterp.second()
        << ", ratio " << tInterp.first()/tInterp.second() << nl
        << "fvm::div:    vanLeerTDC " << tDiv.first()
        << ", 6 x scalar vanLeer " << tDiv.second()
        << ", ratio " << tDiv.first()/tDiv.second() << nl
        << "fvm::div, both upwind (OpenFOAM's floor): symmTensor "
        << tUpwind.first() << ", 6 x scalar " << tUpwind.second()
        << ", ratio " << tUpwind.first()/tUpwind.second() << nl << endl;

    return 0;
}


// ************************************************************************* //
