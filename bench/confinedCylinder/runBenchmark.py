#!/usr/bin/python3
# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Confined-cylinder benchmark: drag coefficient K against Wi, by hand.

    runBenchmark.py WORKDIR [NPROCS] [run ...]

Runs each listed run (default: all of RUNS) in WORKDIR/<name> on NPROCS
ranks (default 6) until K has converged (cylinder.run), appends the
results to WORKDIR/results.json, then prints the table against the
published values and draws K against Wi with them (WORKDIR/K-Wi.png).

Published values (Alves, Pinho & Oliveira, JNNFM 97 (2001) 207; Hulsen,
Fattal & Kupferman, JNNFM 127 (2005) 27): Newtonian 132.36, Wi = 0.3:
123.19, Wi = 0.6: 117.78.  Targets: 0.3 % (Newtonian), 0.5 % (Wi > 0).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cylinder  # noqa: E402

PUBLISHED = {0.0: 132.36, 0.3: 123.19, 0.6: 117.78}
TARGET = {0.0: 0.003, 0.3: 0.005, 0.6: 0.005}

# name: (level, Wi, representation, solver)
RUNS = {
    "N-1": (1, 0.0, "solventStress", "StrandelSteady"),
    "N-2": (2, 0.0, "solventStress", "StrandelSteady"),
    "N-3": (3, 0.0, "solventStress", "StrandelSteady"),
    "S03-1": (1, 0.3, "stressRepresentationUncorrected", "StrandelSteady"),
    "S03-2": (2, 0.3, "stressRepresentationUncorrected", "StrandelSteady"),
    "S06-1": (1, 0.6, "stressRepresentationUncorrected", "StrandelSteady"),
    "S06-2": (2, 0.6, "stressRepresentationUncorrected", "StrandelSteady"),
    "L03-2": (2, 0.3, "logConformationUncorrected", "StrandelSteady"),
    "L06-2": (2, 0.6, "logConformationUncorrected", "StrandelSteady"),
    "L06-1": (1, 0.6, "logConformationUncorrected", "StrandelSteady"),
    "C03-2": (2, 0.3, "logConformationCorrected", "StrandelSteady"),
    "C06-2": (2, 0.6, "logConformationCorrected", "StrandelSteady"),
    "T03-1": (1, 0.3, "stressRepresentationUncorrected", "Strandel"),
}


def cells(level):
    nt, nr, nu, nd = cylinder.LEVELS[level]
    return 4*nt*nr + nt*(nu + nd)


def table(results):
    print("%-6s %5s %4s %-32s %-15s %7s %10s %8s %8s %7s"
          % ("run", "level", "Wi", "representation", "solver", "cells",
             "K", "error", "iters", "wall/s"))
    for name, r in sorted(results.items(), key=lambda i: (i[1]["Wi"],
                                                          i[1]["rep"],
                                                          i[1]["level"])):
        err = r["K"]/PUBLISHED[r["Wi"]] - 1
        ok = "ok" if abs(err) <= TARGET[r["Wi"]] else "OFF"
        print("%-6s %5d %4.1f %-32s %-15s %7d %10.4f %+7.3f%% %8s %7.0f %s"
              % (name, r["level"], r["Wi"], r["rep"], r["solver"],
                 cells(r["level"]), r["K"], 100*err, r["t"], r["wall"], ok))


def plot(results, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=(6, 4.2))
    wi = sorted(PUBLISHED)
    ax.plot(wi, [PUBLISHED[w] for w in wi], "ks", mfc="none", ms=9,
            label="published (Alves et al. 2001)")
    styles = {"solventStress": "o", "stressRepresentationUncorrected": "o",
              "logConformationUncorrected": "^"}
    for level, col in ((1, "tab:blue"), (2, "tab:red"), (3, "tab:green")):
        for rep, mk in styles.items():
            pts = sorted((r["Wi"], r["K"]) for r in results.values()
                         if r["level"] == level and r["rep"] == rep
                         and r["solver"] == "StrandelSteady")
            if rep == "solventStress" or not pts:
                continue
            newt = [r["K"] for r in results.values() if r["level"] == level
                    and r["rep"] == "solventStress"]
            pts = ([(0.0, newt[0])] if newt else []) + pts
            ax.plot(*zip(*pts), marker=mk, color=col, ls="-" if mk == "o"
                    else "none", ms=8 if mk == "o" else 6, label="StrandelSteady, %s, mesh %d (%d cells)"
                    % ("stress" if mk == "o" else "log-conformation",
                       level, cells(level)))
    ax.set_xlabel("Wi = lambda U / R")
    ax.set_ylabel("K = F / (eta0 U)")
    ax.set_title("Confined cylinder, Oldroyd-B, beta = 0.59")
    ax.grid(alpha=0.3)
    ax.legend(fontsize=7)
    fig.tight_layout()
    fig.savefig(path, dpi=120)


def main():
    work = os.path.abspath(sys.argv[1])
    nProcs = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    names = sys.argv[3:] or list(RUNS)
    os.makedirs(work, exist_ok=True)
    store = os.path.join(work, "results.json")
    results = json.load(open(store)) if os.path.exists(store) else {}
    for name in names:
        level, Wi, rep, solver = RUNS[name]
        case = os.path.join(work, name)
        print("%s: level %d, Wi %g, %s, %s" % (name, level, Wi, rep, solver),
              flush=True)
        if not os.path.isdir(case):
            kw = dict(writeEvery=1000 if solver == "StrandelSteady"
                      else 250)
            if rep.startswith("log"):
                # Smaller pseudo-time step and velocity relaxation: the
                # explicit relaxation of the log-conformation diverges from
                # rest with those of the stress
                kw.update(pseudoDt=0.005, relaxU=0.7)
            cylinder.writeCase(case, level, Wi, rep, solver, **kw)
        K, t, wall, hist = cylinder.run(case, nProcs)
        results[name] = dict(level=level, Wi=Wi, rep=rep, solver=solver,
                             K=K, t=t, wall=wall, hist=hist)
        json.dump(results, open(store, "w"), indent=1)
    table(results)
    plot(results, os.path.join(work, "K-Wi.png"))


if __name__ == "__main__":
    main()
