/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Eigen-decomposition: the per-tensor solver over a table of symmetric
    tensors (SPD, indefinite, repeated and nearly repeated eigenvalues,
    scales 1e-30 to 1e30), and the field decomposition symmDiagQL:
    selection, held fields, the positive-definite floor and its warnings,
    reuse of the held decomposition and clearing it.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "tensorSamples.H"
#include "eigenSolver.H"
#include "symmDiagQL.H"

#include <algorithm>
#include <functional>
#include <iostream>

using namespace Foam;
using unitTest::maxAbs;

namespace
{

// Extra method names, so that the table holds more than one entry and its
// order can be told from the sorted one
diagonalize::adddictionaryConstructorToTable<symmDiagQL>
    addTestMethod1_("quickTestDiag");
diagonalize::adddictionaryConstructorToTable<symmDiagQL>
    addTestMethod2_("alphaTestDiag");
diagonalize::adddictionaryConstructorToTable<symmDiagQL>
    addTestMethod3_("moduloTestDiag");


// Relative tolerance of the decomposition checks
const scalar tol = 1e-12;


//- Sorted copy of the three components
vector sorted(const vector& v)
{
    scalar c[3] = {v.x(), v.y(), v.z()};
    std::sort(c, c + 3);
    return vector(c[0], c[1], c[2]);
}


struct eigenCase
{
    std::string label;
    symmTensor A;
    bool known;         // eigenvalues known
    vector lambdas;
};


std::vector<eigenCase> eigenCases()
{
    unitTest::tensorSamples s;
    std::vector<eigenCase> cases;

    const std::vector<std::pair<std::string, vector>> spectra =
    {
        {"repeated pair", vector(1, 1, 3)},
        {"repeated pair, indefinite", vector(2, 2, -1)},
        {"repeated pair, wide", vector(1e-4, 1e-4, 1e6)},
        {"repeated triple", vector(5, 5, 5)},
        {"nearly repeated 1e-8", vector(1, 1 + 1e-8, 2)},
        {"nearly repeated 1e-13", vector(1, 1 + 1e-13, 0.5)},
        {"nearly repeated triple", vector(1, 1 + 4e-16, 1 + 8e-16)},
        {"rank one", vector(1, 0, 0)},
        {"singular indefinite", vector(1, -1, 0)},
        {"wide SPD", vector(1e-4, 1, 1e6)}
    };

    for (const scalar scale : {1e-300, 1e-30, 1e-20, 1e-10, 1.0, 1e10, 1e20, 1e30, 1e300})
    {
        const std::string at = " at scale " + std::to_string(scale);

        for (const auto& sp : spectra)
        {
            for (int i = 0; i < 3; ++i)
            {
                const vector l(scale*sp.second);
                cases.push_back
                    ({sp.first + at, s.withEigenValues(l), true, l});
            }
        }
        for (int i = 0; i < 10; ++i)
        {
            const vector l
            (
                scale*std::pow(10.0, s.uniform(-4, 6)),
                scale*std::pow(10.0, s.uniform(-4, 6)),
                scale*std::pow(10.0, s.uniform(-4, 6))
            );
            cases.push_back({"random SPD" + at, s.withEigenValues(l), true, l});

            const vector m
            (
                scale*s.uniform(-1, 1),
                scale*s.uniform(-1, 1),
                scale*s.uniform(-1, 1)
            );
            cases.push_back
                ({"random indefinite" + at, s.withEigenValues(m), true, m});

            cases.push_back
            (
                {"random entries" + at, scale*s.symmetric(), false, Zero}
            );
        }
        cases.push_back
        (
            {
                "diagonal" + at,
                symmTensor(3*scale, 0, 0, -2*scale, 0, 3*scale),
                true,
                vector(3*scale, -2*scale, 3*scale)
            }
        );
    }
    cases.push_back({"zero", symmTensor::zero, true, Zero});

    return cases;
}


//- Check one decomposition; returns the worst relative errors
//  (reconstruction, orthonormality, eigenvalues)
vector checkDecomposition
(
    const std::string& label,
    const symmTensor& A,
    const vector& l,
    const tensor& Q,
    const bool known,
    const vector& expected
)
{
    const scalar norm = maxAbs(A);
    const scalar ref = (norm > 0 ? norm : 1);

    const scalar eA = maxAbs(unitTest::compose(Q, l) - tensor(A))/ref;
    const scalar eQ = maxAbs((Q.T() & Q) - tensor::I);
    const scalar eL =
        known ? maxAbs(sorted(l) - sorted(expected))/ref : 0;

    EXPECT_LE(eA, tol) << label << ": A = " << A << ", Q = " << Q
        << ", lambda = " << l;
    EXPECT_LE(eQ, tol) << label << ": Q = " << Q;
    EXPECT_LE(eL, tol) << label << ": lambda = " << l
        << ", expected " << expected;

    return vector(eA, eQ, eL);
}


//- Stdout of a statement (released again if the statement throws)
std::string captured(const std::function<void()>& f)
{
    ::testing::internal::CaptureStdout();
    try
    {
        f();
    }
    catch (...)
    {
        std::cout<< ::testing::internal::GetCapturedStdout();
        throw;
    }
    return ::testing::internal::GetCapturedStdout();
}


//- Sets a debug switch for the lifetime of the object
struct debugSwitch
{
    int& sw;
    const int old;
    debugSwitch(int& s, const int value) : sw(s), old(s) { sw = value; }
    ~debugSwitch() { sw = old; }
};


//- A 3 x 2 x 1 box (6 cells) with two non-empty patches: "walls" (10 faces)
//  and "frontAndBack" (12 faces)
struct diagCase
{
    unitTest::testCase tc{"diag"};
    autoPtr<volSymmTensorField> A;
    autoPtr<volSymmTensorField> B;
    unitTest::tensorSamples samples;

    diagCase()
    {
        tc.box(3, 2, 1, vector(1, 1, 1), "patch");
        A.reset(newField("A"));
        B.reset(newField("B"));
        unitTest::fillField(*A, [this]{ return samples.symmetric(); });
        unitTest::fillField(*B, [this]{ return samples.spd(-2, 2); });
    }

    volSymmTensorField* newField(const word& name)
    {
        return unitTest::newVolField<symmTensor>
        (
            tc.mesh(), name, dimPressure
        ).ptr();
    }

    static autoPtr<diagonalize> select()
    {
        dictionary dict;
        dict.add("diag", "symmDiagQL");
        return diagonalize::New("symmDiagQL", dict);
    }

    //- Every cell and face of (Q, lambda) reconstructs the field F, and
    //  lambda is zero off the diagonal
    static void expectDecomposes
    (
        const volSymmTensorField& F,
        const volTensorField& Q,
        const volSymmTensorField& lambdas
    )
    {
        std::vector<symmTensor> values;
        unitTest::forAllValues
        (
            F, F,
            [&](const symmTensor& a, const symmTensor&)
            {
                values.push_back(a);
            }
        );
        size_t k = 0;
        unitTest::forAllValues
        (
            Q, lambdas,
            [&](const tensor& q, const symmTensor& l)
            {
                ASSERT_LT(k, values.size());
                EXPECT_EQ(l.xy(), 0);
                EXPECT_EQ(l.xz(), 0);
                EXPECT_EQ(l.yz(), 0);
                checkDecomposition
                (
                    "value " + std::to_string(k), values[k],
                    unitTest::diagonal(l), q, false, Zero
                );
                ++k;
            }
        );
        EXPECT_EQ(k, values.size());
    }
};

} // End anonymous namespace


// * * * * * * * * * * * * * * Per-tensor solver  * * * * * * * * * * * * * //

TEST(eigenSolver, decomposesTableOfSymmetricTensors)
{
    const std::vector<eigenCase> cases = eigenCases();
    vector worst(Zero);
    const unitTest::floatingPointTraps traps;

    for (const eigenCase& c : cases)
    {
        const eigenSolver eig(c.A);
        worst = max
        (
            worst,
            checkDecomposition
            (
                c.label, c.A, eig.eigenValues(), eig.eigenVectors(),
                c.known, c.lambdas
            )
        );
    }

    std::cout<< cases.size() << " tensors; worst relative errors:"
        << " |Q L Q^T - A| " << worst.x()
        << ", |Q^T Q - I| " << worst.y()
        << ", eigenvalues " << worst.z() << std::endl;
}


TEST(eigenSolver, diagonalTensorsComeBackExactly)
{
    const eigenSolver unit(symmTensor::I);
    EXPECT_EQ(unit.eigenVectors(), tensor::I);
    EXPECT_EQ(unit.eigenValues(), vector(1, 1, 1));

    for (const scalar s : {1e-30, 0.1, 3.0, 1e30})
    {
        const eigenSolver eig(symmTensor(s, 0, 0, -2*s, 0, 1e-20*s));
        EXPECT_EQ(eig.eigenVectors(), tensor::I) << s;
        EXPECT_EQ(eig.eigenValues(), vector(s, -2*s, 1e-20*s)) << s;
    }
}


// * * * * * * * * * * * * * * * * Selection * * * * * * * * * * * * * * * * //

TEST(diagonalize, selectsByDiagWordAndLogs)
{
    autoPtr<diagonalize> method;
    const std::string out = captured([&]{ method = diagCase::select(); });

    EXPECT_NE(out.find("Selecting diagonalization method symmDiagQL\n"),
        std::string::npos) << out;
    EXPECT_EQ(method->type(), "symmDiagQL");
    EXPECT_EQ(method->name(), "symmDiagQL");

    dictionary changed;
    changed.add("diag", "symmDiagQL");
    changed.add("extra", 1);
    EXPECT_TRUE(method->read(changed));
    EXPECT_TRUE(method->dict().found("extra"));
}


TEST(diagonalize, unknownMethodListsNamesInTableOrder)
{
    const wordList toc = diagonalize::dictionaryConstructorTablePtr_->toc();
    ASSERT_NE(toc, diagonalize::dictionaryConstructorTablePtr_->sortedToc())
        << "choose other test method names: table order is sorted";

    OStringStream listing;
    listing << toc;

    dictionary dict;
    dict.name() = "stabilization";
    dict.add("diag", "QR");

    EXPECT_FATAL
    (
        diagonalize::New("QR", dict),
        "Unknown diagonalization method QR\n\n",
        "Valid diagonalization methods are :\n" + listing.str(),
        "diagonalize::New(const word& name, const volVectorField&, )",
        "stabilization"
    );
}


TEST(diagonalize, missingDiagKeyNamesKeyAndDictionary)
{
    dictionary dict;
    dict.name() = "stabilization";

    EXPECT_FATAL(diagonalize::New("x", dict), "diag", "stabilization");
}


// * * * * * * * * * * * * * * Field decomposition * * * * * * * * * * * * * //

TEST(symmDiagQL, decomposesCellsAndEveryBoundaryFace)
{
    diagCase dc;
    autoPtr<diagonalize> method(diagCase::select());
    const unitTest::floatingPointTraps traps;

    std::string out = captured([&]
    {
        const volTensorField Q(method->eigenVectorsT(*dc.A, true));
        const volSymmTensorField lambdas(method->eigenValuesST(*dc.A, false));

        diagCase::expectDecomposes(*dc.A, Q, lambdas);

        EXPECT_EQ(Q.name(), "eigenVectorsT(A)");
        EXPECT_EQ(lambdas.name(), "eigenvaluesST(A)");
        EXPECT_EQ(Q.dimensions(), dimless);
        EXPECT_EQ(lambdas.dimensions(), dimless);
        for (const auto& pf : lambdas.boundaryField())
        {
            EXPECT_EQ(pf.type(), "calculated");
            EXPECT_EQ(pf.size(), pf.patch().size());
        }
    });
    EXPECT_EQ(out.find("Warning"), std::string::npos) << out;

    // Held fields: registered under the names above, not written
    const fvMesh& mesh = dc.tc.mesh();
    ASSERT_TRUE(mesh.foundObject<volSymmTensorField>("eigenvaluesST(A)"));
    ASSERT_TRUE(mesh.foundObject<volTensorField>("eigenVectorsT(A)"));
    const auto& held = mesh.lookupObject<volSymmTensorField>("eigenvaluesST(A)");
    EXPECT_EQ(held.instance(), dc.tc.runTime().timeName());
    EXPECT_EQ(held.writeOpt(), IOobject::NO_WRITE);
    EXPECT_EQ(held.readOpt(), IOobject::NO_READ);
}


TEST(symmDiagQL, heldFieldsKeepTheirValuesOnSymmetryPlanes)
{
    // Eigenvalues on a diagonal and eigenvector matrices are not geometric
    // tensors: evaluating their boundary conditions beside symmetry planes
    // must leave the decomposition of the boundary values as it is
    unitTest::testCase tc("diagSymmetry");
    tc.symmetryBox(2, 2, vector(1, 1, 0.1));
    unitTest::tensorSamples samples;
    tmp<volSymmTensorField> tA
    (
        unitTest::newVolField<symmTensor>(tc.mesh(), "A", dimless)
    );
    unitTest::fillField(tA.ref(), [&]{ return samples.symmetric(); });
    autoPtr<diagonalize> method(diagCase::select());

    volTensorField Q(method->eigenVectorsT(tA(), true));
    volSymmTensorField lambdas(method->eigenValuesST(tA(), false));
    Q.correctBoundaryConditions();
    lambdas.correctBoundaryConditions();

    diagCase::expectDecomposes(tA(), Q, lambdas);
}


TEST(symmDiagQL, identityGivesExactlyUnitEigenpairs)
{
    diagCase dc;
    unitTest::fillField(*dc.A, []{ return symmTensor::I; });
    autoPtr<diagonalize> method(diagCase::select());

    const volTensorField Q(method->sPDeigenVectorsT(*dc.A, true));
    const volSymmTensorField lambdas(method->sPDeigenValuesST(*dc.A, false));

    unitTest::forAllValues
    (
        Q, lambdas,
        [](const tensor& q, const symmTensor& l)
        {
            EXPECT_EQ(q, tensor::I);
            EXPECT_EQ(l, symmTensor::I);
        }
    );
}


TEST(symmDiagQL, positiveDefiniteFloorAndCounts)
{
    diagCase dc;
    unitTest::tensorSamples s;
    const scalar tiny = symmDiagQL::small_;
    ASSERT_EQ(tiny, 1e-60);

    // Cell eigenvalues and whether the cell counts as lost
    const std::vector<std::pair<vector, bool>> cells =
    {
        {vector(2, 0.5, -1e-3), true},
        {vector(2, 0.5, 1e-70), false},     // diagonal: kept exact
        {vector(-1, -2, -3), true},         // counted once
        {vector(1, 2, 3), false},
        {vector(0, 1, 1), false},           // diagonal: kept exact
        {vector(4, -5, 6), true}
    };
    volSymmTensorField& A = *dc.A;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const vector& l = cells[i].first;
        A.primitiveFieldRef()[i] =
            (i == 1 || i == 4)
          ? symmTensor(l.x(), 0, 0, l.y(), 0, l.z())
          : s.withEigenValues(l);
    }

    // Boundary: SPD except face 0 and 3 of walls and face 2 of frontAndBack
    const fvMesh& mesh = dc.tc.mesh();
    const label walls = mesh.boundaryMesh().findPatchID("walls");
    const label fAndB = mesh.boundaryMesh().findPatchID("frontAndBack");
    auto& Abf = A.boundaryFieldRef();
    for (auto& pf : Abf)
    {
        forAll(pf, facei)
        {
            pf[facei] = s.spd(-1, 1);
        }
    }
    Abf[walls][0] = s.withEigenValues(vector(1, -1, 1));
    Abf[walls][3] = s.withEigenValues(vector(-1, -1, 1));
    Abf[fAndB][2] = s.withEigenValues(vector(1, 2, -3));

    autoPtr<diagonalize> method(diagCase::select());

    // Floored, with one summary for the cells and one for the faces
    autoPtr<volSymmTensorField> flooredPtr;
    std::string out = captured([&]
    {
        flooredPtr.reset
        (
            new volSymmTensorField(method->sPDeigenValuesST(A, true))
        );
    });
    const volSymmTensorField& floored = *flooredPtr;
    EXPECT_NE(out.find("void Foam::symmDiagQL::diag("), std::string::npos);
    EXPECT_NE(out.find
    (
        "const Foam::GeometricField<symmTensor, fvPatchField, volMesh>& A,"
        " const bool& warning) \n"
        "Symmetric positive definitness property has been lost in 3 cells\n"
    ), std::string::npos) << out;
    EXPECT_NE(out.find("has been lost in 3 boundary faces\n"),
        std::string::npos) << out;
    EXPECT_EQ(out.find("in cell "), std::string::npos) << out;

    for (size_t i = 0; i < cells.size(); ++i)
    {
        const vector& l = cells[i].first;
        const vector expected
        (
            sorted(vector(max(l.x(), tiny), max(l.y(), tiny), max(l.z(), tiny)))
        );
        const vector got(sorted(unitTest::diagonal(floored[i])));
        for (direction d = 0; d < 3; ++d)
        {
            if (expected[d] == tiny)
            {
                EXPECT_EQ(got[d], tiny) << "cell " << i;
            }
            else
            {
                EXPECT_NEAR(got[d], expected[d], tol*6) << "cell " << i;
            }
        }
    }
    EXPECT_EQ(sorted(unitTest::diagonal(floored.boundaryField()[fAndB][2])).x(),
        tiny);

    // Plain: stored as they come, nothing counted
    autoPtr<volSymmTensorField> plainPtr;
    out = captured([&]
    {
        plainPtr.reset(new volSymmTensorField(method->eigenValuesST(A, true)));
    });
    const volSymmTensorField& plain = *plainPtr;
    EXPECT_EQ(out.find("Warning"), std::string::npos) << out;
    EXPECT_NEAR(sorted(unitTest::diagonal(plain[0])).x(), -1e-3, tol);
    EXPECT_EQ(sorted(unitTest::diagonal(plain[1])).x(), 1e-70);
    EXPECT_EQ(sorted(unitTest::diagonal(plain[4])).x(), 0);

    // Debug level 2: one warning per counted cell and face as well
    const debugSwitch dbg(symmDiagQL::debug, 2);
    out = captured([&]{ method->sPDeigenValuesST(A, true); });
    for (const char* text :
    {
        "lost in cell 0\n", "lost in cell 2\n", "lost in cell 5\n",
        "lost in boundary face 0\n", "lost in boundary face 3\n",
        "lost in boundary face 2\n", "lost in 3 cells\n",
        "lost in 3 boundary faces\n", "(dbginfo):\tStarting diagonalization"
    })
    {
        EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
    }
    EXPECT_EQ(out.find("lost in cell 1\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("lost in cell 4\n"), std::string::npos) << out;
}


TEST(symmDiagQL, requestsWithoutSolveReuseTheHeldDecomposition)
{
    diagCase dc;
    const volSymmTensorField& A = *dc.A;
    const volSymmTensorField& B = *dc.B;
    dc.A->primitiveFieldRef()[0] = symmTensor(1, 0, 0, -2, 0, 3);
    const vector eigA1(eigenSolver(A[1]).eigenValues());

    autoPtr<diagonalize> method(diagCase::select());

    std::string out = captured([&]
    {
        // The positive-definite request reads the plain decomposition
        method->eigenVectorsT(A, true);
        const volSymmTensorField l(method->sPDeigenValuesST(A, false));
        EXPECT_EQ(unitTest::diagonal(l[0]), vector(1, -2, 3));

        // A request for B without solve returns what is held (from A)
        const volSymmTensorField lB(method->eigenValuesST(B, false));
        EXPECT_EQ(unitTest::diagonal(lB[1]), eigA1);
        EXPECT_EQ(lB.name(), "eigenvaluesST(A)");

        // Solving B renews both fields, which keep their names
        const volSymmTensorField lB2(method->eigenValuesST(B, true));
        const volTensorField QB(method->eigenVectorsT());
        EXPECT_EQ(QB.name(), "eigenVectorsT(A)");
        EXPECT_EQ(lB2.name(), "eigenvaluesST(A)");
        diagCase::expectDecomposes(B, QB, method->eigenValuesST());
    });
    EXPECT_EQ(out.find("Warning"), std::string::npos) << out;
}


TEST(symmDiagQL, requestsWarnAndDecomposeWhenNothingIsHeld)
{
    typedef std::function<void(const diagonalize&, const volSymmTensorField&)>
        requestFn;

    struct requestCase
    {
        const char* function;
        const char* signatureEnd;
        const char* missing;
        requestFn call;
    };

    const std::vector<requestCase> cases =
    {
        {
            "Foam::symmDiagQL::eigenValuesST(",
            "& A, const bool& solve) ", "No *eigenValuesSTPtr_ found ",
            [](const diagonalize& m, const volSymmTensorField& A)
            { m.eigenValuesST(A, false); }
        },
        {
            "Foam::symmDiagQL::sPDeigenValuesST(",
            "& A, const bool& solve) ", "No *eigenValuesSTPtr_ found ",
            [](const diagonalize& m, const volSymmTensorField& A)
            { m.sPDeigenValuesST(A, false); }
        },
        {
            "Foam::symmDiagQL::eigenVectorsT(",
            "& A, const bool& solve) ", "No *eigenVectorsTPtr_ found ",
            [](const diagonalize& m, const volSymmTensorField& A)
            { m.eigenVectorsT(A, false); }
        },
        {
            "Foam::symmDiagQL::sPDeigenVectorsT(",
            "& A, const bool& solve9 ", "No *eigenVectorsTPtr_ found ",
            [](const diagonalize& m, const volSymmTensorField& A)
            { m.sPDeigenVectorsT(A, false); }
        }
    };

    diagCase dc;
    for (const requestCase& c : cases)
    {
        autoPtr<diagonalize> method(diagCase::select());
        const std::string out = captured([&]{ c.call(*method, *dc.B); });

        EXPECT_NE(out.find(std::string("From function ") + c.function),
            std::string::npos) << out;
        EXPECT_NE(out.find
        (
            std::string("const Foam::GeometricField<Foam::symmTensor, ")
          + "Foam::fvPatchField, Foam::volMesh" + c.signatureEnd + "\n"
          + c.missing + "\nStarting diagonalization... \n"
        ), std::string::npos) << out;

        diagCase::expectDecomposes
        (
            *dc.B, method->eigenVectorsT(), method->eigenValuesST()
        );
    }
}


TEST(symmDiagQL, clearEigenPointersEmptiesTheObject)
{
    diagCase dc;
    const fvMesh& mesh = dc.tc.mesh();

    for (const bool withArgument : {false, true})
    {
        autoPtr<diagonalize> method(diagCase::select());
        method->eigenVectorsT(*dc.A, true);
        ASSERT_TRUE(mesh.foundObject<volTensorField>("eigenVectorsT(A)"));

        std::string out;
        {
            const debugSwitch dbg(symmDiagQL::debug, 1);
            out = captured([&]
            {
                if (withArgument)
                {
                    method->clearEigenPointers(*dc.B);
                }
                else
                {
                    method->clearEigenPointers();
                }
            });
        }
        EXPECT_NE(out.find("(dbginfo):\tDeleting diagonalize pointers ... \n"),
            std::string::npos) << out;
        EXPECT_FALSE(mesh.foundObject<volTensorField>("eigenVectorsT(A)"));
        EXPECT_FALSE(mesh.foundObject<volSymmTensorField>("eigenvaluesST(A)"));

        EXPECT_FATAL
        (
            method->eigenVectorsT(),
            " no eigenVectorsTPtr_ found ",
            "Foam::symmDiagQL::eigenVectorsT()"
        );
        EXPECT_FATAL
        (
            method->eigenValuesST(),
            " no eigenValuesSTPtr_ found ",
            "Foam::symmDiagQL::eigenValuesST()"
        );

        // Without solve it now warns and decomposes, naming the fields
        // after the field given
        out = captured([&]{ method->eigenVectorsT(*dc.B, false); });
        EXPECT_NE(out.find("No *eigenVectorsTPtr_ found "), std::string::npos);
        EXPECT_EQ(method->eigenValuesST().name(), "eigenvaluesST(B)");
        diagCase::expectDecomposes
        (
            *dc.B, method->eigenVectorsT(), method->eigenValuesST()
        );
    }
}


// ************************************************************************* //
