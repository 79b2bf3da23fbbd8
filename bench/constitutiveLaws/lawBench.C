/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    lawBench

Description
    Time of one evaluation of the relaxation-source coefficients g of each
    constitutive law, in ns per cell, on the mesh of the case: with C read
    from a conformation field and with C rebuilt from an eigen-decomposition.
    For scale, the same Oldroyd-B coefficients as an OpenFOAM field
    expression into a new field.  Random SPD conformation tensors with
    eigenvalues 0.2 to 12.  Each figure is the best of five runs.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "viscoelasticModel.H"
#include "Random.H"
#include "IStringStream.H"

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


//- The rheology dictionary of a law
dictionary rheology(const word& type, const string& coeffs)
{
    IStringStream is
    (
        "type " + type + "; rho rho [1 -3 0 0 0 0 0] 1000; " + coeffs
      + " solventViscosity { viscosityModel constantEta;"
        " constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 0.1; } }"
        " polymerProperties { viscosityModel constantEta;"
        " constantEtaCoeffs { eta eta [1 -1 -1 0 0 0 0] 2; }"
        " relaxationModel constantLambda;"
        " constantLambdaCoeffs { lambda lambda [0 0 1 0 0 0 0] 0.5; } }"
        " thermoProperties { thermoModel isoThermal; }"
    );
    return dictionary(is);
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const word time(runTime.timeName());

    volVectorField U
    (
        IOobject("U", time, mesh),
        mesh,
        dimensionedVector(dimVelocity, Zero)
    );
    const surfaceScalarField phi("phi", fvc::flux(U));
    const volSymmTensorField tau
    (
        IOobject("tau", time, mesh),
        mesh,
        dimensionedSymmTensor(dimPressure, Zero),
        "zeroGradient"
    );
    volTensorField Q
    (
        IOobject("Q", time, mesh),
        mesh,
        dimensionedTensor(dimless, Zero)
    );
    volSymmTensorField Lambda
    (
        IOobject("Lambda", time, mesh),
        mesh,
        dimensionedSymmTensor(dimless, Zero)
    );
    volSymmTensorField* CPtr = new volSymmTensorField
    (
        IOobject("C", time, mesh),
        mesh,
        dimensionedSymmTensor(dimless, Zero)
    );

    // Random rotations and eigenvalues on cells and boundary faces
    Random rnd(4321);
    const auto fill = [&](tensor& q, symmTensor& l, symmTensor& c)
    {
        vector e1(rnd.sample01<vector>() - 0.5*vector::one);
        e1 /= mag(e1);
        vector e2(rnd.sample01<vector>() - 0.5*vector::one);
        e2 -= (e2 & e1)*e1;
        e2 /= mag(e2);
        const vector e3(e1 ^ e2);
        const vector ev
        (
            0.2*Foam::pow(60.0, rnd.sample01<scalar>()),
            0.2*Foam::pow(60.0, rnd.sample01<scalar>()),
            0.2*Foam::pow(60.0, rnd.sample01<scalar>())
        );
        q = tensor(e1, e2, e3).T();
        l = symmTensor(ev.x(), 0, 0, ev.y(), 0, ev.z());
        c = ev.x()*sqr(e1) + ev.y()*sqr(e2) + ev.z()*sqr(e3);
    };
    volSymmTensorField& C = *CPtr;
    forAll(C, i)
    {
        fill(Q[i], Lambda[i], C[i]);
    }
    forAll(C.boundaryField(), patchi)
    {
        forAll(C.boundaryField()[patchi], i)
        {
            fill
            (
                Q.boundaryFieldRef()[patchi][i],
                Lambda.boundaryFieldRef()[patchi][i],
                C.boundaryFieldRef()[patchi][i]
            );
        }
    }

    const label nCells = mesh.nCells();
    Info<< nl << "Cells: " << nCells << nl << endl;

    const List<Pair<string>> laws
    {
        {"Oldroyd-B", ""},
        {"FENE-P", "b 50;"},
        {"SLPTT", "epsilon 0.2;"},
        {"SEPTT", "epsilon 0.2;"},
        {"PP-A", "lambdaS 0.2; q 3;"},
        {"PP-B", "lambdaS 0.2; q 3;"},
        {"XPP-A", "lambdaS 0.2; q 3; alpha 0.15;"}
    };

    // Checksum keeps the work from being optimised away
    scalar sum = 0;

    const int infoLevel = messageStream::level;
    Info<< "g evaluation, ns per cell (best of 5)" << nl
        << "    law          C field   eigen-decomposition" << nl;

    for (const Pair<string>& law : laws)
    {
        messageStream::level = 0;
        autoPtr<viscoelasticModel> model = viscoelasticModel::New
        (
            "",
            rheology(law.first(), law.second()),
            U,
            phi,
            tau,
            CPtr
        );
        messageStream::level = infoLevel;

        const double tC = nsPerItem(nCells, [&]
        {
            sum += model->g(Q, Lambda)[0].y();
        });
        model->clearHasC();
        const double tEigen = nsPerItem(nCells, [&]
        {
            sum += model->g(Q, Lambda)[0].y();
        });

        Info<< "    " << law.first().c_str()
            << string(13 - law.first().size(), ' ').c_str()
            << tC << "   " << tEigen << nl;

        if (law.first() == "Oldroyd-B")
        {
            const dimensionedVector e("e", dimless, vector(1, -1, 0));
            const double tExpr = nsPerItem(nCells, [&]
            {
                const volVectorField g(model->rLambda()*e);
                sum += g[0].y();
            });
            Info<< "    (Oldroyd-B as a field expression into a new field: "
                << tExpr << ")" << nl;
        }
    }

    Info<< "(checksum " << sum << ")" << nl << endl;

    delete CPtr;
    return 0;
}


// ************************************************************************* //
