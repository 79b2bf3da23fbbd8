/*---------------------------------------------------------------------------*\
    Velmora: viscoelastic flow toolkit for OpenFOAM
    SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    velmoraDeterministicGraphMap

Description
    SCOTCH_graphMap in an execution context of its own, so that the same
    graph is mapped the same way in every run and every environment.

    OpenFOAM's scotch decomposition calls this in place of SCOTCH_graphMap
    (Make/options renames the call).  Debian's scotch 7 maps in a default
    context that runs two threads (or SCOTCH_PTHREAD_NUMBER) and is not
    deterministic: its threaded coarsening matches vertices in the order
    the threads reach them, so two decompositions of the same mesh could
    differ, and every parallel result with them.  The context made here
    asks for deterministic algorithms, which give one mapping whatever the
    number of threads, and has a private pseudo-random generator with a
    fixed seed: scotch 7.0.3 reads no fixed-seed option but takes the seed
    of its global generator from its build flags.

    Each option is set with the value 1 on its own: scotch 7.0.3's
    SCOTCH_contextOptionSetNum picks its case by the value instead of the
    option number, so other values are refused, and setting the
    deterministic option does not set the fixed seed with it.

SourceFiles
    deterministicGraphMap.C

\*---------------------------------------------------------------------------*/

#include <cstdio>
#include <type_traits>

// The library's other source calls this function under the name of the
// scotch routine; here the name is scotch's own again
#undef SCOTCH_graphMap
#include "scotch.h"

// Seed of the private pseudo-random generator (that of scotch's fixed-seed
// builds)
static const SCOTCH_Num seed = 1;

extern "C" int velmoraDeterministicGraphMap
(
    SCOTCH_Graph* const graph,
    const SCOTCH_Arch* const arch,
    SCOTCH_Strat* const strategy,
    SCOTCH_Num* const parts
)
{
    SCOTCH_Context context;
    if (SCOTCH_contextInit(&context) != 0)
    {
        return 1;
    }

    SCOTCH_Graph bound;
    int status =
        SCOTCH_contextOptionSetNum
        (
            &context, SCOTCH_OPTIONNUMDETERMINISTIC, 1
        )
     || SCOTCH_contextOptionSetNum
        (
            &context, SCOTCH_OPTIONNUMRANDOMFIXEDSEED, 1
        )
     || SCOTCH_contextRandomClone(&context)
     || SCOTCH_graphInit(&bound);

    if (status == 0)
    {
        SCOTCH_contextRandomSeed(&context, seed);

        status = SCOTCH_contextBindGraph(&context, graph, &bound);
        if (status == 0)
        {
            status = SCOTCH_graphMap(&bound, arch, strategy, parts);
        }
        SCOTCH_graphExit(&bound);
    }

    SCOTCH_contextExit(&context);

    return status;
}


// The same signature as the routine it stands for
static_assert
(
    std::is_same
    <
        decltype(&velmoraDeterministicGraphMap),
        decltype(&SCOTCH_graphMap)
    >::value,
    "velmoraDeterministicGraphMap differs in signature from SCOTCH_graphMap"
);
