#!/usr/bin/python3
# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tarnwick against OpenFOAM's interIsoFoam on a Newtonian dam break.

The dam break of tests/cases/tarnwickDamBreak (a water column 0.146 x
0.292 m in a 0.584 m box, open top) on N x N cells with a fixed time step,
run alternately by
  - interIsoFoam (isoAdvection, isoAlpha, interfaceProperties curvature),
  - Tarnwick, isoAdvection + isoAlpha, gradAlpha curvature, phase 1
    solventStress (the Newtonian set-up),
  - Tarnwick, isoAdvection + plicRDF, curvature model --curvature
    (RDF once that model is available; gradAlpha by default),
  - Tarnwick, isoAdvection + isoAlpha, phase 1 Oldroyd-B in the
    log-conformation representation (logConformationCorrected).
Prints the CPU time per step (from the ExecutionTime lines, start-up
excluded; the fastest of --repeat runs), its ratio to interIsoFoam's, the
peak resident memory (/usr/bin/time -v) and the largest drift of the phase
volume over the run (relative).  Target: Tarnwick's Newtonian set-up at
most 1.2 x interIsoFoam per step.  With --build NAME=DIR (repeatable) the
Tarnwick runs are made with the programs and libraries of each platform
directory DIR (bin/ and lib/ of a build), interleaved: before/after
comparisons under the same load.  --runs picks Tarnwick runs by their
first word after "Tarnwick" (isoAlpha, plicRDF, log-conformation).

    bench/tarnwickDamBreak.py [--n 96] [--steps 200] [--dt 2e-4]
                              [--repeat 2] [--curvature gradAlpha] [--keep]
                              [--build NAME=DIR ...] [--runs isoAlpha,...]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

import numpy as np

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(here, "..", "tests", "cases", "common"))
import channelCase as cc  # noqa: E402
import twoPhaseCase as tp  # noqa: E402

ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
ap.add_argument("--n", type=int, default=96)
ap.add_argument("--steps", type=int, default=200)
ap.add_argument("--dt", type=float, default=2e-4)
ap.add_argument("--repeat", type=int, default=2)
ap.add_argument("--curvature", default="gradAlpha")
ap.add_argument("--keep", action="store_true", help="keep the cases")
ap.add_argument("--build", action="append", default=[],
                help="NAME=DIR: Tarnwick from DIR/bin with DIR/lib")
ap.add_argument("--runs", default="isoAlpha,plicRDF,log-conformation")
args = ap.parse_args()

L = 0.584
x = (np.arange(args.n) + 0.5)*L/args.n
X, Y = np.meshgrid(x, x)
column = ((X < 0.146) & (Y < 0.292)).astype(float).ravel()
base = dict(nx=args.n, ny=args.n, Lx=L, Ly=L, alpha=column,
            sides=dict(left="wall", right="wall", bottom="wall",
                       top="atmosphere"),
            rho1=1000.0, etaS=1e-3, rho2=1.0, eta2=1.48e-5, sigma=0.07,
            dt=args.dt, endTime=args.steps*args.dt, writeInterval=1e9,
            nCorr=3, divU="Gauss limitedLinearV 1", pTolerance=1e-8,
            writeFormat="binary")

RUNS = {
    "interIsoFoam": dict(solver="interIsoFoam"),
    "Tarnwick isoAlpha gradAlpha": dict(),
    "Tarnwick plicRDF " + args.curvature: dict(
        reconstruction="plicRDF",
        curvature="surfaceTensionForceModel %s;" % args.curvature),
    "Tarnwick log-conformation": dict(
        representation="logConformationCorrected", etaS=5e-4, etaP=5e-4,
        lam=0.01),
}

wanted = args.runs.split(",")
RUNS = {name: kw for name, kw in RUNS.items()
        if name == "interIsoFoam" or name.split()[1] in wanted}
if args.build:
    RUNS = dict([("interIsoFoam", (RUNS["interIsoFoam"], None))] + [
        ("{} [{}]".format(name, label), (kw, platform))
        for label, platform in (b.split("=", 1) for b in args.build)
        for name, kw in RUNS.items() if name != "interIsoFoam"])
else:
    RUNS = {name: (kw, None) for name, kw in RUNS.items()}

root = cc.tempCase("benchTarnwick")


def environment(platform):
    env = dict(os.environ)
    if platform:
        env["PATH"] = os.path.join(platform, "bin") + ":" + env["PATH"]
        env["LD_LIBRARY_PATH"] = os.path.join(platform, "lib") + ":" \
            + env.get("LD_LIBRARY_PATH", "")
    return env


def timed(case, app, platform=None):
    proc = subprocess.run(["/usr/bin/time", "-v", app], cwd=case,
                          env=environment(platform),
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          universal_newlines=True)
    with open(os.path.join(case, "log." + app), "w") as f:
        f.write(proc.stdout)
    if proc.returncode != 0:
        sys.exit("{} failed in {}".format(app, case))
    cpu = [float(v) for v in re.findall(r"ExecutionTime = (\S+) s",
                                        proc.stdout)]
    perStep = (cpu[-1] - cpu[0])/(len(cpu) - 1)
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)",
                        proc.stdout).group(1))
    volumes = [float(v) for v in re.findall(
        r"Phase-1 volume fraction = (\S+)", proc.stdout)]
    drift = np.abs(np.array(volumes) - column.mean()).max()/column.mean()
    return perStep, rss/1024.0, drift


best = {}
for k in range(args.repeat):
    for name, (kw, platform) in RUNS.items():
        case = os.path.join(root, "%s_%d" % (re.sub(r"\W+", "_", name), k))
        p = tp.writeCase(case, **dict(base, **kw))
        result = timed(case, p["solver"], platform)
        if name not in best or result[0] < best[name][0]:
            best[name] = result

ref = best["interIsoFoam"][0]
print("\nDam break {0} x {0} cells, {1} steps of {2:g} s".format(
    args.n, args.steps, args.dt))
refMem = best["interIsoFoam"][1]
print("%-44s %12s %8s %10s %8s %14s" % ("run", "CPU/step (s)", "ratio",
                                        "memory MB", "ratio",
                                        "volume drift"))
for name, (perStep, mem, drift) in best.items():
    print("%-44s %12.4g %8.3f %10.1f %8.3f %14.2e" % (
        name, perStep, perStep/ref, mem, mem/refMem, drift))

if args.keep:
    print("cases kept in", root)
else:
    shutil.rmtree(root, ignore_errors=True)
