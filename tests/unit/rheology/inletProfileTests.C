/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    inletProfile patch field: the radial profile, its scalar and symmTensor
    reference values, the switch by the sign of the flux, the missing flux,
    assignment, the reference value of the other field types and the
    written form.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "inletProfileFvPatchFields.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "OStringStream.H"

using namespace Foam;

namespace
{

// Five faces on y = 0 at x = 0.1, 0.3, ..., 0.9 (patch ymin) and five on
// y = 0.4 (patch ymax)
struct profileCase
{
    unitTest::testCase tc{"inletProfile"};

    profileCase()
    {
        tc.blockMesh
        (
            "scale 1;\n"
            "vertices ((0 0 0) (1 0 0) (1 0.4 0) (0 0.4 0)\n"
            "          (0 0 0.1) (1 0 0.1) (1 0.4 0.1) (0 0.4 0.1));\n"
            "blocks (hex (0 1 2 3 4 5 6 7) (5 1 1) simpleGrading (1 1 1));\n"
            "edges ();\n"
            "boundary (\n"
            " ymin { type patch; faces ((0 1 5 4)); }\n"
            " ymax { type patch; faces ((3 7 6 2)); }\n"
            " sides { type patch; faces ((0 4 7 3) (1 2 6 5)); }\n"
            " frontAndBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }\n"
            ");\n"
        );
    }

    // Write 0/<name> with the given ymin and ymax entries
    void writeField
    (
        const word& cls,
        const word& name,
        const std::string& internal,
        const std::string& ymin,
        const std::string& ymax = "type inletProfile;"
    ) const
    {
        tc.write
        (
            "0/" + name,
            unitTest::foamFile
            (
                cls, name,
                "dimensions [0 0 0 0 0 0 0];\ninternalField uniform "
                + internal + ";\nboundaryField {\n"
                " ymin { " + ymin + " }\n ymax { " + ymax + " }\n"
                " sides { type zeroGradient; }\n"
                " frontAndBack { type empty; }\n}\n"
            )
        );
    }

    template<class FieldType>
    autoPtr<FieldType> read(const word& name)
    {
        fvMesh& mesh = tc.mesh();
        return autoPtr<FieldType>
        (
            new FieldType(IOobject(name, "0", mesh, IOobject::MUST_READ), mesh)
        );
    }

    // Registered flux with the given values on ymin, zero elsewhere
    autoPtr<surfaceScalarField> flux
    (
        const word& name,
        const scalarList& ymin
    )
    {
        fvMesh& mesh = tc.mesh();
        autoPtr<surfaceScalarField> phi
        (
            new surfaceScalarField
            (
                IOobject(name, "0", mesh),
                mesh,
                dimensionedScalar(dimVolume/dimTime, Zero)
            )
        );
        phi->boundaryFieldRef()[0] == scalarField(ymin);
        return phi;
    }
};

template<class Type>
const inletProfileFvPatchField<Type>& ymin
(
    const GeometricField<Type, fvPatchField, volMesh>& vf
)
{
    return refCast<const inletProfileFvPatchField<Type>>(vf.boundaryField()[0]);
}

template<class Type>
const Field<Type>& vals(const fvPatchField<Type>& pf)
{
    return pf;
}

std::string written(const fvPatchScalarField& pf)
{
    OStringStream os;
    pf.write(os);
    return os.str();
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Profile  * * * * * * * * * * * * * * * * //

TEST(inletProfile, profileOfRadius)
{
    // Band edges 0.2, 0.4, 0.6 and 0.8 belong to the value 1
    const scalar r[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    const scalar f[] = {0, 1, 1, 1, 0.5, 1, 1, 1, 0};
    for (label i = 0; i < 9; ++i)
    {
        EXPECT_EQ(inletProfileFvPatchScalarField::profile(r[i]), f[i])
            << "r = " << r[i];
    }
}


TEST(inletProfile, scalarAndSymmTensorReferenceFromFaceCentres)
{
    profileCase pc;
    pc.writeField("volScalarField", "T", "2", "type inletProfile;");
    pc.writeField
    (
        "volSymmTensorField", "A", "(0 0 0 0 0 0)", "type inletProfile;"
    );
    autoPtr<volScalarField> T = pc.read<volScalarField>("T");
    autoPtr<volSymmTensorField> A = pc.read<volSymmTensorField>("A");

    // ymin: r = x; ymax: r = |(x, 0.4)|, (0.3, 0.4) giving r = 0.5
    const scalarField fMin({0, 1, 0.5, 1, 0});
    const scalarField fMax({0.5, 0.5, 1, 0, 0});

    for (label patchi = 0; patchi < 2; ++patchi)
    {
        const scalarField& f = patchi ? fMax : fMin;
        const auto& pT = refCast<const inletProfileFvPatchScalarField>
        (
            T->boundaryField()[patchi]
        );
        const auto& pA = refCast<const inletProfileFvPatchSymmTensorField>
        (
            A->boundaryField()[patchi]
        );
        forAll(f, facei)
        {
            EXPECT_EQ(pT.refValue()[facei], f[facei]);
            // Without "value" the patch takes the reference value
            EXPECT_EQ(pT[facei], f[facei]);
            EXPECT_EQ
            (
                pA.refValue()[facei],
                symmTensor(f[facei], -f[facei], 0, 1/(2*f[facei] + 1), 0, 0)
            );
            EXPECT_EQ(pA[facei], pA.refValue()[facei]);
        }
        EXPECT_EQ(gMax(pT.valueFraction()), 0);
        EXPECT_EQ(gMax(mag(pT.refGrad())), 0);
    }
    EXPECT_EQ
    (
        ymin(*A).refValue()[1],
        symmTensor(1, -1, 0, 1.0/3.0, 0, 0)
    );
}


// * * * * * * * * * * * * * * * Flux switch  * * * * * * * * * * * * * * * //

TEST(inletProfile, inflowAndZeroFluxTakeProfileOutflowTakesCell)
{
    profileCase pc;
    pc.writeField
    (
        "volScalarField", "T", "2", "type inletProfile; value uniform 3;"
    );
    autoPtr<volScalarField> T = pc.read<volScalarField>("T");

    // Read values until the first update
    EXPECT_EQ(vals(ymin(*T)), scalarField(5, 3.0));

    // f = 0, 1, 0.5, 1, 0 on the five faces
    autoPtr<surfaceScalarField> phi =
        pc.flux("phi", scalarList({0, 0, 1e-30, 2, -1e-30}));
    T->correctBoundaryConditions();

    const scalarField expected({0, 1, 2, 2, 0});
    EXPECT_EQ(vals(ymin(*T)), expected);
    EXPECT_EQ(ymin(*T).valueFraction(), scalarField({1, 1, 0, 0, 1}));
}


TEST(inletProfile, namedFluxAndWrittenForm)
{
    profileCase pc;
    pc.writeField
    (
        "volScalarField", "T", "2", "type inletProfile; phi flux;",
        "type inletProfile; value uniform 7;"
    );
    autoPtr<volScalarField> T = pc.read<volScalarField>("T");
    autoPtr<surfaceScalarField> phi =
        pc.flux("flux", scalarList({1, -1, 1, -1, 1}));
    T->correctBoundaryConditions();
    EXPECT_EQ(vals(ymin(*T)), scalarField({2, 1, 2, 1, 2}));

    EXPECT_EQ
    (
        written(T->boundaryField()[0]),
        "type            inletProfile;\nphi             flux;\n"
        "inletValue      nonuniform List<scalar> 5(0 1 0.5 1 0);\n"
        "value           nonuniform List<scalar> 5(2 1 2 1 2);\n"
    );
    // The default flux name is not written
    EXPECT_EQ(written(T->boundaryField()[1]).find("phi"), std::string::npos);

    // Round trip through the field file
    const std::string before0 = written(T->boundaryField()[0]);
    const std::string before1 = written(T->boundaryField()[1]);
    ASSERT_TRUE(T->write());
    phi.clear();
    T.clear();
    autoPtr<volScalarField> T2 = pc.read<volScalarField>("T");
    EXPECT_EQ(written(T2->boundaryField()[0]), before0);
    EXPECT_EQ(written(T2->boundaryField()[1]), before1);
}


TEST(inletProfile, missingFluxReportedAndZeroGradient)
{
    profileCase pc;
    pc.writeField("volScalarField", "T", "2", "type inletProfile;");
    autoPtr<volScalarField> T = pc.read<volScalarField>("T");

    ::testing::internal::CaptureStdout();
    T->correctBoundaryConditions();
    T->correctBoundaryConditions();
    const std::string out = ::testing::internal::GetCapturedStdout();

    const std::string msg =
        "Flux field phi not found.  Performing mixed update\n";
    const size_t first = out.find(msg);
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find(msg, first + 1), std::string::npos) << out;
    EXPECT_NE
    (
        out.find("void inletProfileFvPatchField<Type>::updateCoeffs()"),
        std::string::npos
    ) << out;
    EXPECT_EQ(vals(ymin(*T)), scalarField(5, 2.0));
}


TEST(inletProfile, assignmentKeepsInflowFacesAfterUpdate)
{
    profileCase pc;
    pc.writeField("volScalarField", "T", "2", "type inletProfile;");
    autoPtr<volScalarField> T = pc.read<volScalarField>("T");
    fvPatchScalarField& pf = T->boundaryFieldRef()[0];

    // Before any update every face is assignable
    pf = fvPatchScalarField(pf.patch(), T(), scalarField(5, 9.0));
    EXPECT_EQ(vals(pf), scalarField(5, 9.0));

    autoPtr<surfaceScalarField> phi =
        pc.flux("phi", scalarList({-1, 1, -1, 1, -1}));
    pf.updateCoeffs();
    pf = fvPatchScalarField(pf.patch(), T(), scalarField(5, 9.0));
    EXPECT_EQ
    (
        vals(pf),
        scalarField({0, 9, 0.5, 9, 0})
    );
}


// * * * * * * * * * * * * * Types without profile  * * * * * * * * * * * * //

TEST(inletProfile, referenceOfOtherTypesFromFieldValue)
{
    profileCase pc;
    pc.writeField
    (
        "volVectorField", "U", "(1 2 3)", "type inletProfile;",
        "type inletProfile; value uniform (4 5 6);"
    );
    autoPtr<volVectorField> U = pc.read<volVectorField>("U");

    // From the cells without "value", from "value" otherwise
    EXPECT_EQ(ymin(*U).refValue(), vectorField(5, vector(1, 2, 3)));
    EXPECT_EQ(vals(ymin(*U)), vectorField(5, vector(1, 2, 3)));
    const auto& pMax =
        refCast<const inletProfileFvPatchVectorField>(U->boundaryField()[1]);
    EXPECT_EQ(pMax.refValue(), vectorField(5, vector(4, 5, 6)));

    // Made by type name: patch and reference values from the cells
    fvMesh& mesh = pc.tc.mesh();
    volTensorField S
    (
        IOobject("S", "0", mesh),
        mesh,
        dimensionedTensor("I", dimless, tensor::I),
        wordList(4, inletProfileFvPatchTensorField::typeName)
    );
    EXPECT_EQ(ymin(S).refValue(), tensorField(5, tensor::I));
    EXPECT_EQ(vals(ymin(S)), tensorField(5, tensor::I));
}


// ************************************************************************* //
