# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Planar extrudate (die) swell for Tarnwick, as a case.

Half of a 2-D slit die and the free jet leaving it, in creeping flow
(units: die half-width H = 1, mean die velocity U = 1, liquid viscosity
eta0 = etaS + etaP = 1):

    y = Ha  +-----------------------------------+  "top": open
            | "dieFace" (wall)        air        |
    y = H   +--------+..........................| "outlet": open
            | die    | liquid (starts straight)  |
    y = 0   +--------+---------------------------+  "centreline"
          x = -Lin   0                        x = Lout

"inlet" (x = -Lin): the fully developed die flow, velocity
u = 3/2 U (1 - y^2) as face averages (flux exactly U H), liquid only, and
for Oldroyd-B its stress tau_xy = etaP du/dy, tau_xx = 2 lambda etaP
(du/dy)^2 with the matching log-conformation A = log(I + tau lambda/etaP),
all as nonuniform lists.  "dieWall" (y = H, x < 0) and "dieFace" no slip;
"top" and "outlet" open (total pressure 0, inflow of air only);
"centreline" a symmetryPlane; one cell thick, empty front and back.
Uniform square cells, n per H.  The liquid starts as the straight
extrudate (alpha = 1 for y < H) with the die's velocity profile (and its
stress inside the die only), so the free surface only has to rise to its
swollen state.  Creeping flow: rho = Re eta0/(U H) with Re = 0.01 by
default, air 1000 times less dense and viscous, no surface tension, no
gravity.  The time step is at most 10 rho h^2/eta0 (h the cell size): the
explicit viscosity-gradient term of the momentum equation breaks up into
a vortex at the die lip at twice that.

    dieSwellCase.py CASE [--cells 10] [--Wi 0] [--beta 0.5] [--Lout 10]
        [--endTime 12] [--writeInterval 1] [--maxCo 0.5] [--Re 0.01]

writes the case (and runs blockMesh); Wi = lambda U/H = 0 is the Newtonian
liquid ("solventStress"), Wi > 0 Oldroyd-B with etaS = beta eta0 in the
log-conformation representation.  The swell ratio chi = h/H, with h the
column integral of alpha.liquid averaged over x in [Lout/2 - 1,
Lout/2 + 1] (levelled off, away from the die exit and the outlet), comes
from swellRatio(case, time); surfaceHeights(case, time) gives h at every column of the free region.
dieSwell.json in the case holds the parameters.
"""

import argparse
import json
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "cases", "common"))
import foamFieldFiles as ff  # noqa: E402
import twoPhaseCase as tp  # noqa: E402

ALPHA = "alpha.liquid"

DEFAULTS = dict(cells=10, Lin=4.0, Lout=10.0, Ha=2.0, Wi=0.0, beta=0.5,
                Re=0.01, airRatio=1e-3, endTime=12.0, writeInterval=1.0,
                maxCo=0.5, maxDeltaT=None, nOuter=1, nCorr=3,
                window=1.0)

# Patch conditions of each boundary kind: U, p_rgh, alpha, stress
OPEN = dict(
    U="type pressureInletOutletVelocity; value uniform (0 0 0);",
    p_rgh="type totalPressure; p0 uniform 0; value uniform 0;",
    alpha="type inletOutlet; inletValue uniform 0; value uniform 0;",
    stress="type zeroGradient;")
WALL = dict(U="type noSlip;", p_rgh="type fixedFluxPressure; value uniform 0;",
            alpha="type zeroGradient;", stress="type zeroGradient;")
SYMMETRY = dict((role, "type symmetryPlane;") for role in WALL)
KINDS = dict(dieWall=WALL, dieFace=WALL, top=OPEN, outlet=OPEN,
             centreline=SYMMETRY)


def blocks(p):
    """Cells of the die, the free lower and the free upper block"""
    n = p["cells"]
    return ((int(round(p["Lin"]*n)), n), (int(round(p["Lout"]*n)), n),
            (int(round(p["Lout"]*n)), int(round((p["Ha"] - 1)*n))))


def writeMesh(case, p):
    (ni, n), (no, _), (_, na) = blocks(p)
    dz = 1.0/p["cells"]
    corners = [(-p["Lin"], 0), (0, 0), (p["Lout"], 0), (-p["Lin"], 1),
               (0, 1), (p["Lout"], 1), (0, p["Ha"]), (p["Lout"], p["Ha"])]
    vertices = " ".join("(%r %r %r)" % (x, y, z) for z in (0.0, dz)
                        for x, y in corners)
    ff.writeFile(case, "system/blockMeshDict", "dictionary", """scale 1;
vertices ({vertices});
blocks
(
    hex (0 1 4 3 8 9 12 11) ({ni} {n} 1) simpleGrading (1 1 1)
    hex (1 2 5 4 9 10 13 12) ({no} {n} 1) simpleGrading (1 1 1)
    hex (4 5 7 6 12 13 15 14) ({no} {na} 1) simpleGrading (1 1 1)
);
edges ();
boundary
(
    inlet {{ type patch; faces ((0 8 11 3)); }}
    dieWall {{ type wall; faces ((3 11 12 4)); }}
    dieFace {{ type wall; faces ((4 12 14 6)); }}
    top {{ type patch; faces ((6 14 15 7)); }}
    outlet {{ type patch; faces ((2 5 13 10) (5 7 15 13)); }}
    centreline {{ type symmetryPlane; faces ((0 1 9 8) (1 2 10 9)); }}
    frontAndBack {{ type empty; faces ((0 3 4 1) (1 4 5 2) (4 6 7 5)
        (8 9 12 11) (9 10 13 12) (12 13 15 14)); }}
);
""".format(vertices=vertices, ni=ni, n=n, no=no, na=na))


def cellCentres(p):
    """Cell centres in the mesh's cell order (block by block, x fastest)"""
    (ni, n), (no, _), (_, na) = blocks(p)
    h = 1.0/p["cells"]
    out = []
    for nx, ny, x0, y0 in ((ni, n, -p["Lin"], 0.0), (no, n, 0.0, 0.0),
                           (no, na, 0.0, 1.0)):
        y, x = np.meshgrid(y0 + (np.arange(ny) + 0.5)*h,
                           x0 + (np.arange(nx) + 0.5)*h, indexing="ij")
        out.append(np.column_stack([x.ravel(), y.ravel()]))
    return np.vstack(out)


def dieFlow(y0, y1, p):
    """Fully developed die flow over the strips [y0, y1] of the inlet:
    face-average velocity, and the polymer stress and log-conformation at
    the strip centres (zero without polymer)"""
    y0, y1 = np.asarray(y0, dtype=float), np.asarray(y1, dtype=float)
    u = 1.5*(1 - (y0*y0 + y0*y1 + y1*y1)/3)
    U = np.column_stack([u, 0*u, 0*u])
    tau = np.zeros((len(u), 6))
    logC = np.zeros((len(u), 6))
    if p["Wi"] > 0:
        lam, etaP = p["Wi"], 1 - p["beta"]
        wi = -3*lam*0.5*(y0 + y1)          # lambda du/dy
        tau[:, 0] = 2*etaP/lam*wi*wi       # xx xy xz yy yz zz
        tau[:, 1] = etaP/lam*wi
        for k, w in enumerate(wi):
            C = np.array([[1 + 2*w*w, w], [w, 1]])
            ev, Q = np.linalg.eigh(C)
            L = Q @ np.diag(np.log(ev)) @ Q.T
            logC[k, [0, 1, 3]] = L[0, 0], L[0, 1], L[1, 1]
    return U, tau, logC


def _boundary(entries):
    lines = ["    %-12s { %s }" % (patch, text) for patch, text in entries]
    lines.append("    %-12s { type empty; }" % "frontAndBack")
    return "boundaryField\n{\n" + "\n".join(lines) + "\n}\n"


def writeFields(case, p):
    h = 1.0/p["cells"]
    n = p["cells"]
    strips = np.arange(n)*h, (np.arange(n) + 1)*h
    Uin, tauIn, AIn = dieFlow(*strips, p)
    xy = cellCentres(p)
    liquid = xy[:, 1] < 1
    ys = np.where(liquid, xy[:, 1], 0.0)
    Uc, tauC, AC = dieFlow(ys - 0.5*h, ys + 0.5*h, p)
    mask = liquid[:, None]
    stressed = (liquid & (xy[:, 0] < 0))[:, None]
    fields = (
        ("U", "volVectorField", "[0 1 -1 0 0 0 0]", Uc*mask,
         "type fixedValue; value %s;" % ff.fieldText(Uin), "U"),
        ("p_rgh", "volScalarField", "[1 -1 -2 0 0 0 0]", None,
         WALL["p_rgh"], "p_rgh"),
        (ALPHA, "volScalarField", "[0 0 0 0 0 0 0]", liquid*1.0,
         "type fixedValue; value uniform 1;", "alpha"),
        ("tau", "volSymmTensorField", "[1 -1 -2 0 0 0 0]", tauC*stressed,
         "type fixedValue; value %s;" % ff.fieldText(tauIn), "stress"),
        ("A", "volSymmTensorField", "[0 0 0 0 0 0 0]", AC*stressed,
         "type fixedValue; value %s;" % ff.fieldText(AIn), "stress"))
    for name, cls, dims, values, inlet, role in fields:
        entries = [("inlet", inlet)] + [(patch, kind[role]) for patch, kind
                                        in KINDS.items()]
        internal = "uniform 0" if values is None else ff.fieldText(values)
        ff.writeFile(case, "0/" + name, cls, "dimensions %s;\n"
                     "internalField %s;\n%s" % (dims, internal,
                                                 _boundary(entries)))


def solverSettings(p):
    """The two-phase settings of twoPhaseCase for this case"""
    viscoelastic = p["Wi"] > 0
    rho1 = p["Re"]
    h = 1.0/p["cells"]
    maxDeltaT = p["maxDeltaT"] or 10*rho1*h*h
    return dict(
        tp.DEFAULTS, solver="Tarnwick",
        representation="logConformationCorrected" if viscoelastic
        else "solventStress",
        rho1=rho1, etaS=p["beta"] if viscoelastic else 1.0,
        etaP=1 - p["beta"] if viscoelastic else 0.0, lam=p["Wi"] or 1.0,
        rho2=rho1*p["airRatio"], eta2=p["airRatio"], sigma=0.0,
        curvature="surfaceTensionForceModel gradAlpha;", g=(0, 0, 0),
        reconstruction="plicRDF", nOuter=p["nOuter"], nCorr=p["nCorr"],
        momentumPredictor="yes", dt=0.1*maxDeltaT, endTime=p["endTime"],
        writeInterval=p["writeInterval"], adjustTimeStep="yes",
        maxCo=p["maxCo"], maxAlphaCo=p["maxCo"], maxDeltaT=maxDeltaT,
        divTau="Gauss upwind", pTolerance=1e-9,
        writeFormat="ascii")


def writeCase(case, **kw):
    """Write the case and its mesh; returns the parameters used"""
    p = ff.caseParameters(DEFAULTS, kw)
    os.makedirs(case, exist_ok=True)
    s = solverSettings(p)
    p["maxDeltaT"] = s["maxDeltaT"]
    writeMesh(case, p)
    writeFields(case, p)
    ff.writeFile(case, "system/controlDict", "dictionary", tp.controlDict(s))
    ff.writeFile(case, "system/fvSchemes", "dictionary", tp.fvSchemes(s))
    ff.writeFile(case, "system/fvSolution", "dictionary", tp.fvSolution(s))
    ff.writeFile(case, "constant/transportProperties", "dictionary",
                 tp.transportProperties(s))
    ff.writeFile(case, "constant/g", "uniformDimensionedVectorField",
                 "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 0);")
    ff.writeFile(case, "constant/turbulenceProperties", "dictionary",
                 "simulationType laminar;")
    with open(os.path.join(case, "dieSwell.json"), "w") as f:
        json.dump(p, f, indent=1)
    ff.run(case, "log.blockMesh", "blockMesh")
    return p


def parameters(case):
    with open(os.path.join(case, "dieSwell.json")) as f:
        return json.load(f)


def surfaceHeights(case, time):
    """x of the free-region columns and h(x), the column integral of the
    phase fraction"""
    p = parameters(case)
    (ni, n), (no, _), (_, na) = blocks(p)
    alpha = ff.field(ff.read(os.path.join(case, time, ALPHA))
                     ["internalField"], ni*n + no*(n + na))
    lower = alpha[ni*n:ni*n + no*n].reshape(n, no)
    upper = alpha[ni*n + no*n:].reshape(na, no)
    x = (np.arange(no) + 0.5)/p["cells"]
    return x, (lower.sum(axis=0) + upper.sum(axis=0))/p["cells"]


def swellRatio(case, time):
    """chi = h/H averaged over the levelled-off stretch of the jet"""
    p = parameters(case)
    x, h = surfaceHeights(case, time)
    mid = 0.5*p["Lout"]
    inside = np.abs(x - mid) < p["window"]
    return float(h[inside].mean())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("case")
    parser.add_argument("--cells", type=int, default=DEFAULTS["cells"])
    for key in ("Wi", "beta", "Lout", "endTime", "writeInterval", "maxCo",
                "Re"):
        parser.add_argument("--" + key, type=float, default=DEFAULTS[key])
    a = parser.parse_args()
    p = writeCase(a.case, **dict((k, getattr(a, k)) for k in (
        "cells", "Wi", "beta", "Lout", "endTime", "writeInterval", "maxCo",
        "Re")))
    print("%s: die swell, %d cells per H, Wi %g, beta %g, maxDeltaT %g" % (
        a.case, p["cells"], p["Wi"], p["beta"], p["maxDeltaT"]))


if __name__ == "__main__":
    main()
