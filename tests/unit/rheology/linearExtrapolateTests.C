/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    linearExtrapolate patch field: exact boundary values of linear fields on
    a skewed mesh, reading, single-cell meshes, unregistered copies, the
    component gradients (scheme name, own names, no cache clash) and the
    written form.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "linearExtrapolateFvPatchFields.H"
#include "fvc.H"
#include "OStringStream.H"

using namespace Foam;

namespace
{

// Skewed, graded parallelepiped with one patch "walls" all round
const char* const skewedMesh =
    "scale 1;\n"
    "vertices ((0 0 0) (1 0.2 0) (1.5 1.2 0.1) (0.5 1 0.1)\n"
    "          (0.3 0.1 1) (1.3 0.3 1) (1.8 1.3 1.1) (0.8 1.1 1.1));\n"
    "blocks (hex (0 1 2 3 4 5 6 7) (5 4 3) simpleGrading (3 0.4 2));\n"
    "edges ();\n"
    "boundary (walls { type wall; faces ((0 4 7 3) (1 2 6 5) (0 1 5 4)"
    " (3 7 6 2) (0 3 2 1) (4 5 6 7)); });\n";

// A linear function of position: component i = c_i + g_i & x
template<class Type>
Type linear(const vector& x)
{
    Type v;
    for (direction i = 0; i < pTraits<Type>::nComponents; ++i)
    {
        const vector g(0.5 + i, -0.25*i, 1.0 - 0.3*i);
        setComponent(v, i) = 0.1*(i + 1) + (g & x);
    }
    return v;
}

template<class Type>
using volField = GeometricField<Type, fvPatchField, volMesh>;

// A registered field with the given patch type everywhere, zero values
template<class Type>
autoPtr<volField<Type>> makeField
(
    const fvMesh& mesh,
    const word& name,
    const word& patchType = "linearExtrapolate"
)
{
    return autoPtr<volField<Type>>
    (
        new volField<Type>
        (
            IOobject(name, mesh.time().timeName(), mesh),
            mesh,
            dimensioned<Type>(dimless, Zero),
            wordList(mesh.boundary().size(), patchType)
        )
    );
}

// Set the cells to the linear function, then correct the boundary until
// it stops changing; largest boundary error against the function
template<class Type>
scalar convergedError(volField<Type>& vf, label& nIter)
{
    const fvMesh& mesh = vf.mesh();
    forAll(vf, celli)
    {
        vf[celli] = linear<Type>(mesh.C()[celli]);
    }

    for (nIter = 1; nIter <= 500; ++nIter)
    {
        const Field<Type> old(vf.boundaryField()[0]);
        vf.correctBoundaryConditions();
        if (gMax(mag(vf.boundaryField()[0] - old)) < 1e-15)
        {
            break;
        }
    }

    scalar err = 0;
    forAll(vf.boundaryField(), patchi)
    {
        const fvPatchField<Type>& pf = vf.boundaryField()[patchi];
        forAll(pf, facei)
        {
            const Type exact = linear<Type>(pf.patch().Cf()[facei]);
            err = max(err, mag(pf[facei] - exact));
        }
    }
    return err;
}

// A case with the skewed mesh and the given gradient schemes and cache
struct skewedCase
{
    unitTest::testCase tc{"linearExtrapolate"};

    explicit skewedCase
    (
        const std::string& gradSchemes =
            "default pointCellsLeastSquares;",
        const std::string& cache = ""
    )
    {
        tc.writeDict
        (
            "system/fvSchemes",
            "ddtSchemes { default Euler; }\n"
            "gradSchemes { " + gradSchemes + " }\n"
            "divSchemes { default none; }\n"
            "laplacianSchemes { default none; }\n"
            "interpolationSchemes { default linear; }\n"
            "snGradSchemes { default corrected; }\n"
        );
        tc.writeDict
        (
            "system/fvSolution",
            "solvers {}\ncache { " + cache + " }\n"
        );
        tc.blockMesh(skewedMesh);
    }

    fvMesh& mesh()
    {
        return tc.mesh();
    }
};

template<class Type>
const linearExtrapolateFvPatchField<Type>& patchOf(const volField<Type>& vf)
{
    return refCast<const linearExtrapolateFvPatchField<Type>>
    (
        vf.boundaryField()[0]
    );
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * Linear fields  * * * * * * * * * * * * * * //

template<class Type>
class linearExtrapolateExact : public ::testing::Test {};

using extrapolatedTypes = ::testing::Types<scalar, vector, tensor>;
TYPED_TEST_SUITE(linearExtrapolateExact, extrapolatedTypes);

TYPED_TEST(linearExtrapolateExact, convergesToLinearFieldOnSkewedMesh)
{
    skewedCase sc;
    autoPtr<volField<TypeParam>> vf = makeField<TypeParam>(sc.mesh(), "f");

    label nIter = 0;
    const scalar err = convergedError(*vf, nIter);

    EXPECT_LT(err, 1e-10) << "after " << nIter << " corrections";
    EXPECT_LT(nIter, 500);

    // One gradient per component, each that of its own component
    const auto& grads = patchOf(*vf).grads();
    ASSERT_EQ(grads.size(), label(pTraits<TypeParam>::nComponents));
    for (direction i = 0; i < pTraits<TypeParam>::nComponents; ++i)
    {
        ASSERT_TRUE(grads[i].valid());
        const vector g(0.5 + i, -0.25*i, 1.0 - 0.3*i);
        EXPECT_LT(max(mag(grads[i]().primitiveField() - g)), 1e-9);
    }
}


// * * * * * * * * * * * * * * Gradient handling  * * * * * * * * * * * * * //

TEST(linearExtrapolate, gradientSchemeOfFieldNameComponentsUnregistered)
{
    // Only grad(U) is given: any other scheme name would fail
    skewedCase sc("default none; grad(U) pointCellsLeastSquares;");
    autoPtr<volVectorField> U = makeField<vector>(sc.mesh(), "U");

    label nIter = 0;
    EXPECT_LT(convergedError(*U, nIter), 1e-10);

    const auto& grads = patchOf(*U).grads();
    ASSERT_EQ(grads.size(), 3);
    for (label i = 0; i < 3; ++i)
    {
        EXPECT_EQ(grads[i]().name(), "grad(U.component(" + name(i) + "))");
        EXPECT_FALSE(sc.mesh().foundObject<volVectorField>(grads[i]().name()));
    }
    EXPECT_FALSE(sc.mesh().foundObject<volVectorField>("grad(U)"));
}


TEST(linearExtrapolate, cachedGradientNameLeftToSolver)
{
    // With grad(U) cached, the boundary condition must neither take the
    // cache slot (before the solver) nor disturb it (after), and its own
    // gradients must stay valid
    skewedCase sc("default pointCellsLeastSquares;", "grad(U);");
    fvMesh& mesh = sc.mesh();
    autoPtr<volVectorField> U = makeField<vector>(mesh, "U");
    ASSERT_TRUE(mesh.cache("grad(U)"));

    const auto expectExactGradients = [&U]()
    {
        const auto& grads = patchOf(*U).grads();
        for (label i = 0; i < 3; ++i)
        {
            const vector g(0.5 + i, -0.25*i, 1.0 - 0.3*i);
            EXPECT_LT(max(mag(grads[i]().primitiveField() - g)), 1e-9);
        }
    };

    label nIter = 0;
    EXPECT_LT(convergedError(*U, nIter), 1e-10);
    expectExactGradients();
    EXPECT_FALSE(mesh.foundObject<regIOobject>("grad(U)"));

    // The solver's cached gradient registers and survives further updates
    tmp<volTensorField> tgradU = fvc::grad(*U);
    const volTensorField* cached =
        mesh.cfindObject<volTensorField>("grad(U)");
    ASSERT_TRUE(cached);
    EXPECT_EQ(&tgradU(), cached);

    EXPECT_LT(convergedError(*U, nIter), 1e-10);
    expectExactGradients();
    EXPECT_EQ(mesh.cfindObject<volTensorField>("grad(U)"), cached);
}


// * * * * * * * * * * * * * * * Edge cases  * * * * * * * * * * * * * * * //

TEST(linearExtrapolate, singleCellMeshKeepsValues)
{
    unitTest::testCase tc("linearExtrapolate1");
    tc.box(1, 1, 1, vector(1, 1, 1), "patch");
    autoPtr<volVectorField> U = makeField<vector>(tc.mesh(), "U");

    U->primitiveFieldRef() = vector(1, 2, 3);
    U->boundaryFieldRef()[0] == vector(4, 5, 6);
    U->correctBoundaryConditions();

    for (const vector& v : U->boundaryField()[0])
    {
        EXPECT_EQ(v, vector(4, 5, 6));
    }
    for (const auto& g : patchOf(*U).grads())
    {
        EXPECT_FALSE(g.valid());
    }
}


TEST(linearExtrapolate, unregisteredCopyKeepsValuesAndIsUpdated)
{
    skewedCase sc;
    autoPtr<volScalarField> T = makeField<scalar>(sc.mesh(), "T");
    T->boundaryFieldRef()[0] == 7.0;

    volScalarField copy
    (
        IOobject("Tcopy", sc.mesh().time().timeName(), sc.mesh(),
            IOobject::NO_READ, IOobject::NO_WRITE, false),
        *T
    );
    ASSERT_FALSE(sc.mesh().foundObject<volScalarField>("Tcopy"));

    fvPatchScalarField& pf = copy.boundaryFieldRef()[0];
    EXPECT_FALSE(pf.updated());
    pf.updateCoeffs();
    EXPECT_TRUE(pf.updated());
    EXPECT_EQ(gMax(mag(pf - 7.0)), 0);

    // A clone starts without gradients and not updated
    T->correctBoundaryConditions();
    tmp<fvPatchScalarField> clone = T->boundaryField()[0].clone();
    EXPECT_FALSE(clone().updated());
    EXPECT_FALSE
    (
        refCast<const linearExtrapolateFvPatchScalarField>(clone()).grads()[0]
       .valid()
    );
}


TEST(linearExtrapolate, readsValueAsZeroAndRequiresIt)
{
    unitTest::testCase tc("linearExtrapolateRead");
    tc.box(2, 2, 1, vector(1, 1, 0.1));

    const std::string front = "frontAndBack { type empty; }\n";
    tc.write
    (
        "0/T",
        unitTest::foamFile
        (
            "volScalarField", "T",
            "dimensions [0 0 0 0 0 0 0];\ninternalField uniform 1;\n"
            "boundaryField {\n walls { type linearExtrapolate;"
            " value uniform 5; patchType wall; }\n" + front + "}\n"
        )
    );
    tc.write
    (
        "0/S",
        unitTest::foamFile
        (
            "volScalarField", "S",
            "dimensions [0 0 0 0 0 0 0];\ninternalField uniform 1;\n"
            "boundaryField {\n walls { type linearExtrapolate; }\n"
            + front + "}\n"
        )
    );

    fvMesh& mesh = tc.mesh();
    volScalarField T
    (
        IOobject("T", "0", mesh, IOobject::MUST_READ), mesh
    );
    const fvPatchScalarField& pf = T.boundaryField()[0];
    EXPECT_EQ(pf.type(), "linearExtrapolate");
    EXPECT_EQ(pf.patchType(), "wall");
    EXPECT_EQ(gMax(mag(pf)), 0);

    // Written form: type, patchType and value, nothing else
    OStringStream os;
    pf.write(os);
    EXPECT_EQ
    (
        os.str(),
        "type            linearExtrapolate;\npatchType       wall;\n"
        "value           uniform 0;\n"
    );

    EXPECT_FATAL
    (
        volScalarField(IOobject("S", "0", mesh, IOobject::MUST_READ), mesh),
        "value"
    );
}


// ************************************************************************* //
