#!/usr/bin/python3
# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Confined cylinder: case writer and drag coefficient.

Flow past a cylinder of radius R = 1 centred in a channel of half-width
H = 2R (blockage 0.5), mean inflow velocity U = 1, Oldroyd-B with
beta = etaS/eta0 = 0.59, eta0 = 1, Wi = lambda U/R; creeping flow (density
1e-4, Re = 1e-4).  Half the domain is meshed (symmetryPlane at y = 0): an
O-grid of three blocks around the cylinder inside the square |x| <= 2,
channel blocks upstream (to x = -20) and downstream (to x = 30).  The
inflow is the fully developed Oldroyd-B channel flow.

Drag per unit depth on the whole cylinder (twice the half), with Sf
pointing from the fluid into the cylinder:
    F = 2/depth sum_f [ rho p Sf - (tau_s + tau_p) . Sf ],
    tau_s . n from the wall-normal gradient of the tangential velocity
    (etaS u_t/d, d the distance of the wall cell's centre from the face);
    K = F_x/(eta0 U).
Parallel cases are read per processor directory.

    cylinder.py case DIR [level Wi representation solver]
    cylinder.py drag DIR [TIME]
"""

import os
import re
import subprocess
import sys

import numpy as np

R, H, LUP, LDOWN, DEPTH = 1.0, 2.0, 20.0, 30.0, 0.1
ETA0, BETA, RHO, UMEAN = 1.0, 0.59, 1e-4, 1.0

HEADER = ("FoamFile\n{\n    version 2.0;\n    format ascii;\n"
          "    class %s;\n    object %s;\n}\n\n")

# Cells per level: tangential per 45 degrees, radial, upstream, downstream
LEVELS = {
    0: (12, 16, 20, 40),
    1: (24, 32, 40, 80),
    2: (48, 64, 80, 160),
    3: (96, 128, 160, 320),
}


def write(case, rel, cls, body):
    path = os.path.join(case, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(HEADER % (cls, os.path.basename(rel)) + body + "\n")


def blockMeshDict(level):
    nt, nr, nu, nd = LEVELS[level]
    c = np.sqrt(0.5)*R
    v2 = [(-LUP, 0), (-H, 0), (-R, 0), (R, 0), (H, 0), (LDOWN, 0),
          (-LUP, H), (-H, H), (-c, c), (c, c), (H, H), (LDOWN, H)]
    verts = "".join("    (%.15g %.15g 0)\n" % v for v in v2) + \
        "".join("    (%.15g %.15g %g)\n" % (v[0], v[1], DEPTH) for v in v2)
    # Radial grading: first cell at the cylinder about 1/6 of the uniform
    # size, the gap cells towards the wall refined again (multi-grading)
    rad = "((0.7 0.6 8) (0.3 0.4 0.5))"
    radIn = "((0.3 0.4 2) (0.7 0.6 0.125))"
    up, down = 1/12.0, 20.0
    s = np.sin(np.radians(22.5))*R
    k = np.cos(np.radians(22.5))*R
    arcs = ""
    for dz, o in ((0, 0), (DEPTH, 12)):
        arcs += "    arc %d %d (%.15g %.15g %g)\n" % (2 + o, 8 + o, -k, s, dz)
        arcs += "    arc %d %d (0 %.15g %g)\n" % (8 + o, 9 + o, R, dz)
        arcs += "    arc %d %d (%.15g %.15g %g)\n" % (9 + o, 3 + o, k, s, dz)

    def hexb(v, n, grading):
        vv = list(v) + [i + 12 for i in v]
        return "    hex (%s) (%d %d 1) %s\n" % (
            " ".join(map(str, vv)), n[0], n[1], grading)

    blocks = (
        hexb((0, 1, 7, 6), (nu, nt), "simpleGrading (%g 1 1)" % up)
        + hexb((1, 2, 8, 7), (nr, nt),
               "edgeGrading (%s %s %s %s 1 1 1 1 1 1 1 1)"
               % (radIn, radIn, radIn, radIn))
        + hexb((8, 9, 10, 7), (2*nt, nr),
               "edgeGrading (1 1 1 1 %s %s %s %s 1 1 1 1)"
               % (rad, rad, rad, rad))
        + hexb((3, 4, 10, 9), (nr, nt),
               "edgeGrading (%s %s %s %s 1 1 1 1 1 1 1 1)"
               % (rad, rad, rad, rad))
        + hexb((4, 5, 11, 10), (nd, nt), "simpleGrading (%g 1 1)" % down))

    def quad(a, b):
        return "(%d %d %d %d)" % (a, b, b + 12, a + 12)

    return """scale 1;
vertices
(
{verts});
edges
(
{arcs});
blocks
(
{blocks});
boundary
(
    inlet {{ type patch; faces ({inlet}); }}
    outlet {{ type patch; faces ({outlet}); }}
    cylinder {{ type wall; faces ({cyl}); }}
    wall {{ type wall; faces ({wall}); }}
    symmetry {{ type symmetryPlane; faces ({sym}); }}
    frontAndBack {{ type empty; faces ({fb}); }}
);""".format(
        verts=verts, arcs=arcs, blocks=blocks,
        inlet=quad(6, 0), outlet=quad(5, 11),
        cyl=" ".join([quad(2, 8), quad(8, 9), quad(9, 3)]),
        wall=" ".join([quad(7, 6), quad(10, 7), quad(11, 10)]),
        sym=" ".join([quad(0, 1), quad(1, 2), quad(3, 4), quad(4, 5)]),
        fb=" ".join("(%d %d %d %d)" % q for q in
                    [(0, 6, 7, 1), (1, 7, 8, 2), (8, 7, 10, 9),
                     (3, 9, 10, 4), (4, 10, 11, 5)]
                    + [(a + 12, b + 12, c + 12, d + 12) for a, b, c, d in
                       [(0, 1, 7, 6), (1, 2, 8, 7), (8, 9, 10, 7),
                        (3, 4, 10, 9), (4, 5, 11, 10)]]))


def inflow(nt, lam, etaP):
    """Fully developed Oldroyd-B channel flow at the inlet face centres:
    U, tau and the log-conformation"""
    y = (np.arange(nt) + 0.5)*H/nt
    u = 1.5*UMEAN*(1 - (y/H)**2)
    gd = -3*UMEAN*y/H**2
    U = np.stack([u, 0*u, 0*u], axis=1)
    tau = np.zeros((nt, 6))
    tau[:, 0] = 2*lam*etaP*gd**2
    tau[:, 1] = etaP*gd
    logC = np.zeros((nt, 6))
    for i in range(nt):
        C = np.eye(3)
        C[0, 0] += 2*(lam*gd[i])**2
        C[0, 1] = C[1, 0] = lam*gd[i]
        w, Q = np.linalg.eigh(C)
        L = Q @ np.diag(np.log(w)) @ Q.T
        logC[i] = [L[0, 0], L[0, 1], L[0, 2], L[1, 1], L[1, 2], L[2, 2]]
    return U, tau, logC


def listText(values):
    values = np.atleast_2d(values)
    kind = {3: "vector", 6: "symmTensor"}[values.shape[1]]
    return "nonuniform List<%s> %d(%s)" % (kind, len(values), " ".join(
        "(" + " ".join("%.15g" % c for c in row) + ")" for row in values))


def field(dims, internal, inlet, outlet, walls, wallValue=None):
    body = """dimensions {dims};
internalField uniform {internal};
boundaryField
{{
    inlet {{ {inlet} }}
    outlet {{ {outlet} }}
    cylinder {{ {walls} }}
    wall {{ {walls} }}
    symmetry {{ type symmetryPlane; }}
    frontAndBack {{ type empty; }}
}}"""
    return body.format(**locals())


def writeCase(case, level=1, Wi=0.0, representation="solventStress",
              solver="StrandelSteady", nIter=200000, writeEvery=2000,
              dt=0.002, endTime=10.0, divTau="Gauss CubistaTDC",
              relaxU=0.9, relaxP=0.5, pseudoDt=0.05):
    nt = LEVELS[level][0]
    lam = Wi*R/UMEAN
    etaS, etaP = BETA*ETA0, (1 - BETA)*ETA0
    newtonian = representation == "solventStress"
    if newtonian:
        etaS, etaP = ETA0, 0.0
    U, tau, logC = inflow(nt, lam, etaP)
    steady = solver == "StrandelSteady"
    # The polymer stress advances in pseudo-time in the steady solver (the
    # conformation equations relax explicitly, and the stress equation
    # coupled at once to the velocity diverges from rest)
    pseudo = steady and representation != "solventStress"
    if pseudo:
        dt, endTime = pseudoDt, nIter*pseudoDt
    write(case, "system/blockMeshDict", "dictionary", blockMeshDict(level))
    write(case, "system/controlDict", "dictionary", """application {solver};
startFrom latestTime;
startTime 0;
stopAt endTime;
endTime {end};
deltaT {dt};
writeControl timeStep;
writeInterval {we};
purgeWrite 2;
writeFormat ascii;
writePrecision 12;
timePrecision 10;
runTimeModifiable true;""".format(
        solver=solver, end=nIter if steady and not pseudo else endTime,
        dt=1 if steady and not pseudo else dt, we=writeEvery))
    write(case, "system/fvSchemes", "dictionary", """ddtSchemes {{ default {ddt}; }}
gradSchemes {{ default Gauss linear; }}
divSchemes
{{
    default Gauss linear;
    div(phi,U) Gauss linear;
    div(phi,tau) {divTau};
    div(phi,A) {divTau};
}}
laplacianSchemes {{ default Gauss linear corrected; }}
interpolationSchemes {{ default linear; }}
snGradSchemes {{ default corrected; }}
fluxRequired {{ default no; p; }}""".format(
        ddt="steadyState" if steady and not pseudo else
        ("Euler" if steady else "backward"), divTau=divTau))
    write(case, "system/fvSolution", "dictionary", """solvers
{{
    "p.*" {{ solver GAMG; smoother DIC; tolerance 1e-10; relTol {prel}; }}
    "(U|tau|A).*" {{ solver PBiCGStab; preconditioner DILU;
        tolerance 1e-12; relTol 0; }}
}}
SIMPLE {{ nNonOrthogonalCorrectors 1; pRefCell 0; pRefValue 0; }}
PIMPLE {{ nOuterCorrectors 1; nCorrectors 2; nNonOrthogonalCorrectors 1;
    momentumPredictor yes; pRefCell 0; pRefValue 0; }}
relaxationFactors
{{
    {relax}
}}""".format(prel=0.01 if steady else 0,
             relax=("fields { p %g; } equations { U %g; }"
                    % (relaxP, relaxU)) if steady else ""))
    wallU = "type noSlip;"
    write(case, "0/U", "volVectorField", field(
        "[0 1 -1 0 0 0 0]", "(0 0 0)",
        "type fixedValue; value %s;" % listText(U), "type zeroGradient;",
        wallU))
    write(case, "0/p", "volScalarField", field(
        "[0 2 -2 0 0 0 0]", "0", "type zeroGradient;",
        "type fixedValue; value uniform 0;", "type zeroGradient;"))
    wallTau = "type linearExtrapolate; value uniform (0 0 0 0 0 0);"
    write(case, "0/tau", "volSymmTensorField", field(
        "[1 -1 -2 0 0 0 0]", "(0 0 0 0 0 0)",
        "type fixedValue; value %s;" % listText(tau), "type zeroGradient;",
        wallTau))
    write(case, "0/A", "volSymmTensorField", field(
        "[0 0 0 0 0 0 0]", "(0 0 0 0 0 0)",
        "type fixedValue; value %s;" % listText(logC), "type zeroGradient;",
        wallTau))
    if newtonian:
        stab = "representation solventStress;"
        law = ""
    else:
        stab = "representation %s;" % representation
        if representation.startswith("log"):
            stab += " type naturalLogarithm; diag symmDiagQL; alpha 1;"
        law = "type Oldroyd-B; alpha 1;"
    write(case, "constant/viscoelasticProperties", "dictionary", """
stabilization {{ {stab} }}
rheology
{{
    {law}
    rho rho [1 -3 0 0 0 0 0] {rho};
    solventViscosity
    {{
        viscosityModel constantEta;
        constantEtaCoeffs {{ eta eta [1 -1 -1 0 0 0 0] {etaS}; }}
    }}
    polymerProperties
    {{
        viscosityModel constantEta;
        relaxationModel constantLambda;
        constantEtaCoeffs {{ eta eta [1 -1 -1 0 0 0 0] {etaP}; }}
        constantLambdaCoeffs {{ lambda lambda [0 0 1 0 0 0 0] {lam}; }}
    }}
    thermoProperties {{ thermoModel isoThermal; }}
}}""".format(stab=stab, law=law, rho=RHO, etaS=etaS, etaP=etaP,
             lam=lam if lam > 0 else 1e-12))
    subprocess.run(["blockMesh"], cwd=case, check=True,
                   stdout=open(os.path.join(case, "log.blockMesh"), "w"))
    return dict(etaS=etaS, etaP=etaP, lam=lam)


# ------------------------------------------------------------------- reading

def _text(path):
    with open(path) as f:
        return f.read()


def _list(text, start=0):
    """numpy array of the OpenFOAM list beginning at or after start"""
    m = re.compile(r"(\d+)\s*\(").search(text, start)
    n = int(m.group(1))
    i = m.end()
    depth, j = 1, i
    while depth:
        c = text[j]
        depth += c == "("
        depth -= c == ")"
        j += 1
    nums = np.array(re.sub(r"[()]", " ", text[i:j - 1]).split(), dtype=float)
    return nums.reshape(n, -1) if n else nums.reshape(0, 1)


def patchInfo(mesh, name):
    text = _text(os.path.join(mesh, "boundary"))
    m = re.search(r"\n\s*%s\s*\{([^}]*)\}" % name, text)
    if not m:
        return 0, 0
    n = int(re.search(r"nFaces\s+(\d+)", m.group(1)).group(1))
    s = int(re.search(r"startFace\s+(\d+)", m.group(1)).group(1))
    return s, n


def internalValues(path):
    text = _text(path)
    i = text.index("internalField")
    head = text[i:i + 200]
    if "uniform" in head.split("\n")[0] and "nonuniform" not in head:
        return None
    return _list(text, i)


def patchValues(path, patch):
    text = _text(path)
    i = text.index("boundaryField")
    m = re.compile(r"\n\s*%s\s*\{" % patch).search(text, i)
    block = text[m.end():text.index("}", m.end())]
    if "value" not in block or "nonuniform" not in block:
        return None
    return _list(text, m.end() + block.index("value"))


_centres = {}


def dragPart(root, time, etaS, polymer=True):
    """Force (x, y) on the cylinder faces of one mesh (serial or processor)"""
    mesh = os.path.join(root, "constant", "polyMesh")
    start, n = patchInfo(mesh, "cylinder")
    if n == 0:
        return np.zeros(2)
    pts = _list(_text(os.path.join(mesh, "points")))
    ftext = _text(os.path.join(mesh, "faces"))
    # faces: n(a b c d) per line; take the cylinder's
    allFaces = re.findall(r"4\((\d+) (\d+) (\d+) (\d+)\)", ftext)
    faces = np.array(allFaces[start:start + n], dtype=int)
    owner = _list(_text(os.path.join(mesh, "owner")))[:, 0].astype(int)
    own = owner[start:start + n]
    p0, p1, p2, p3 = (pts[faces[:, k]] for k in range(4))
    sf = 0.5*np.cross(p2 - p0, p3 - p1)
    cf = 0.25*(p0 + p1 + p2 + p3)
    mag = np.linalg.norm(sf, axis=1)
    nf = sf/mag[:, None]
    t = os.path.join(root, time)
    if root not in _centres:
        _centres[root] = internalValues(os.path.join(t, "C"))
    cc = _centres[root][own]
    U = internalValues(os.path.join(t, "U"))[own]
    p = internalValues(os.path.join(t, "p"))[own, 0]
    tauW = patchValues(os.path.join(t, "tau"), "cylinder")
    if not polymer:
        tauW = np.zeros((n, 6))
    elif tauW is None:
        tauI = internalValues(os.path.join(t, "tau"))
        tauW = np.zeros((n, 6)) if tauI is None else tauI[own]
    d = np.sum(nf*(cf - cc), axis=1)
    ut = U - np.sum(U*nf, axis=1)[:, None]*nf
    fs = etaS*(mag/d)[:, None]*ut
    xx, xy, xz, yy, yz, zz = tauW.T
    tn = np.stack([xx*sf[:, 0] + xy*sf[:, 1], xy*sf[:, 0] + yy*sf[:, 1]],
                  axis=1)
    fp = RHO*p[:, None]*sf[:, :2]
    return (fp + fs[:, :2] - tn).sum(axis=0)


def cellCentres(case, time, parallel):
    args = ["postProcess", "-func", "writeCellCentres", "-time", time]
    if parallel:
        args = ["mpirun", "--oversubscribe", "-np", str(parallel)] + args \
            + ["-parallel"]
    subprocess.run(args, cwd=case, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def drag(case, time=None, etaS=None):
    """K = F_x/(eta0 U) of the whole cylinder at a time (default latest)"""
    procs = sorted(d for d in os.listdir(case) if d.startswith("processor"))
    roots = [os.path.join(case, d) for d in procs] or [case]
    if time is None:
        times = [d for d in os.listdir(roots[0])
                 if re.match(r"^[0-9.e+-]+$", d) and float(d) > 0]
        time = max(times, key=float)
    text = _text(os.path.join(case, "constant", "viscoelasticProperties"))
    if etaS is None:
        m = re.search(r"solventViscosity.*?eta\s+\[[^]]*\]\s*([0-9.eE+-]+)",
                      text, re.S)
        etaS = float(m.group(1))
    # solventStress: tau is the solvent stress, already counted
    polymer = "solventStress" not in text
    if roots[0] not in _centres and \
            not os.path.exists(os.path.join(roots[0], time, "C")):
        cellCentres(case, time, len(procs))
    F = sum(dragPart(r, time, etaS, polymer) for r in roots)
    return 2*F[0]/(DEPTH*ETA0*UMEAN), time


def _replace(path, old, new, stamp):
    with open(path) as f:
        text = f.read()
    tmp = path + ".new"
    with open(tmp, "w") as f:
        f.write(text.replace(old, new))
    os.utime(tmp, (stamp, stamp))
    os.replace(tmp, path)


def run(case, nProcs=1, tol=1e-5, maxWall=3600.0):
    """Run the case's solver until the drag coefficient has converged:
    K is evaluated at every write; the run is stopped (stopAt writeNow)
    once the geometric estimate of the remaining change of K is below
    tol K.  Returns (K, iterations or time, wall seconds, history)."""
    import time as clock
    text = _text(os.path.join(case, "system", "controlDict"))
    solver = re.search(r"application\s+(\w+);", text).group(1)
    cmd = [solver]
    if nProcs > 1:
        write(case, "system/decomposeParDict", "dictionary",
              "numberOfSubdomains %d;\nmethod hierarchical;\n"
              "coeffs { n (%d 1 1); order xyz; }" % (nProcs, nProcs))
        subprocess.run(["decomposePar", "-force"], cwd=case, check=True,
                       stdout=open(os.path.join(case, "log.decomposePar"),
                                   "w"))
        cmd = ["mpirun", "--oversubscribe", "-np", str(nProcs), solver,
               "-parallel"]
    log = open(os.path.join(case, "log." + solver), "w")
    proc = subprocess.Popen(cmd, cwd=case, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT,
                            universal_newlines=True)
    every = int(re.search(r"writeInterval\s+(\d+);", text).group(1))
    start, step, hist, stopped = clock.time(), 0, [], False
    cdPath = os.path.join(case, "system", "controlDict")
    stamp = os.path.getmtime(cdPath) + 1000.0
    for line in proc.stdout:
        log.write(line)
        if line.startswith("Time = "):
            step += 1
            tname = line.split()[2]
        if line.startswith("ExecutionTime") and step % every == 0 \
                and not stopped:
            K = drag(case, tname)[0]
            hist.append((tname, K, clock.time() - start))
            print("  %s: K = %.5f (%.0f s)" % (tname, K, hist[-1][2]),
                  flush=True)
            done = clock.time() - start > maxWall
            if len(hist) >= 3:
                d1 = abs(hist[-1][1] - hist[-2][1])
                d0 = abs(hist[-2][1] - hist[-3][1])
                r = d1/d0 if d0 > 0 else 0.0
                rest = d1*r/(1 - r) if r < 1 else np.inf
                done = done or (rest < tol*abs(K) and d1 < 10*tol*abs(K))
            if done:
                stamp += 1000.0
                _replace(cdPath, "stopAt endTime;", "stopAt writeNow;",
                         stamp)
                stopped = True
    proc.wait()
    log.close()
    _replace(cdPath, "stopAt writeNow;", "stopAt endTime;", stamp + 1000)
    if not hist:
        return float("nan"), "failed", clock.time() - start, hist
    return hist[-1][1], hist[-1][0], clock.time() - start, hist


if __name__ == "__main__":
    if sys.argv[1] == "case":
        a = sys.argv[2:]
        writeCase(a[0], int(a[1]) if len(a) > 1 else 1,
                  float(a[2]) if len(a) > 2 else 0.0,
                  a[3] if len(a) > 3 else "solventStress",
                  a[4] if len(a) > 4 else "StrandelSteady")
    elif sys.argv[1] == "drag":
        K, t = drag(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
        print("K = %.5f at time %s" % (K, t))
