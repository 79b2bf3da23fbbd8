#!/usr/bin/python3
# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Strandel against OpenFOAM's pimpleFoam with the laminar Maxwell model.

The start-up channel of tests/cases (Oldroyd-B, E = 8, beta = 0.1) refined
across the channel to 1 x 50,000 cells, run by Strandel
(stressRepresentationUncorrected) and by pimpleFoam + Maxwell with the same
mesh, schemes, solver settings, time step and number of steps, alternately
on an otherwise idle machine.  Prints the wall time of each (the fastest of
--repeat runs) and their ratio, the peak resident memory (/usr/bin/time -v)
and each one's largest deviation of the centreline velocity from the
analytic series of Waters & King (1970).

The time step is 1e-3 s (300 steps: the first 0.3 s of the start-up): at
this resolution the 1e-2 s of the test cases makes both programs diverge
within a few dozen steps (the explicit coupling of stress and velocity of
the uncorrected stress formulation, which pimpleFoam's Maxwell model shares);
so do meshes with more than one cell along the flow.

    bench/strandelVsPimpleFoam.py [--ny 50000] [--dt 0.001] [--steps 300]
                                  [--repeat 2] [--keep]
"""

import argparse
import os
import re
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "cases", "common"))
import channelCase as cc  # noqa: E402

ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
ap.add_argument("--nx", type=int, default=1)
ap.add_argument("--ny", type=int, default=50000)
ap.add_argument("--steps", type=int, default=300)
ap.add_argument("--dt", type=float, default=0.001)
ap.add_argument("--repeat", type=int, default=2,
                help="runs of each program, alternating; the fastest counts")
ap.add_argument("--keep", action="store_true", help="keep the cases")
args = ap.parse_args()

root = cc.tempCase("bench")
endTime = args.steps*args.dt
params = dict(nx=args.nx, ny=args.ny, dt=args.dt, endTime=endTime,
              tolerance=1e-10, probeX=0.05/args.nx, probeY=0.5/args.ny)


def timed(case, app):
    """Wall time (s) and peak resident memory (MB) of one run."""
    t0 = time.time()
    proc = subprocess.run(["/usr/bin/time", "-v", app], cwd=case,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          universal_newlines=True)
    wall = time.time() - t0
    with open(os.path.join(case, "log." + app), "w") as f:
        f.write(proc.stdout)
    if proc.returncode != 0:
        sys.exit("{} failed in {}".format(app, case))
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)",
                        proc.stdout).group(1))
    return wall, rss/1024.0


best = {}
for k in range(args.repeat):
    # Alternate the two programs so that a change of machine load hits both
    for solver in ("Strandel", "pimpleFoam"):
        case = os.path.join(root, "{}{}".format(solver, k))
        cc.writeCase(case, solver=solver, **params)
        wall, mem = timed(case, solver)
        if solver not in best or wall < best[solver][0]:
            best[solver] = (wall, mem, cc.probeHistory(case))

results = {}
for solver in ("Strandel", "pimpleFoam"):
    wall, mem, (t, u) = best[solver]
    ua = cc.waterKing.centrelineHistory(t, y=0.5/args.ny)
    err = abs(u - ua).max()
    results[solver] = (wall, mem, err, len(t))
    print("{:<11} wall {:8.2f} s   peak RSS {:8.1f} MB   max |u - series| "
          "{:.3e} m/s over {} steps".format(solver, wall, mem, err, len(t)))

(ws, ms, es, _), (wp, mp, ep, _) = results["Strandel"], results["pimpleFoam"]
print("\n{} cells, dt = {} s, {} steps".format(args.nx*args.ny, args.dt,
                                               args.steps))
print("wall-time ratio Strandel/pimpleFoam: {:.3f}  (target <= 1.1)".format(
    ws/wp))
print("peak-memory ratio Strandel/pimpleFoam: {:.3f}".format(ms/mp))
print("error ratio Strandel/pimpleFoam: {:.3f}  (target <= 1)".format(es/ep))

if args.keep:
    print("cases kept in", root)
else:
    cc.cleanup(root)
