/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later

Description
    Checked dictionary entries (entryRange): which values each kind of
    interval holds (its ends, NaN never), how it prints, and the input
    error of get and getOrDefault, which names the dictionary, the key, the
    value as written and the interval; an absent key takes the default.

\*---------------------------------------------------------------------------*/

#include "gtest/gtest.h"
#include "fatalCheck.H"
#include "entryRange.H"
#include "IStringStream.H"
#include "OStringStream.H"
#include <limits>

using namespace Foam;

namespace
{

dictionary entries(const std::string& text)
{
    IStringStream is(text);
    dictionary dict(is);
    dict.name() = "system/fvSolution.solvers.alpha";
    return dict;
}

} // End anonymous namespace


TEST(entryRange, endsAndText)
{
    const scalar nan = std::numeric_limits<scalar>::quiet_NaN();

    struct row
    {
        entryRange range;
        std::string text;
        std::vector<scalar> inside;
        std::vector<scalar> outside;
    };

    const std::vector<row> rows
    {
        {
            entryRange::open(0, 0.5), "in (0, 0.5)",
            {1e-300, 0.25, 0.4999}, {0, 0.5, -1, 0.6, nan}
        },
        {
            entryRange::closedOpen(0, 0.5), "in [0, 0.5)",
            {0, 0.4999}, {-1e-300, 0.5, nan}
        },
        {entryRange::atLeast(1), ">= 1", {1, 2, 1e300}, {0.9999, 0, -3, nan}},
        {entryRange::above(0), "> 0", {1e-300, 5}, {0, -1e-300, nan}}
    };

    for (const row& r : rows)
    {
        OStringStream os;
        os << r.range;
        EXPECT_EQ(os.str(), r.text);

        for (const scalar x : r.inside)
        {
            EXPECT_TRUE(r.range.contains(x)) << r.text << ' ' << x;
        }
        for (const scalar x : r.outside)
        {
            EXPECT_FALSE(r.range.contains(x)) << r.text << ' ' << x;
        }
    }
}


TEST(entryRange, readsAndRefuses)
{
    const dictionary dict(entries("surfCellTol 0.6; nSub 0; snap 1e-12;"));

    EXPECT_EQ
    (
        entryRange::closedOpen(0, 0.5).getOrDefault<scalar>(dict, "snap", 0),
        1e-12
    );
    EXPECT_EQ
    (
        entryRange::open(0, 0.5).getOrDefault<scalar>(dict, "absent", 1e-8),
        1e-8
    );

    EXPECT_FATAL
    (
        entryRange::open(0, 0.5).getOrDefault<scalar>
        (
            dict, "surfCellTol", 1e-8
        ),
        "Invalid value 0.6 of entry 'surfCellTol' in dictionary "
        "\"system/fvSolution.solvers.alpha\"",
        "surfCellTol must be in (0, 0.5)"
    );
    EXPECT_FATAL
    (
        entryRange::atLeast(1).get<label>(dict, "nSub"),
        "Invalid value 0 of entry 'nSub'",
        "nSub must be >= 1",
        "system/fvSolution.solvers.alpha"
    );
    EXPECT_FATAL
    (
        entryRange::atLeast(1).get<label>(dict, "absent"),
        "'absent'"
    );
}


// ************************************************************************* //
