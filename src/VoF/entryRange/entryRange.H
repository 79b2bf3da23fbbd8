/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::entryRange

Description
    The valid values of a numeric dictionary entry: an interval whose ends
    are open, closed or absent, such as (0, 0.5), [0, 0.5) or >= 1.  get and
    getOrDefault read the entry and refuse a value outside the interval (NaN
    included) with a fatal input error that names the dictionary (its file),
    the key, the value and the interval:

    \verbatim
        tol = entryRange::open(0, 0.5).getOrDefault(dict, "surfCellTol", 1e-8);
        n = entryRange::atLeast(1).get<label>(dict, "nAlphaSubCycles");
    \endverbatim

SourceFiles
    entryRange.C

\*---------------------------------------------------------------------------*/

#ifndef entryRange_H
#define entryRange_H

#include "dictionary.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class entryRange;
Ostream& operator<<(Ostream& os, const entryRange& range);

/*---------------------------------------------------------------------------*\
                         Class entryRange Declaration
\*---------------------------------------------------------------------------*/

class entryRange
{
public:

    //- Kind of an end of the interval
    enum class bound { none, open, closed };


private:

    // Private data

        scalar lower_;
        bound lowerKind_;
        scalar upper_;
        bound upperKind_;


    // Private Member Functions

        //- Fatal input error: value of key in dict is outside the interval
        void refuse
        (
            const dictionary& dict,
            const word& key,
            const scalar value
        ) const;


public:

    // Constructors

        //- Construct from both ends and their kinds
        constexpr entryRange
        (
            const scalar lower,
            const bound lowerKind,
            const scalar upper,
            const bound upperKind
        )
        :
            lower_(lower),
            lowerKind_(lowerKind),
            upper_(upper),
            upperKind_(upperKind)
        {}


    // Named constructors

        //- [lower, inf)
        static constexpr entryRange atLeast(const scalar lower)
        {
            return entryRange(lower, bound::closed, 0, bound::none);
        }

        //- (lower, inf)
        static constexpr entryRange above(const scalar lower)
        {
            return entryRange(lower, bound::open, 0, bound::none);
        }

        //- (lower, upper)
        static constexpr entryRange open
        (
            const scalar lower,
            const scalar upper
        )
        {
            return entryRange(lower, bound::open, upper, bound::open);
        }

        //- [lower, upper)
        static constexpr entryRange closedOpen
        (
            const scalar lower,
            const scalar upper
        )
        {
            return entryRange(lower, bound::closed, upper, bound::open);
        }


    // Member Functions

        //- True when value lies in the interval (never for NaN)
        bool contains(const scalar value) const;

        //- Fatal input error naming dict, key and the interval unless
        //  value lies in it; returns value
        template<class Type>
        Type check(const dictionary& dict, const word& key, const Type& value)
        const
        {
            if (!contains(scalar(value)))
            {
                refuse(dict, key, scalar(value));
            }
            return value;
        }

        //- The required entry key of dict, checked
        template<class Type>
        Type get(const dictionary& dict, const word& key) const
        {
            return check(dict, key, dict.get<Type>(key));
        }

        //- The entry key of dict (deflt when absent), checked
        template<class Type>
        Type getOrDefault
        (
            const dictionary& dict,
            const word& key,
            const Type& deflt
        ) const
        {
            return check(dict, key, dict.getOrDefault<Type>(key, deflt));
        }


    // Ostream Operator

        //- The interval as "(0, 0.5)", "[0, 0.5)", ">= 1", "> 0"
        friend Ostream& operator<<(Ostream& os, const entryRange& range);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
