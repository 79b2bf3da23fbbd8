/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Helpers of the interface-force tests: a box case (patches "walls" and
    "frontAndBack") with constant/g, constant/transportProperties holding a
    surfaceForces sub-dictionary, a phase fraction alpha.water set from a
    function of the cell centres, zero velocity and flux, and the
    surfaceForces object built from them; zero interface normal and centre
    fields for models given the interface directly.

\*---------------------------------------------------------------------------*/

#ifndef interfaceForcesTestCase_H
#define interfaceForcesTestCase_H

#include "gtest/gtest.h"
#include "testCase.H"
#include "surfaceForces.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "IOdictionary.H"

#include <functional>
#include <sstream>
#include <string>

namespace Foam
{
namespace unitTest
{

//- Phase fraction as a function of position
typedef std::function<scalar(const vector&)> profile;

//- A body of surfaceForces entries: the model, sigma 0.07 and gravity
inline std::string forcesDict(const std::string& model = "gradAlpha")
{
    return
        "surfaceTensionForceModel " + model + ";\nsigma 0.07;\n"
        "accelerationForceModel gravity;\n";
}


class forcesCase
{
    //- "empty" for a 2-D box
    word zType_;

public:

    testCase tc;
    autoPtr<volScalarField> alpha;
    autoPtr<volVectorField> U;
    autoPtr<surfaceScalarField> phi;
    autoPtr<IOdictionary> transport;
    autoPtr<surfaceForces> forces;

    //- n cells over the box L (graded), gravity (0 -9.81 0)
    forcesCase
    (
        const word& name,
        const label nx,
        const label ny,
        const label nz,
        const vector& L,
        const word& zType = "empty",
        const vector& grading = vector::one
    )
    :
        zType_(zType),
        tc(name)
    {
        tc.box(nx, ny, nz, L, zType, Zero, grading);
        gravity(vector(0, -9.81, 0));

        // cAlpha for OpenFOAM's interfaceProperties
        tc.writeDict
        (
            "system/fvSolution",
            "solvers\n{\n    \".*\"\n    {\n        solver PBiCGStab;\n"
            "        preconditioner DILU;\n        tolerance 1e-14;\n"
            "        relTol 0;\n        cAlpha 1;\n    }\n}\n"
        );
    }

    fvMesh& mesh()
    {
        return tc.mesh();
    }

    //- Write constant/g
    void gravity(const vector& g) const
    {
        std::ostringstream os;
        os.precision(17);
        os  << "dimensions [0 1 -2 0 0 0 0];\nvalue (" << g.x() << ' '
            << g.y() << ' ' << g.z() << ");\n";
        tc.write
        (
            "constant/g",
            foamFile("uniformDimensionedVectorField", "g", os.str())
        );
    }

    //- Write constant/hRef
    void hRef(const scalar h) const
    {
        std::ostringstream os;
        os.precision(17);
        os  << "dimensions [0 1 0 0 0 0 0];\nvalue " << h << ";\n";
        tc.write
        (
            "constant/hRef",
            foamFile("uniformDimensionedScalarField", "hRef", os.str())
        );
    }

    //- Write constant/transportProperties with the given surfaceForces
    //  entries (and other top-level entries) and read it
    IOdictionary& transportProperties
    (
        const std::string& surfaceForcesBody,
        const std::string& extra = ""
    )
    {
        tc.writeDict
        (
            "constant/transportProperties",
            extra + "\nsurfaceForces\n{\n" + surfaceForcesBody + "\n}\n"
        );
        transport.reset
        (
            new IOdictionary
            (
                IOobject
                (
                    "transportProperties",
                    tc.runTime().constant(),
                    mesh(),
                    IOobject::MUST_READ,
                    IOobject::NO_WRITE,
                    false
                )
            )
        );
        return *transport;
    }

    //- Phase fraction name from f at the cell centres, with the
    //  condition wallEntries (e.g. "type zeroGradient;") on the walls and,
    //  in 3-D, on frontAndBack; boundary values evaluated
    volScalarField& makeAlpha
    (
        const profile& f,
        const std::string& wallEntries = "type zeroGradient;",
        const word& name = "alpha.water"
    )
    {
        tc.write
        (
            "0/" + name,
            foamFile
            (
                "volScalarField",
                name,
                "dimensions [0 0 0 0 0 0 0];\ninternalField uniform 0;\n"
                "boundaryField\n{\n    walls { " + wallEntries + " }\n"
                "    frontAndBack { "
              + (zType_ == "empty" ? "type empty;" : wallEntries)
              + " }\n}\n"
            )
        );

        autoPtr<volScalarField> fld
        (
            new volScalarField
            (
                IOobject
                (
                    name,
                    tc.runTime().timeName(),
                    mesh(),
                    IOobject::MUST_READ,
                    IOobject::NO_WRITE
                ),
                mesh()
            )
        );
        setValues(*fld, f);

        if (name == "alpha.water")
        {
            alpha = std::move(fld);
            return *alpha;
        }
        return regIOobject::store(fld.ptr());
    }

    //- Internal values of fld from f at the cell centres; boundary
    //  conditions evaluated
    void setValues(volScalarField& fld, const profile& f)
    {
        const volVectorField& C = mesh().C();
        forAll(fld, celli)
        {
            fld[celli] = f(C[celli]);
        }
        fld.correctBoundaryConditions();
    }

    //- Zero velocity and flux
    void makeFlow()
    {
        U.reset
        (
            new volVectorField
            (
                IOobject("U", tc.runTime().timeName(), mesh()),
                mesh(),
                dimensionedVector("v", dimVelocity, Zero)
            )
        );
        phi.reset
        (
            new surfaceScalarField
            (
                IOobject("phi", tc.runTime().timeName(), mesh()),
                mesh(),
                dimensionedScalar(dimVolume/dimTime, Zero)
            )
        );
    }

    //- The surface forces of alpha.water from transportProperties with
    //  the given surfaceForces entries; f sets alpha (made when missing)
    surfaceForces& build
    (
        const std::string& surfaceForcesBody = forcesDict(),
        const profile& f = [](const vector&) { return 0.0; }
    )
    {
        if (!alpha.valid())
        {
            makeAlpha(f);
        }
        if (!U.valid())
        {
            makeFlow();
        }
        transportProperties(surfaceForcesBody);
        forces.reset(new surfaceForces(*alpha, *phi, *U, *transport));
        return *forces;
    }
};


//- Interface normals (area vectors) and centres per cell, zero, that a
//  test gives a curvature model in place of a reconstruction
struct interfaceFields
{
    volVectorField normal;
    volVectorField centre;

    explicit interfaceFields(const fvMesh& mesh)
    :
        normal
        (
            IOobject("testNormal", mesh.time().timeName(), mesh),
            mesh,
            dimensionedVector(dimArea, Zero)
        ),
        centre
        (
            IOobject("testCentre", mesh.time().timeName(), mesh),
            mesh,
            dimensionedVector(dimLength, Zero)
        )
    {}
};


//- Largest |a - b| over the internal values
template<class Type, template<class> class PatchField, class GeoMesh>
scalar maxDiff
(
    const GeometricField<Type, PatchField, GeoMesh>& a,
    const GeometricField<Type, PatchField, GeoMesh>& b
)
{
    return gMax(mag(a.primitiveField() - b.primitiveField())());
}


} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
