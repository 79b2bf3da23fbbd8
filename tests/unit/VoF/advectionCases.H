/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Cases for the advection tests: the phase fraction "alpha.water", U and
    phi on a mesh of a scratch case, a solver entry for the phase fraction
    in fvSolution, and

    - a closed 2-D box with the discrete, exactly divergence-free vortex
      flux of the stream function psi = sin^2(pi x) sin^2(pi y)/pi (face
      flux: the circulation of psi z over the face's edges, zero on the
      walls);
    - structured boxes of hexahedra or of tetrahedra (six per cube, Kuhn
      subdivision) with the patches "inlet" (x = 0), "outlet" (x = Lx) and
      "walls", written as polyMesh files;
    - exact plane fractions per cell (the library's plane cutter).

\*---------------------------------------------------------------------------*/

#ifndef velmoraAdvectionCases_H
#define velmoraAdvectionCases_H

#include "testCase.H"
#include "foamPrinters.H"
#include "advectionSchemes.H"
#include "cutCellPLIC.H"
#include "fvc.H"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Foam
{
namespace unitTest
{

//- Solver entry text of alpha.water from key-value pairs
inline std::string alphaEntry
(
    const std::vector<std::pair<std::string, std::string>>& entries
)
{
    // Later patterns take precedence: the general one comes first
    std::ostringstream os;
    os  << "solvers\n{\n    \".*\"\n    {\n        solver PBiCGStab;\n"
        << "        preconditioner DILU;\n        tolerance 1e-14;\n"
        << "        relTol 0;\n    }\n    \"alpha.water.*\"\n    {\n";
    for (const auto& e : entries)
    {
        os  << "        " << e.first << ' ' << e.second << ";\n";
    }
    os  << "    }\n}\n";
    return os.str();
}


//- Write a structured box of nx ny nz cubes over [0, L] as polyMesh
//  files: hexahedra, or six tetrahedra per cube
inline void writeStructuredMesh
(
    testCase& tc,
    const label nx,
    const label ny,
    const label nz,
    const vector& L,
    const bool tets
)
{
    auto pid = [&](label i, label j, label k)
    {
        return i + (nx + 1)*(j + (ny + 1)*k);
    };

    pointField points((nx + 1)*(ny + 1)*(nz + 1));
    for (label k = 0; k <= nz; ++k)
    {
        for (label j = 0; j <= ny; ++j)
        {
            for (label i = 0; i <= nx; ++i)
            {
                points[pid(i, j, k)] =
                    point(L.x()*i/nx, L.y()*j/ny, L.z()*k/nz);
            }
        }
    }

    // Faces by their sorted points: oriented out of the first cell
    struct faceRecord
    {
        face f;
        label own;
        label nei;
    };
    std::map<std::vector<label>, faceRecord> faces;
    label nCells = 0;

    auto addCell = [&](const std::vector<face>& cellFaces)
    {
        point cc(Zero);
        label n = 0;
        for (const face& f : cellFaces)
        {
            for (const label p : f)
            {
                cc += points[p];
                ++n;
            }
        }
        cc /= n;

        for (face f : cellFaces)
        {
            if ((f.areaNormal(points) & (f.centre(points) - cc)) < 0)
            {
                f.flip();
            }
            std::vector<label> key(f.begin(), f.end());
            std::sort(key.begin(), key.end());
            auto iter = faces.find(key);
            if (iter == faces.end())
            {
                faces.emplace(key, faceRecord{f, nCells, -1});
            }
            else
            {
                iter->second.nei = nCells;
            }
        }
        ++nCells;
    };

    for (label k = 0; k < nz; ++k)
    {
        for (label j = 0; j < ny; ++j)
        {
            for (label i = 0; i < nx; ++i)
            {
                const label c[8] =
                {
                    pid(i, j, k), pid(i + 1, j, k),
                    pid(i + 1, j + 1, k), pid(i, j + 1, k),
                    pid(i, j, k + 1), pid(i + 1, j, k + 1),
                    pid(i + 1, j + 1, k + 1), pid(i, j + 1, k + 1)
                };
                if (!tets)
                {
                    addCell
                    ({
                        face({c[0], c[4], c[7], c[3]}),
                        face({c[1], c[2], c[6], c[5]}),
                        face({c[0], c[1], c[5], c[4]}),
                        face({c[3], c[7], c[6], c[2]}),
                        face({c[0], c[3], c[2], c[1]}),
                        face({c[4], c[5], c[6], c[7]})
                    });
                    continue;
                }

                // Kuhn: paths from corner 0 to corner 6 along the axes
                const label step[3] = {1, 2, 4};
                const label corner[8] = {0, 1, 3, 2, 4, 5, 7, 6};
                const label perms[6][3] =
                {
                    {0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                    {1, 2, 0}, {2, 0, 1}, {2, 1, 0}
                };
                for (const auto& perm : perms)
                {
                    // Corner index from axis bits (x 1, y 2, z 4)
                    const label b1 = step[perm[0]];
                    const label b2 = b1 + step[perm[1]];
                    const label v[4] =
                        {c[corner[0]], c[corner[b1]], c[corner[b2]], c[6]};
                    addCell
                    ({
                        face({v[0], v[1], v[2]}),
                        face({v[0], v[1], v[3]}),
                        face({v[0], v[2], v[3]}),
                        face({v[1], v[2], v[3]})
                    });
                }
            }
        }
    }

    // Internal faces in upper-triangular order, then the patches
    std::vector<const faceRecord*> internal;
    std::vector<const faceRecord*> patch[3];
    const scalar tol = 1e-9*mag(L);
    for (const auto& item : faces)
    {
        const faceRecord& r = item.second;
        if (r.nei >= 0)
        {
            internal.push_back(&r);
            continue;
        }
        const scalar x = r.f.centre(points).x();
        patch[x < tol ? 0 : (x > L.x() - tol ? 1 : 2)].push_back(&r);
    }
    std::sort
    (
        internal.begin(),
        internal.end(),
        [](const faceRecord* a, const faceRecord* b)
        {
            return a->own < b->own || (a->own == b->own && a->nei < b->nei);
        }
    );

    faceList allFaces;
    labelList owner;
    labelList neighbour;
    auto append = [&](const faceRecord* r)
    {
        allFaces.append(r->f);
        owner.append(r->own);
    };
    for (const faceRecord* r : internal)
    {
        append(r);
        neighbour.append(r->nei);
    }

    std::ostringstream boundary;
    const char* names[3] = {"inlet", "outlet", "walls"};
    const char* types[3] = {"patch", "patch", "wall"};
    boundary << "3\n(\n";
    for (label p = 0; p < 3; ++p)
    {
        boundary << names[p] << " { type " << types[p] << "; nFaces "
            << patch[p].size() << "; startFace " << allFaces.size()
            << "; }\n";
        for (const faceRecord* r : patch[p])
        {
            append(r);
        }
    }
    boundary << ")\n";

    auto text = [](const auto& list)
    {
        OStringStream os;
        os.precision(17);
        os << list;
        return os.str();
    };
    const fileName dir("constant/polyMesh");
    tc.write(dir/"points", foamFile("vectorField", "points", text(points)));
    tc.write(dir/"faces", foamFile("faceList", "faces", text(allFaces)));
    tc.write(dir/"owner", foamFile("labelList", "owner", text(owner)));
    tc.write
    (
        dir/"neighbour",
        foamFile("labelList", "neighbour", text(neighbour))
    );
    tc.write
    (
        dir/"boundary",
        foamFile("polyBoundaryMesh", "boundary", boundary.str())
    );
}


//- Volume fraction of each cell on the side m.x < c of a plane
inline scalarField planeFractions
(
    const fvMesh& mesh,
    const vector& m,
    const scalar c
)
{
    cutCellPLIC cutter(mesh);
    const vector n(-m/mag(m));
    scalarField alpha(mesh.nCells());
    forAll(alpha, celli)
    {
        // Submerged: (x - C - t n) & n > 0, that is m.x < c
        const scalar t = (mesh.C()[celli] & m)/mag(m) - c/mag(m);
        const label status = cutter.calcSubCell(celli, t, n);
        alpha[celli] =
            status == 0 ? cutter.VolumeOfFluid() : (status < 0 ? 1 : 0);
    }
    return alpha;
}


/*---------------------------------------------------------------------------*\
                        Class advectionCase Declaration
\*---------------------------------------------------------------------------*/

//- Phase fraction, velocity and flux on the mesh of a scratch case
class advectionCase
{
    testCase tc_;

    autoPtr<volScalarField> alpha_;
    autoPtr<volVectorField> U_;
    autoPtr<surfaceScalarField> phi_;

public:

    //- A case with the given solver entry of alpha.water
    advectionCase
    (
        const word& name,
        const std::vector<std::pair<std::string, std::string>>& entry,
        const word& ddt = "Euler"
    )
    :
        tc_(name)
    {
        tc_.writeDict("system/fvSolution", alphaEntry(entry));
        tc_.writeDict
        (
            "system/fvSchemes",
            "ddtSchemes { default " + ddt + "; }\n"
            "gradSchemes { default Gauss linear; }\n"
            "divSchemes { default Gauss linear; }\n"
            "laplacianSchemes { default Gauss linear corrected; }\n"
            "interpolationSchemes { default linear; }\n"
            "snGradSchemes { default corrected; }\n"
        );
    }

    testCase& tc()
    {
        return tc_;
    }

    fvMesh& mesh()
    {
        return tc_.mesh();
    }

    Time& runTime()
    {
        return tc_.runTime();
    }

    //- Create the fields (alpha zero, U zero) with the given patch types
    //  of alpha ("" for zeroGradient everywhere)
    void createFields(const wordList& alphaPatchTypes = wordList())
    {
        fvMesh& mesh = tc_.mesh();
        wordList types
        (
            alphaPatchTypes.size()
          ? alphaPatchTypes
          : wordList(mesh.boundary().size(), "zeroGradient")
        );
        forAll(mesh.boundary(), patchi)
        {
            if (mesh.boundary()[patchi].type() == "empty")
            {
                types[patchi] = "empty";
            }
        }
        alpha_.reset
        (
            new volScalarField
            (
                IOobject("alpha.water", tc_.runTime().timeName(), mesh),
                mesh,
                dimensionedScalar("zero", dimless, 0),
                types
            )
        );
        U_.reset
        (
            new volVectorField
            (
                IOobject("U", tc_.runTime().timeName(), mesh),
                mesh,
                dimensionedVector("zero", dimVelocity, Zero)
            )
        );
        phi_.reset
        (
            new surfaceScalarField
            (
                IOobject("phi", tc_.runTime().timeName(), mesh),
                fvc::flux(*U_)
            )
        );
    }

    volScalarField& alpha()
    {
        return *alpha_;
    }

    volVectorField& U()
    {
        return *U_;
    }

    surfaceScalarField& phi()
    {
        return *phi_;
    }

    //- Uniform velocity and its flux
    void setUniformFlow(const vector& u)
    {
        U_() == dimensionedVector("U", dimVelocity, u);
        phi_() = fvc::flux(U_());
    }

    //- The vortex of the stream function psi = sin^2(pi x) sin^2(pi y)/pi
    //  in the x-y plane: cell velocity and the exact circulation flux
    void setVortexFlow()
    {
        const fvMesh& mesh = tc_.mesh();
        const scalar pi = constant::mathematical::pi;
        const pointField& pts = mesh.points();
        scalarField psi(pts.size());
        forAll(pts, pointi)
        {
            psi[pointi] =
                sqr(sin(pi*pts[pointi].x()))*sqr(sin(pi*pts[pointi].y()))
               /pi;
        }

        auto faceFlux = [&](const label facei)
        {
            const face& f = mesh.faces()[facei];
            scalar flux = 0;
            forAll(f, i)
            {
                const label a = f[i];
                const label b = f.nextLabel(i);
                flux += 0.5*(psi[a] + psi[b])*(pts[b].z() - pts[a].z());
            }
            return flux;
        };

        forAll(mesh.C(), celli)
        {
            const point& x = mesh.C()[celli];
            U_()[celli] = vector
            (
                sqr(sin(pi*x.x()))*sin(2*pi*x.y()),
               -sin(2*pi*x.x())*sqr(sin(pi*x.y())),
                0
            );
        }
        U_().correctBoundaryConditions();

        surfaceScalarField& phi = phi_();
        forAll(phi, facei)
        {
            phi[facei] = faceFlux(facei);
        }
        forAll(phi.boundaryField(), patchi)
        {
            scalarField& pphi = phi.boundaryFieldRef()[patchi];
            const label start = mesh.boundaryMesh()[patchi].start();
            forAll(pphi, i)
            {
                pphi[i] = faceFlux(start + i);
            }
        }
    }

    //- Disc of radius R about c in the x-y plane by s x s samples per cell
    //  of a uniform box mesh of cell size h
    void setDisc(const point& c, const scalar R, const scalar h, label s)
    {
        const fvMesh& mesh = tc_.mesh();
        scalarField& a = alpha_().primitiveFieldRef();
        forAll(a, celli)
        {
            const point& x = mesh.C()[celli];
            label inside = 0;
            for (label i = 0; i < s; ++i)
            {
                for (label j = 0; j < s; ++j)
                {
                    const scalar dx = x.x() + h*((i + 0.5)/s - 0.5) - c.x();
                    const scalar dy = x.y() + h*((j + 0.5)/s - 0.5) - c.y();
                    inside += (sqr(dx) + sqr(dy) < sqr(R));
                }
            }
            a[celli] = scalar(inside)/(s*s);
        }
        alpha_().correctBoundaryConditions();
    }

    //- Phase volume sum(alpha V)
    scalar volume() const
    {
        return gSum(alpha_().primitiveField()*alpha_().mesh().V());
    }

    //- The scheme named in fvSolution
    autoPtr<advectionSchemes> scheme()
    {
        return advectionSchemes::New(alpha_(), phi_(), U_());
    }

    //- Advance the time and advect once (form without sources)
    void step(advectionSchemes& scheme)
    {
        ++tc_.runTime();
        scheme.advect();
    }
};

} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
