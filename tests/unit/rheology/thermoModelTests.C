/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Thermal model: selection, the isothermal model, and the errors of an
    unknown type and of a missing temperature field.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "testCase.H"
#include "thermoModel.H"
#include "fvc.H"

using namespace Foam;

namespace
{

// A velocity and flux on a small box mesh
struct flowCase
{
    unitTest::testCase tc{"thermo"};
    autoPtr<volVectorField> U;
    autoPtr<surfaceScalarField> phi;

    flowCase()
    {
        tc.box(2, 2, 1, vector(1, 1, 0.1));
        U.reset
        (
            new volVectorField
            (
                IOobject("U", tc.runTime().timeName(), tc.mesh()),
                tc.mesh(),
                dimensionedVector(dimVelocity, Zero)
            )
        );
        phi.reset(new surfaceScalarField("phi", fvc::flux(*U)));
    }

    // The data layer is not read by any thermal model
    const viscoelasticDataModel& noDataModel() const
    {
        return NullObjectRef<viscoelasticDataModel>();
    }
};

} // End anonymous namespace


TEST(thermoModel, selectsIsoThermalAndLogs)
{
    flowCase fc;
    dictionary dict;
    dict.add("thermoModel", "isoThermal");

    ::testing::internal::CaptureStdout();
    autoPtr<thermoModel> model =
        thermoModel::New("isoThermal", dict, fc.noDataModel(), *fc.U, *fc.phi);
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_NE(out.find("Selecting thermo model isoThermal\n"), std::string::npos)
        << out;
    EXPECT_EQ(model->type(), "isoThermal");
    model->correct();
    EXPECT_TRUE(model->read(dict));
    EXPECT_FATAL
    (
        model->T(),
        "TPtr_ is empty! Need to correct() temperature."
    );
}


TEST(thermoModel, unknownTypeListsValidNames)
{
    flowCase fc;
    dictionary dict;
    dict.name() = "thermoProperties";
    dict.add("thermoModel", "foo");

    EXPECT_FATAL
    (
        thermoModel::New("foo", dict, fc.noDataModel(), *fc.U, *fc.phi),
        "Unknown thermoModel type foo",
        "Valid  thermoModels are : \n1(isoThermal)"
    );
}


TEST(thermoModel, missingKeyNamesKeyAndDictionary)
{
    flowCase fc;
    dictionary dict;
    dict.name() = "thermoProperties";

    EXPECT_FATAL
    (
        thermoModel::New("x", dict, fc.noDataModel(), *fc.U, *fc.phi),
        "thermoModel",
        "thermoProperties"
    );
}


// ************************************************************************* //
