/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::unitTest::testCase

Description
    Scratch OpenFOAM case for unit tests: a temporary case directory with
    default system files, a block mesh made by blockMesh, and the run time
    and mesh built in-process.  The directory is removed on destruction
    unless VELMORA_KEEP_TEST_CASES is set.

    \code
        unitTest::testCase tc("shear");
        tc.box(4, 4, 1, vector(1, 1, 0.1));
        fvMesh& mesh = tc.mesh();
    \endcode

SourceFiles
    testCase.C

\*---------------------------------------------------------------------------*/

#ifndef velmoraTestCase_H
#define velmoraTestCase_H

#include "fvMesh.H"
#include "Time.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace unitTest
{

//- OpenFOAM file text: header for class and object, then the body
std::string foamFile
(
    const std::string& cls,
    const std::string& object,
    const std::string& body,
    const std::string& location = ""
);

//- Run a shell command in dir, output to log; returns the exit status
int runIn(const fileName& dir, const std::string& cmd, const word& log);

//- Contents of a text file ("" when missing)
std::string readText(const fileName& file);


/*---------------------------------------------------------------------------*\
                          Class testCase Declaration
\*---------------------------------------------------------------------------*/

class testCase
{
    // Private data

        //- Case directory
        fileName dir_;

        autoPtr<Time> runTime_;

        autoPtr<fvMesh> mesh_;


public:

    // Constructors

        //- Create a fresh case directory under the system's temporary
        //  folder, with controlDict, fvSchemes and fvSolution written
        explicit testCase(const word& name);

        //- No copy
        testCase(const testCase&) = delete;


    //- Destructor: drops mesh and time, removes the directory
    ~testCase();


    // Member Functions

        //- Case directory
        const fileName& dir() const
        {
            return dir_;
        }

        //- Write a file relative to the case directory (parents made)
        void write(const fileName& relPath, const std::string& text) const;

        //- Write a dictionary file: header plus body
        void writeDict
        (
            const fileName& relPath,
            const std::string& body
        ) const;

        //- blockMesh of one block of n cells over [0, L] (or [x0, x0+L]),
        //  with simpleGrading grading; patches: "walls" for x and y faces,
        //  "frontAndBack" for z faces of type zType ("empty" for a 2-D
        //  mesh, "patch" otherwise)
        void box
        (
            const label nx,
            const label ny,
            const label nz,
            const vector& L,
            const word& zType = "empty",
            const vector& x0 = Zero,
            const vector& grading = vector::one
        );

        //- 2-D blockMesh of nx x ny cells over [0, L] whose faces x = 0
        //  and y = 0 are the symmetryPlane patches "xSymmetry" and
        //  "ySymmetry"; the other two sides "walls", z faces empty
        void symmetryBox(const label nx, const label ny, const vector& L);

        //- Write system/blockMeshDict with the given body and run blockMesh
        void blockMesh(const std::string& body);

        //- Run time (created on first use)
        Time& runTime();

        //- Mesh (created on first use)
        fvMesh& mesh();

        //- Drop mesh and time, e.g. to rebuild them after writing files
        void reset();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace unitTest
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
