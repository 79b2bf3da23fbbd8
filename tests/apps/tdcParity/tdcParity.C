/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Application
    tdcParity

Description
    Test program: component i of the face values of every "xTDC" scheme
    (vector, symmTensor, tensor) must equal OpenFOAM's scalar scheme "x"
    applied to component i, on every face of the case's mesh (serial or
    decomposed), and be 0 for a component the mesh does not solve.  Fields
    and flux are analytic functions of the cell and face centres, so a
    decomposed run sees the same data as a serial one.

    Both ways the face values reach OpenFOAM are checked: the scheme's
    interpolate, and upwind weights plus explicit correction (what the
    implicit convection term uses).

    Prints one line per scheme and field type; exits 1 if any difference
    exceeds the tolerance or if a limiter never acts.

    -perturb <a>: instead, move every point not on the boundary by up to
    a times the mean cell size, write the points and stop.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "Random.H"

using namespace Foam;

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace
{

//- Test function number k: smooth waves, some with a jump
scalar profile(const label k, const vector& p)
{
    const scalar twoPi = constant::mathematical::twoPi;
    const vector a(1 + 0.37*k, 0.6 + 0.21*((5*k) % 7), 0.8 - 0.13*((3*k) % 5));
    scalar v = Foam::sin(twoPi*(a & p) + 0.7*k);
    if (k % 3 == 1)
    {
        v += Foam::sin(3*twoPi*(p.x() + 0.5*p.y() + 0.3*p.z())) > 0 ? 0.5 : -0.5;
    }
    return v;
}


template<class Type>
Type profileValue(const label first, const vector& p)
{
    Type v;
    for (direction d = 0; d < pTraits<Type>::nComponents; ++d)
    {
        v.component(d) = profile(first + d, p);
    }
    return v;
}


template<class Type>
tmp<GeometricField<Type, fvPatchField, volMesh>> makeField
(
    const fvMesh& mesh,
    const label first
)
{
    auto tvf = tmp<GeometricField<Type, fvPatchField, volMesh>>::New
    (
        IOobject("F" + word(pTraits<Type>::typeName), mesh.time().timeName(), mesh),
        mesh,
        dimensioned<Type>("zero", dimless, Zero)
    );
    auto& vf = tvf.ref();

    forAll(vf, celli)
    {
        vf[celli] = profileValue<Type>(first, mesh.C()[celli]);
    }
    forAll(vf.boundaryField(), patchi)
    {
        auto& pf = vf.boundaryFieldRef()[patchi];
        if (!pf.coupled())
        {
            const vectorField& Cf = mesh.Cf().boundaryField()[patchi];
            forAll(pf, facei)
            {
                pf[facei] = profileValue<Type>(first, Cf[facei]);
            }
        }
    }
    vf.correctBoundaryConditions();
    return tvf;
}


//- Largest |a - b| over all faces of all processors
scalar maxDiff(const surfaceScalarField& a, const surfaceScalarField& b)
{
    scalar m = max(mag(a.primitiveField() - b.primitiveField())());
    forAll(a.boundaryField(), patchi)
    {
        m = max(m, max(mag(a.boundaryField()[patchi] - b.boundaryField()[patchi])()));
    }
    return returnReduce(m, maxOp<scalar>());
}


//- Largest |a| over all faces of all processors
scalar maxMag(const surfaceScalarField& a)
{
    return maxDiff(a, 0*a);
}


struct result
{
    scalar parity = 0;      // largest |TDC - scalar scheme| of a limited cmpt
    scalar empty = 0;       // largest |TDC| of a component not solved
    scalar effect = 0;      // largest |TDC - upwind| of a limited cmpt
    label nLimited = 0;
};


template<class Type>
result compare
(
    const GeometricField<Type, fvPatchField, volMesh>& vf,
    const surfaceScalarField& phi,
    const word& limiter,
    const string& coeffs
)
{
    const fvMesh& mesh = vf.mesh();

    typedef GeometricField<Type, fvsPatchField, surfaceMesh> surfaceFieldType;

    IStringStream tdcIs(limiter + "TDC " + coeffs);
    const tmp<surfaceInterpolationScheme<Type>> tdc
    (
        surfaceInterpolationScheme<Type>::New(mesh, phi, tdcIs)
    );

    // Face values as fvc::interpolate and explicit div terms see them, and
    // as the implicit convection term sees them: upwind weights in the
    // matrix plus the explicit correction
    const surfaceFieldType direct(tdc().interpolate(vf));
    const surfaceFieldType deferred
    (
        surfaceInterpolationScheme<Type>::interpolate(vf, tdc().weights(vf))
      + tdc().correction(vf)
    );

    const typename pTraits<Type>::labelType valid =
        mesh.template validComponents<Type>();

    result res;
    for (direction d = 0; d < pTraits<Type>::nComponents; ++d)
    {
        const tmp<surfaceScalarField> tdcCmpt = direct.component(d);
        const tmp<surfaceScalarField> defCmpt = deferred.component(d);
        if (valid.component(d) < 0)
        {
            res.empty = max(res.empty, maxMag(tdcCmpt()));
            res.empty = max(res.empty, maxMag(defCmpt()));
            continue;
        }

        const volScalarField c(vf.component(d));
        IStringStream scalarIs(limiter + " " + coeffs);
        const tmp<surfaceScalarField> ref =
            surfaceInterpolationScheme<scalar>::New(mesh, phi, scalarIs)()
           .interpolate(c);
        IStringStream upwindIs("upwind");
        const tmp<surfaceScalarField> up =
            surfaceInterpolationScheme<scalar>::New(mesh, phi, upwindIs)()
           .interpolate(c);

        res.parity = max(res.parity, maxDiff(tdcCmpt(), ref()));
        res.parity = max(res.parity, maxDiff(defCmpt(), ref()));
        res.effect = max(res.effect, maxDiff(tdcCmpt(), up()));
        ++res.nLimited;
    }
    return res;
}

} // End anonymous namespace


int main(int argc, char *argv[])
{
    argList::addOption("perturb", "a", "perturb the interior points, write");
    argList::addOption("tol", "t", "parity tolerance (default 1e-13)");

    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    if (args.found("perturb"))
    {
        const scalar amp = args.get<scalar>("perturb");
        const scalar h = Foam::cbrt(gAverage(mesh.V()));

        boolList onBoundary(mesh.nPoints(), false);
        for (label facei = mesh.nInternalFaces(); facei < mesh.nFaces(); ++facei)
        {
            for (const label pointi : mesh.faces()[facei])
            {
                onBoundary[pointi] = true;
            }
        }

        Random rnd(20240607);
        pointField points(mesh.points());
        forAll(points, pointi)
        {
            const vector r(rnd.sample01<vector>() - 0.5*vector::one);
            if (!onBoundary[pointi])
            {
                points[pointi] += 2*amp*h*r;
            }
        }

        pointIOField
        (
            IOobject
            (
                "points",
                mesh.pointsInstance(),
                polyMesh::meshSubDir,
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            points
        ).write();

        Info<< "Perturbed interior points by up to " << amp << " x " << h
            << nl << "End" << endl;
        return 0;
    }

    const scalar tol = args.getOrDefault<scalar>("tol", 1e-13);

    // Face flux of a swirling velocity, both signs, some faces exactly 0
    volVectorField U
    (
        IOobject("U", runTime.timeName(), mesh),
        mesh,
        dimensionedVector("zero", dimVelocity, Zero)
    );
    const scalar twoPi = constant::mathematical::twoPi;
    forAll(U, celli)
    {
        const vector& p = mesh.C()[celli];
        U[celli] = vector
        (
            Foam::sin(twoPi*p.y()) + 0.3,
            Foam::cos(twoPi*p.x()) - 0.2,
            0.5*Foam::sin(twoPi*(p.x() + p.y()))
        );
    }
    U.correctBoundaryConditions();
    surfaceScalarField phi("phi", fvc::flux(U));
    for (label facei = 0; facei < mesh.nInternalFaces(); facei += 7)
    {
        phi[facei] = 0;
    }

    const auto V = makeField<vector>(mesh, 0);
    const auto S = makeField<symmTensor>(mesh, 3);
    const auto T = makeField<tensor>(mesh, 9);

    const List<Pair<word>> schemes
    ({
        {"Gamma", "0.5"}, {"Gamma", "1"},
        {"limitedLinear", "0.5"}, {"limitedLinear", "1"},
        {"Minmod", ""}, {"MUSCL", ""}, {"OSPRE", ""}, {"SuperBee", ""},
        {"UMIST", ""}, {"vanAlbada", ""}, {"vanLeer", ""}, {"Cubista", ""}
    });

    Info<< "Solution directions " << mesh.solutionD() << nl
        << "scheme, type, limited components, max|TDC - scalar|,"
        << " max|empty component|, max|TDC - upwind|" << nl;

    bool ok = true;
    scalar worst = 0;
    auto report = [&](const Pair<word>& s, const word& type, const result& r)
    {
        Info<< s.first() << "TDC " << s.second() << ' ' << type << ' '
            << r.nLimited << ' ' << r.parity << ' ' << r.empty << ' '
            << r.effect << nl;
        worst = max(worst, r.parity);
        // The limited value must differ from upwind: the limiter acts
        ok = ok && r.parity <= tol && r.empty == 0 && r.effect > 1e-3;
    };

    for (const Pair<word>& s : schemes)
    {
        report(s, "vector", compare(V(), phi, s.first(), s.second()));
        report(s, "symmTensor", compare(S(), phi, s.first(), s.second()));
        report(s, "tensor", compare(T(), phi, s.first(), s.second()));
    }

    Info<< "Largest parity difference " << worst << " (tolerance " << tol
        << ")" << nl << (ok ? "PASS" : "FAIL") << endl;

    return ok ? 0 : 1;
}


// ************************************************************************* //
