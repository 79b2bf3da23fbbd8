// Velmora: viscoelastic flow toolkit for OpenFOAM
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The time-step limits maxCo and maxDeltaT of controlDict, as just read,
// must be positive, whether adjustTimeStep is on or not (it may be turned
// on while the run goes): the adjustment scales the step by maxCo and caps
// it at maxDeltaT, and a step of zero or less ends in a floating-point
// exception.

for
(
    const auto& limit
  : {std::make_pair("maxCo", maxCo), std::make_pair("maxDeltaT", maxDeltaT)}
)
{
    if (!(limit.second > 0))
    {
        FatalIOErrorInFunction(runTime.controlDict())
            << "Invalid " << limit.first << ' ' << limit.second << " in "
            << runTime.controlDict().name() << ": the time-step adjustment"
            << " needs " << limit.first << " > 0" << exit(FatalIOError);
    }
}
