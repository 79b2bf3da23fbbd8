/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "entryRange.H"
#include "error.H"
#include <cmath>
#include <cstdio>
#include <cstdlib>

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

//- Shortest text that reads back as x, whatever the precision of the
//  output streams (0.6 rather than 0.59999999999999998)
std::string shortText(const double x)
{
    // The fewest significant digits that read back as x
    char buf[32];
    for (int digits = 1; digits <= 17; ++digits)
    {
        std::snprintf(buf, sizeof(buf), "%.*g", digits, x);
        if (!std::isfinite(x) || std::strtod(buf, nullptr) == x)
        {
            break;
        }
    }
    return buf;
}

} // End anonymous namespace

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::entryRange::refuse
(
    const dictionary& dict,
    const word& key,
    const scalar value
) const
{
    FatalIOErrorInFunction(dict)
        << "Invalid value " << shortText(value).c_str() << " of entry '"
        << key << "' in dictionary " << dict.name() << nl
        << "    " << key << " must be " << *this
        << exit(FatalIOError);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::entryRange::contains(const scalar value) const
{
    // No comparison with a NaN, which would raise an exception
    if (std::isnan(value))
    {
        return false;
    }

    const bool aboveLower =
        lowerKind_ == bound::none
     || (lowerKind_ == bound::open ? value > lower_ : value >= lower_);

    const bool belowUpper =
        upperKind_ == bound::none
     || (upperKind_ == bound::open ? value < upper_ : value <= upper_);

    return aboveLower && belowUpper;
}


// * * * * * * * * * * * * * * * Ostream Operator  * * * * * * * * * * * * * //

Foam::Ostream& Foam::operator<<(Ostream& os, const entryRange& range)
{
    using bound = entryRange::bound;

    if (range.upperKind_ == bound::none)
    {
        os  << (range.lowerKind_ == bound::open ? "> " : ">= ")
            << shortText(range.lower_).c_str();
    }
    else if (range.lowerKind_ == bound::none)
    {
        os  << (range.upperKind_ == bound::open ? "< " : "<= ")
            << shortText(range.upper_).c_str();
    }
    else
    {
        os  << (range.lowerKind_ == bound::open ? "in (" : "in [")
            << shortText(range.lower_).c_str() << ", "
            << shortText(range.upper_).c_str()
            << (range.upperKind_ == bound::open ? ")" : "]");
    }

    return os;
}


// ************************************************************************* //
