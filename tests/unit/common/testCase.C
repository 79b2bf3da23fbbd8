/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "testCase.H"
#include "OSspecific.H"
#include "OFstream.H"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

// * * * * * * * * * * * * * * * Free Functions  * * * * * * * * * * * * * * //

std::string Foam::unitTest::foamFile
(
    const std::string& cls,
    const std::string& object,
    const std::string& body,
    const std::string& location
)
{
    std::ostringstream os;
    os  << "FoamFile\n{\n    version 2.0;\n    format ascii;\n"
        << "    class " << cls << ";\n";
    if (!location.empty())
    {
        os  << "    location \"" << location << "\";\n";
    }
    os  << "    object " << object << ";\n}\n\n" << body << "\n";
    return os.str();
}


int Foam::unitTest::runIn
(
    const fileName& dir,
    const std::string& cmd,
    const word& log
)
{
    const std::string full =
        "cd '" + dir + "' && (" + cmd + ") > '" + log + "' 2>&1";
    const int status = std::system(full.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}


std::string Foam::unitTest::readText(const fileName& file)
{
    std::ifstream is(file.c_str());
    std::ostringstream os;
    os << is.rdbuf();
    return os.str();
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::unitTest::testCase::testCase(const word& name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp ? tmp : "/tmp") + "/velmora-" + name + "-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data()))
    {
        FatalErrorInFunction
            << "Cannot create a temporary case directory " << pattern
            << abort(FatalError);
    }
    dir_ = fileName(buf.data());

    writeDict
    (
        "system/controlDict",
        "application test;\nstartFrom startTime;\nstartTime 0;\n"
        "stopAt endTime;\nendTime 1;\ndeltaT 0.1;\n"
        "writeControl timeStep;\nwriteInterval 1;\n"
        "writeFormat ascii;\nwritePrecision 17;\ntimePrecision 8;\n"
        "runTimeModifiable false;\n"
    );
    writeDict
    (
        "system/fvSchemes",
        "ddtSchemes { default Euler; }\n"
        "gradSchemes { default Gauss linear; }\n"
        "divSchemes { default Gauss linear; }\n"
        "laplacianSchemes { default Gauss linear corrected; }\n"
        "interpolationSchemes { default linear; }\n"
        "snGradSchemes { default corrected; }\n"
    );
    writeDict
    (
        "system/fvSolution",
        "solvers\n{\n    \".*\"\n    {\n        solver PBiCGStab;\n"
        "        preconditioner DILU;\n        tolerance 1e-14;\n"
        "        relTol 0;\n    }\n}\n"
    );
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::unitTest::testCase::~testCase()
{
    reset();
    if (!std::getenv("VELMORA_KEEP_TEST_CASES"))
    {
        Foam::rmDir(dir_, true);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::unitTest::testCase::write
(
    const fileName& relPath,
    const std::string& text
) const
{
    const fileName file(dir_/relPath);
    Foam::mkDir(file.path());
    std::ofstream os(file.c_str());
    os << text;
}


void Foam::unitTest::testCase::writeDict
(
    const fileName& relPath,
    const std::string& body
) const
{
    write(relPath, foamFile("dictionary", relPath.name(), body));
}


namespace
{

// blockMeshDict body of one block of n cells over [x0, x0 + L] with the
// given boundary entries (faces of the hex (0 1 2 3 4 5 6 7): x = x0 is
// (0 4 7 3), x = x0 + L (1 2 6 5), y = y0 (0 1 5 4), y = y0 + L (3 7 6 2),
// z (0 3 2 1) (4 5 6 7))
std::string boxBody
(
    const Foam::label nx,
    const Foam::label ny,
    const Foam::label nz,
    const Foam::vector& L,
    const Foam::vector& x0,
    const std::string& boundary,
    const Foam::vector& grading = Foam::vector::one
)
{
    std::ostringstream os;
    os.precision(17);
    const Foam::scalar xs[2] = {x0.x(), x0.x() + L.x()};
    const Foam::scalar ys[2] = {x0.y(), x0.y() + L.y()};
    const Foam::scalar zs[2] = {x0.z(), x0.z() + L.z()};
    const int corner[8][3] =
    {
        {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}
    };

    os  << "scale 1;\nvertices\n(\n";
    for (const auto& c : corner)
    {
        os  << "    (" << xs[c[0]] << ' ' << ys[c[1]] << ' ' << zs[c[2]]
            << ")\n";
    }
    os  << ");\nblocks\n(\n    hex (0 1 2 3 4 5 6 7) (" << nx << ' ' << ny
        << ' ' << nz << ") simpleGrading (" << grading.x() << ' '
        << grading.y() << ' ' << grading.z() << ")\n);\nedges ();\n"
        << "boundary\n(\n" << boundary << ");\n";
    return os.str();
}

} // End anonymous namespace


void Foam::unitTest::testCase::box
(
    const label nx,
    const label ny,
    const label nz,
    const vector& L,
    const word& zType,
    const vector& x0,
    const vector& grading
)
{
    blockMesh
    (
        boxBody
        (
            nx, ny, nz, L, x0,
            "    walls { type wall; faces ((0 4 7 3) (1 2 6 5) (0 1 5 4)"
            " (3 7 6 2)); }\n"
            "    frontAndBack { type " + zType
          + "; faces ((0 3 2 1) (4 5 6 7)); }\n",
            grading
        )
    );
}


void Foam::unitTest::testCase::symmetryBox
(
    const label nx,
    const label ny,
    const vector& L
)
{
    blockMesh
    (
        boxBody
        (
            nx, ny, 1, L, Zero,
            "    xSymmetry { type symmetryPlane; faces ((0 4 7 3)); }\n"
            "    ySymmetry { type symmetryPlane; faces ((0 1 5 4)); }\n"
            "    walls { type wall; faces ((1 2 6 5) (3 7 6 2)); }\n"
            "    frontAndBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }\n"
        )
    );
}


void Foam::unitTest::testCase::blockMesh(const std::string& body)
{
    reset();
    writeDict("system/blockMeshDict", body);
    if (runIn(dir_, "blockMesh", "log.blockMesh") != 0)
    {
        FatalErrorInFunction
            << "blockMesh failed in " << dir_ << nl
            << readText(dir_/"log.blockMesh").c_str()
            << abort(FatalError);
    }
}


Foam::Time& Foam::unitTest::testCase::runTime()
{
    if (!runTime_.valid())
    {
        runTime_.reset(new Time(Time::controlDictName, fileName(dir_.path()), fileName(dir_.name())));
    }
    return *runTime_;
}


Foam::fvMesh& Foam::unitTest::testCase::mesh()
{
    if (!mesh_.valid())
    {
        mesh_.reset
        (
            new fvMesh
            (
                IOobject
                (
                    fvMesh::defaultRegion,
                    runTime().timeName(),
                    runTime(),
                    IOobject::MUST_READ
                )
            )
        );
    }
    return *mesh_;
}


void Foam::unitTest::testCase::reset()
{
    mesh_.clear();
    runTime_.clear();
}


// ************************************************************************* //
