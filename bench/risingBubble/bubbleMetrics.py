#!/usr/bin/python3
# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Bubble metrics of rising-bubble runs against the published values.

    bubbleMetrics.py CASE [CASE ...] [--png FILE] [--label TEXT ...]

For each case written by risingBubbleCase.py and run to its end:
  - every time step, from the volume integrals of the function objects:
    bubble volume V_b = V - int(alpha1) and rise velocity
    v_b = (int(v) - int(alpha1 v))/V_b, alpha1 being the liquid fraction;
  - at every sampled phase fraction: bubble area A = int(1 - alpha1)/dz,
    centroid height y_c = int(y (1 - alpha1))/int(1 - alpha1) and
    circularity 2 sqrt(pi A)/P, P the length of the alpha1 = 0.5 contour
    of the cell-centre values (linear between centres).  The contour of
    a sharp fraction field zigzags about the interface: for the exact
    fractions of a disc it comes out 0.19 %, 0.25 % and 0.28 % long at 10,
    20 and 40 cells per radius (circularity that much low), wherever the
    centre lies; it is smooth in time, where per-cell segment sums with
    estimated normals jump by a per cent;
  - the extrema (parabola fitted within 0.05 of the discrete maximum of
    the rise velocity, 0.15 of the minimum of the circularity) and
    y_c at t = 3, with their relative errors against Hysing et al. (2009),
    test case 1 (values quoted below).
Prints one table per case; with --png draws the bubble shapes at the last
time, the rise velocities and the circularities against time, with the
published points.
"""

import argparse
import glob
import json
import math
import os
import re

import numpy as np

# Hysing et al., Int. J. Numer. Meth. Fluids 60 (2009) 1259, test case 1
PUBLISHED = dict(minCircularity=0.9013, tMinCircularity=1.90,
                 maxRiseVelocity=0.2417, tMaxRiseVelocity=0.92,
                 centroidAt3=1.081)

_NUMBER = r"[-+0-9.eE]+"


def readIntegrals(path):
    """(total volume, times, values per time as rows of floats)"""
    volume = None
    times, rows = [], []
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                m = re.match(r"# Volume\s*:\s*(\S+)", line)
                if m:
                    volume = float(m.group(1))
                continue
            items = line.split(None, 1)
            times.append(float(items[0]))
            rows.append([float(v) for v in re.findall(_NUMBER, items[1])])
    return volume, np.array(times), np.array(rows)


def riseHistory(case, p):
    """times, bubble volume, rise velocity per time step"""
    pp = os.path.join(case, "postProcessing")
    V, t, domain = readIntegrals(
        os.path.join(pp, "domainIntegrals", "0", "volFieldValue.dat"))
    _, tw, weighted = readIntegrals(
        os.path.join(pp, "bubbleLiquidIntegrals", "0", "volFieldValue.dat"))
    n = min(len(t), len(tw))
    if n == 0 or np.any(abs(t[:n] - tw[:n]) > 1e-12):
        raise SystemExit("%s: function-object outputs do not match" % case)
    Vb = V - domain[:n, 3]
    return t[:n], Vb, (domain[:n, 1] - weighted[:n, 1])/Vb


def readScalarField(path, n):
    """Internal values of an ASCII volScalarField file"""
    with open(path) as f:
        text = f.read()
    m = re.search(r"internalField\s+uniform\s+(%s)" % _NUMBER, text)
    if m:
        return np.full(n, float(m.group(1)))
    m = re.search(r"internalField\s+nonuniform\s+List<scalar>\s*(\d+)\s*\(",
                  text)
    count = int(m.group(1))
    values = np.array(text[m.end():text.index(")", m.end())].split(),
                      dtype=float)
    if count != n or len(values) != n:
        raise SystemExit("%s: %d values, mesh has %d cells" % (path, count, n))
    return values


def contourLines(alpha, p, level=0.5):
    """Polylines of alpha = level through the cell centres"""
    import contourpy
    dx, dy = p["width"]/p["nx"], p["height"]/p["ny"]
    x = (np.arange(p["nx"]) + 0.5)*dx
    y = (np.arange(p["ny"]) + 0.5)*dy
    gen = contourpy.contour_generator(x, y, alpha.reshape(p["ny"], p["nx"]))
    return gen.lines(level)


def shapeMetrics(alpha, p):
    """Bubble area, centroid height and circularity of one field"""
    dx, dy = p["width"]/p["nx"], p["height"]/p["ny"]
    y = np.repeat((np.arange(p["ny"]) + 0.5)*dy, p["nx"])
    bubble = 1 - alpha
    area = bubble.sum()*dx*dy
    perimeter = sum(np.hypot(*np.diff(line, axis=0).T).sum()
                    for line in contourLines(alpha, p))
    return area, (y*bubble).sum()*dx*dy/area, \
        2*math.sqrt(math.pi*area)/perimeter


def sampleTimes(case, alphaName):
    found = []
    for d in glob.glob(os.path.join(case, "[0-9]*")):
        try:
            t = float(os.path.basename(d))
        except ValueError:
            continue
        if os.path.exists(os.path.join(d, alphaName)):
            found.append((t, d))
    return sorted(found)


def shapeHistory(case, p):
    """sample times and (area, centroid height, circularity) at each"""
    n = p["nx"]*p["ny"]
    times, rows = [], []
    for t, d in sampleTimes(case, p["alpha"]):
        times.append(t)
        rows.append(shapeMetrics(
            readScalarField(os.path.join(d, p["alpha"]), n), p))
    return np.array(times), np.array(rows)


def extremum(t, v, kind, halfWidth):
    """(value, time) of the max or min of v(t): the vertex of the
    least-squares parabola through the points within halfWidth of it,
    found by re-centring the window from the discrete extremum (which
    smooths the wiggles of a sampled interface)"""
    i = int(np.argmax(v) if kind == "max" else np.argmin(v))
    value, centre = v[i], t[i]
    for _ in range(10):
        near = abs(t - centre) <= halfWidth
        if near.sum() < 3:
            break
        a, b, c = np.polyfit(t[near] - centre, v[near], 2)
        if a == 0 or (a < 0) != (kind == "max") \
                or abs(b/(2*a)) > halfWidth:
            break
        value, step = c - b*b/(4*a), -b/(2*a)
        centre += step
        if abs(step) < 1e-6:
            break
    return value, centre


def analyse(case):
    with open(os.path.join(case, "risingBubble.json")) as f:
        p = json.load(f)
    t, Vb, vb = riseHistory(case, p)
    ts, shape = shapeHistory(case, p)
    r = dict(case=case, solver=p["solver"], nx=p["nx"], ny=p["ny"],
             endTime=float(t[-1]), nSteps=len(t),
             riseTimes=t.tolist(), riseVelocity=vb.tolist(),
             sampleTimes=ts.tolist(), area=shape[:, 0].tolist(),
             centroid=shape[:, 1].tolist(), circularity=shape[:, 2].tolist(),
             initialArea=float(shape[0, 0]) if ts[0] == 0 else None,
             volumeDrift=float(abs(Vb - Vb[0]).max()/Vb[0]))
    r["maxRiseVelocity"], r["tMaxRiseVelocity"] = extremum(t, vb, "max",
                                                         0.05)
    if ts[-1] >= PUBLISHED["tMinCircularity"] + 0.1:
        r["minCircularity"], r["tMinCircularity"] = extremum(
            ts, shape[:, 2], "min", 0.15)
    at3 = np.flatnonzero(abs(ts - 3) < 1e-9)
    if len(at3):
        r["centroidAt3"] = float(shape[at3[0], 1])
    return r, p


def table(r):
    lines = ["%s: %s, %d x %d cells, %d steps to t = %g"
             % (r["case"], r["solver"], r["nx"], r["ny"], r["nSteps"],
                r["endTime"]),
             "  %-28s %10s %10s %9s" % ("quantity", "value", "published",
                                        "rel. err")]
    for key, label in (("minCircularity", "minimum circularity"),
                       ("tMinCircularity", "  its time"),
                       ("maxRiseVelocity", "maximum rise velocity"),
                       ("tMaxRiseVelocity", "  its time"),
                       ("centroidAt3", "centroid height at t = 3")):
        if key in r:
            err = r[key]/PUBLISHED[key] - 1
            lines.append("  %-28s %10.4f %10.4f %+8.2f%%"
                         % (label, r[key], PUBLISHED[key], 100*err))
        else:
            lines.append("  %-28s %10s %10.4f %9s"
                         % (label, "n/a", PUBLISHED[key], ""))
    lines.append("  %-28s %10.2e" % ("bubble volume drift",
                                     r["volumeDrift"]))
    return "\n".join(lines)


def plot(results, png, labels):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, (ax1, ax2, ax3) = plt.subplots(
        1, 3, figsize=(15, 5.5), gridspec_kw=dict(width_ratios=[1, 1.5, 1.5]))
    circle = np.linspace(0, 2*math.pi, 200)
    ax1.plot(0.5 + 0.25*np.cos(circle), 0.5 + 0.25*np.sin(circle), "k:",
             lw=0.8, label="t = 0")
    for k, ((r, p), label) in enumerate(zip(results, labels)):
        t, d = sampleTimes(r["case"], p["alpha"])[-1]
        alpha = readScalarField(os.path.join(d, p["alpha"]), p["nx"]*p["ny"])
        for i, line in enumerate(contourLines(alpha, p)):
            ax1.plot(line[:, 0], line[:, 1], lw=1, color="C%d" % k,
                     label="%s, t = %g" % (label, t) if i == 0 else None)
        ax2.plot(r["riseTimes"], r["riseVelocity"], lw=1, color="C%d" % k,
                 label=label)
        ax3.plot(r["sampleTimes"], r["circularity"], lw=1, color="C%d" % k,
                 label=label)
    ax1.axhline(PUBLISHED["centroidAt3"], color="k", lw=0.6, ls="--",
                label="published centroid height, t = 3")
    ax1.set_aspect("equal")
    ax1.set_xlim(0, 1)
    ax1.set_ylim(0.2, 1.6)
    ax1.set_xlabel("x")
    ax1.set_ylabel("y")
    ax1.set_title("bubble (alpha = 0.5)")
    ax1.legend(fontsize=7, loc="lower center")
    ax2.plot([PUBLISHED["tMaxRiseVelocity"]], [PUBLISHED["maxRiseVelocity"]],
             "k+", ms=12, label="published maximum")
    ax2.set_ylabel("rise velocity")
    ax3.plot([PUBLISHED["tMinCircularity"]], [PUBLISHED["minCircularity"]],
             "k+", ms=12, label="published minimum")
    ax3.set_ylabel("circularity")
    for ax in (ax2, ax3):
        ax.set_xlabel("t")
        ax.grid(alpha=0.3)
        ax.legend(fontsize=7)
    fig.suptitle("Rising bubble, Hysing et al. (2009) test case 1", fontsize=10)
    fig.tight_layout()
    fig.savefig(png, dpi=110)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("cases", nargs="+")
    parser.add_argument("--png")
    parser.add_argument("--label", nargs="*", default=[])
    parser.add_argument("--json", help="write the results to this file")
    a = parser.parse_args()
    results = [analyse(c) for c in a.cases]
    for r, _ in results:
        print(table(r))
    labels = a.label + ["%s %dx%d" % (r["solver"], r["nx"], r["ny"])
                        for r, _ in results[len(a.label):]]
    if a.png:
        plot(results, a.png, labels)
    if a.json:
        with open(a.json, "w") as f:
            json.dump([r for r, _ in results], f)


if __name__ == "__main__":
    main()
