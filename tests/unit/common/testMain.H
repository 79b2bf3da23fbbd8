/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Entry point of the unit-test programs: OpenFOAM's fatal errors throw,
    so that a test can catch and inspect them.
\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "error.H"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    Foam::FatalError.throwExceptions();
    Foam::FatalIOError.throwExceptions();
    return RUN_ALL_TESTS();
}


// ************************************************************************* //
