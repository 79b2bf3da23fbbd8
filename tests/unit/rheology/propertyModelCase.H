/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Helpers of the property-model tests: a box case with a velocity field
    set from a function of position (cells and boundary faces alike, so
    that linear fields are differentiated exactly), its flux, dictionaries
    parsed from text, and captured standard output.

\*---------------------------------------------------------------------------*/

#ifndef propertyModelCase_H
#define propertyModelCase_H

#include "gtest/gtest.h"
#include "testCase.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "IStringStream.H"
#include "fvc.H"

#include <functional>
#include <string>

namespace Foam
{
namespace unitTest
{

//- A box mesh with a velocity and its flux
class flowCase
{
public:

    testCase tc;
    autoPtr<volVectorField> U;
    autoPtr<surfaceScalarField> phi;

    //- n cells over the box L; zType "empty" gives a 2-D case
    flowCase
    (
        const word& name,
        const label nx = 3,
        const label ny = 3,
        const label nz = 1,
        const vector& L = vector(1, 1, 0.1),
        const word& zType = "empty"
    )
    :
        tc(name)
    {
        tc.box(nx, ny, nz, L, zType);
    }

    //- Write a field file into the start time directory (before mesh())
    void writeField
    (
        const word& name,
        const std::string& dims,
        const std::string& internal,
        const std::string& boundary
    )
    {
        tc.write
        (
            "0/" + name,
            foamFile
            (
                "volScalarField",
                name,
                "dimensions " + dims + ";\ninternalField " + internal
              + ";\nboundaryField\n{\n" + boundary + "\n}\n"
            )
        );
    }

    fvMesh& mesh()
    {
        return tc.mesh();
    }

    //- Set U to u(x) at cell and boundary-face centres, and phi to its
    //  flux
    void setU(const std::function<vector(const vector&)>& u)
    {
        fvMesh& m = tc.mesh();
        if (!U.valid())
        {
            U.reset
            (
                new volVectorField
                (
                    IOobject("U", tc.runTime().timeName(), m),
                    m,
                    dimensionedVector(dimVelocity, Zero)
                )
            );
        }

        vectorField& Ui = U->primitiveFieldRef();
        forAll(Ui, celli)
        {
            Ui[celli] = u(m.C()[celli]);
        }
        volVectorField::Boundary& Ub = U->boundaryFieldRef();
        forAll(Ub, patchi)
        {
            const vectorField& Cf = m.C().boundaryField()[patchi];
            forAll(Ub[patchi], facei)
            {
                Ub[patchi][facei] = u(Cf[facei]);
            }
        }

        phi.reset(new surfaceScalarField("phi", fvc::flux(*U)));
    }

    //- Simple shear u = (gammaDot*y, 0, 0)
    void setShear(const scalar gammaDot)
    {
        setU([=](const vector& x) { return vector(gammaDot*x.y(), 0, 0); });
    }
};


//- Dictionary parsed from OpenFOAM text, named name
inline dictionary parseDict(const std::string& text, const word& name)
{
    IStringStream is(text);
    is.name() = name;
    return dictionary(is);
}


//- Standard output written while running f
inline std::string captureStdout(const std::function<void()>& f)
{
    ::testing::internal::CaptureStdout();
    try
    {
        f();
    }
    catch (...)
    {
        ::testing::internal::GetCapturedStdout();
        throw;
    }
    return ::testing::internal::GetCapturedStdout();
}


//- Names of all files below dir, sorted
inline fileNameList filesBelow(const fileName& dir)
{
    fileNameList files(readDir(dir, fileName::FILE, false, true));
    for (const fileName& sub : readDir(dir, fileName::DIRECTORY, false, true))
    {
        for (const fileName& f : filesBelow(dir/sub))
        {
            files.append(sub/f);
        }
    }
    Foam::sort(files);
    return files;
}


//- Relative difference, with a floor on the scale
inline scalar relDiff(const scalar a, const scalar b)
{
    return mag(a - b)/max(max(mag(a), mag(b)), VSMALL);
}

} // End namespace unitTest
} // End namespace Foam

#endif

// ************************************************************************* //
