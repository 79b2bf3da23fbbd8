# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Box cases for the interface-force checks, run by surfaceForcesDriver.

writeCase() writes a box of n cells over [0, L] (blockMesh, optional
grading) with the patches "sides" (x and y faces, walls), "bottom" (z = 0,
wall) and "top" (z = L, patch), or, in 2-D, "sides", "bottom" (y = 0) and
"frontAndBack" (empty); constant/g, constant/hRef, transportProperties with
two phases and a surfaceForces sub-dictionary, and a phase fraction from
the cell fractions given.  circleFractions() gives the exact area fractions
of a disc in the cells of a uniform 2-D mesh; ballFractions() sub-samples
a ball.
"""

import os
import re

import numpy as np

import foamFieldFiles as ff

VELMORA_DIR = os.environ.get(
    "VELMORA_DIR",
    os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..")))
DRIVER = os.path.join(VELMORA_DIR, "platforms",
                      os.environ.get("WM_OPTIONS", ""), "testbin",
                      "surfaceForcesDriver")

SCHEMES = """ddtSchemes { default Euler; }
gradSchemes { default Gauss linear; }
divSchemes { default Gauss linear; }
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
"""


def cellCentres(n, L, grading=(1, 1, 1)):
    """Cell centres (x fastest) of blockMesh's box of n cells over [0, L]"""
    axes = []
    for ni, Li, gi in zip(n, L, grading):
        r = gi**(1.0/(ni - 1)) if ni > 1 else 1.0
        w = r**np.arange(ni)
        edges = np.concatenate([[0], np.cumsum(w)])*Li/w.sum()
        axes.append(edges)
    mids = [0.5*(e[1:] + e[:-1]) for e in axes]
    z, y, x = np.meshgrid(mids[2], mids[1], mids[0], indexing="ij")
    return np.column_stack([x.ravel(), y.ravel(), z.ravel()]), axes


def writeCase(case, n, L, fractions, surfaceForces, twoD=False,
              grading=(1, 1, 1), g=(0, 0, -9.81), hRef=None,
              bottom="type zeroGradient;", endTime=2, writeInterval=1):
    """Write the case; fractions: alpha of phase 1, one per cell"""
    os.makedirs(case, exist_ok=True)
    nx, ny, nz = n
    Lx, Ly, Lz = L
    if twoD:
        patches = """    sides  { type wall; faces ((0 4 7 3) (1 2 6 5) (3 7 6 2)); }
    bottom { type wall; faces ((0 1 5 4)); }
    frontAndBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }
"""
    else:
        patches = """    sides  { type wall; faces ((0 4 7 3) (1 2 6 5) (0 1 5 4) (3 7 6 2)); }
    bottom { type wall; faces ((0 3 2 1)); }
    top    { type patch; faces ((4 5 6 7)); }
"""
    ff.writeFile(case, "system/blockMeshDict", "dictionary", """scale 1;
vertices ((0 0 0) ({Lx} 0 0) ({Lx} {Ly} 0) (0 {Ly} 0)
    (0 0 {Lz}) ({Lx} 0 {Lz}) ({Lx} {Ly} {Lz}) (0 {Ly} {Lz}));
blocks (hex (0 1 2 3 4 5 6 7) ({nx} {ny} {nz})
    simpleGrading ({g0} {g1} {g2}));
edges ();
boundary
(
{patches});
""".format(Lx=Lx, Ly=Ly, Lz=Lz, nx=nx, ny=ny, nz=nz, g0=grading[0],
           g1=grading[1], g2=grading[2], patches=patches))

    ff.writeFile(case, "system/controlDict", "dictionary", """application surfaceForcesDriver;
startFrom startTime;
startTime 0;
stopAt endTime;
endTime {};
deltaT 1;
writeControl timeStep;
writeInterval {};
writeFormat ascii;
writePrecision 17;
timePrecision 6;
runTimeModifiable false;
""".format(endTime, writeInterval))
    ff.writeFile(case, "system/fvSchemes", "dictionary", SCHEMES)
    ff.writeFile(case, "system/fvSolution", "dictionary", "solvers {}\n")

    ff.writeFile(case, "constant/g", "uniformDimensionedVectorField",
                 "dimensions [0 1 -2 0 0 0 0];\nvalue (%r %r %r);" % tuple(g))
    if hRef is not None:
        ff.writeFile(case, "constant/hRef", "uniformDimensionedScalarField",
                     "dimensions [0 1 0 0 0 0 0];\nvalue %r;" % hRef)
    writeTransport(case, surfaceForces)

    last = "frontAndBack { type empty; }" if twoD else \
        "top { type zeroGradient; }"
    ff.writeFile(case, "0/alpha.water", "volScalarField", """dimensions [0 0 0 0 0 0 0];
internalField {};
boundaryField
{{
    sides {{ type zeroGradient; }}
    bottom {{ {} }}
    {}
}}
""".format(ff.fieldText(fractions), bottom, last))
    ff.run(case, "log.blockMesh", "blockMesh")


def writeTransport(case, surfaceForces):
    ff.writeFile(case, "constant/transportProperties", "dictionary", """phases (water air);
water {{ rho 1000; }}
air {{ rho 1; }}
surfaceForces
{{
{}
}}
""".format(surfaceForces))


def runDriver(case, np_=1, ok=True, args=()):
    """Run the driver (on np_ ranks, with extra arguments); returns the
    status, the log and the capillary limits per step"""
    status, text = ff.run(case, "log.driver", DRIVER, *args, np_=np_, ok=ok)
    limits = [[float(v) for v in m.groups()] for m in re.finditer(
        r"Capillary time-step limit (\S+) (\S+)", text)]
    return status, text, np.array(limits)


def readField(case, time, name):
    """(internal values, {patch: values}) of a written field"""
    d = ff.read(os.path.join(case, time, name))
    internal = ff.field(d["internalField"])
    patches = {}
    for patch, entries in d["boundaryField"].items():
        if "value" in entries:
            patches[patch] = ff.field(entries["value"])
    return internal, patches


def _chord(x, R):
    return np.sqrt(np.maximum(R*R - x*x, 0.0))


def _chordIntegral(x, R):
    """Antiderivative of sqrt(R^2 - x^2) on [-R, R]"""
    x = np.clip(x, -R, R)
    return 0.5*(x*_chord(x, R) + R*R*np.arcsin(x/R))


def discRectangleArea(R, x0, x1, y0, y1):
    """Exact area of the disc of radius R at the origin inside the
    rectangle [x0, x1] x [y0, y1]: the integral over x of the clipped
    chord, piecewise in closed form between the x where the chord's ends
    cross y0 or y1"""
    cuts = [x0, x1]
    for y in (y0, y1):
        if abs(y) < R:
            s = _chord(y, R)
            cuts += [-s, s]
    cuts += [-R, R]
    cuts = sorted(c for c in cuts if x0 <= c <= x1)
    area = 0.0
    for a, b in zip(cuts[:-1], cuts[1:]):
        if b - a <= 0:
            continue
        h = _chord(0.5*(a + b), R)
        top = "h" if h < y1 else "y"
        bot = "h" if -h > y0 else "y"
        if h == 0 or -h >= y1 or h <= y0:
            continue
        H = _chordIntegral(b, R) - _chordIntegral(a, R)
        upper = H if top == "h" else y1*(b - a)
        lower = -H if bot == "h" else y0*(b - a)
        area += upper - lower
    return area


def circleFractions(n, L, centre, R):
    """Exact area fractions of the disc in the cells of a uniform 2-D mesh
    (x fastest)"""
    dx, dy = L[0]/n[0], L[1]/n[1]
    out = np.zeros(n[0]*n[1])
    for j in range(n[1]):
        for i in range(n[0]):
            x0, y0 = i*dx - centre[0], j*dy - centre[1]
            out[j*n[0] + i] = discRectangleArea(R, x0, x0 + dx,
                                                y0, y0 + dy)/(dx*dy)
    return out


def ballFractions(n, L, centre, R, sub=6, grading=(1, 1, 1)):
    """Volume fractions of a ball by sub^3 samples per cell"""
    _, axes = cellCentres(n, L, grading)
    out = np.zeros(n[0]*n[1]*n[2])
    s = (np.arange(sub) + 0.5)/sub
    for k in range(n[2]):
        zs = axes[2][k] + s*(axes[2][k + 1] - axes[2][k])
        for j in range(n[1]):
            ys = axes[1][j] + s*(axes[1][j + 1] - axes[1][j])
            for i in range(n[0]):
                xs = axes[0][i] + s*(axes[0][i + 1] - axes[0][i])
                X, Y, Z = np.meshgrid(xs, ys, zs, indexing="ij")
                r2 = (X - centre[0])**2 + (Y - centre[1])**2 \
                    + (Z - centre[2])**2
                out[(k*n[1] + j)*n[0] + i] = np.mean(r2 < R*R)
    return out
