# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Half-channel start-up case shared by the case tests and the benchmark.

A channel of half-width 1 m: nx x ny cells over 0.1 x 1 (x: flow direction,
cyclic; y = 0: symmetryPlane; y = 1: wall), one cell thick in z (empty).
The fluid starts from rest and is driven by a uniform body force per unit
mass G along x (vectorSemiImplicitSource in system/fvOptions).  The case is
written either for Strandel (constant/viscoelasticProperties, 0/tau) or for
OpenFOAM's pimpleFoam with the laminar Maxwell model (nu = solvent, nuM =
polymer, kinematic).  A probe samples U in the cell nearest the centreline.

With transpose=True the same channel is turned a quarter turn about z
(x, y, z -> y, x, -z): flow along y, centreline symmetryPlane at x = 0,
wall at x = 1.  Cells and faces keep their numbering, so the results
are those of the upright channel with x and y exchanged
(transposeValues maps them back).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import numpy as np

VELMORA_DIR = os.environ.get(
    "VELMORA_DIR",
    os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..")))
sys.path.insert(
    0, os.path.join(VELMORA_DIR, "tutorials", "Strandel", "startupChannel"))
import waterKing  # noqa: E402  (the analytic series)
import foamFieldFiles as ff  # noqa: E402

HEADER = """FoamFile
{{
    version     2.0;
    format      ascii;
    class       {cls};
    object      {obj};
}}

"""

# Patch conditions common to every field
CONSTRAINTS = """    left         { type cyclic; }
    right        { type cyclic; }
    centreline   { type symmetryPlane; }
    frontAndBack { type empty; }
"""


def writeFile(case, rel, body, cls="dictionary"):
    path = os.path.join(case, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(HEADER.format(cls=cls, obj=os.path.basename(rel)) + body)


def fieldBody(dims, value, wall):
    return ("dimensions {};\ninternalField uniform {};\nboundaryField\n{{\n"
            "{}    wall         {{ {} }}\n}}\n").format(
                dims, value, CONSTRAINTS, wall)


def viscoelasticProperties(p):
    """Text of constant/viscoelasticProperties for the parameters p."""
    stab = "    representation  {};\n".format(p["representation"])
    for key, value in p.get("stabilization", {}).items():
        stab += "    {:<15} {};\n".format(key, value)
    extra = ""
    for key, value in p.get("lawCoeffs", {}).items():
        extra += "    {:<15} {};\n".format(key, value)
    bsd = "" if p["alpha"] is None else \
        "    alpha           {};\n".format(p["alpha"])
    return """stabilization
{{
{stab}}}

rheology
{{
    type            {law};
    rho             rho [1 -3 0 0 0 0 0] {rho};
{bsd}{extra}
    solventViscosity
    {{
        viscosityModel  constantEta;
        constantEtaCoeffs {{ eta eta [1 -1 -1 0 0 0 0] {etaS}; }}
    }}

    polymerProperties
    {{
        viscosityModel  constantEta;
        relaxationModel constantLambda;
        constantEtaCoeffs {{ eta eta [1 -1 -1 0 0 0 0] {etaP}; }}
        constantLambdaCoeffs {{ lambda lambda [0 0 1 0 0 0 0] {lam}; }}
    }}

    thermoProperties
    {{
        thermoModel     isoThermal;
    }}
}}
""".format(stab=stab, bsd=bsd, extra=extra, **p)


DEFAULTS = dict(
    solver="Strandel", nx=1, ny=40, dt=0.01, endTime=12.0, writeInterval=None,
    rho=1.0, etaS=0.1, etaP=0.9, lam=8.0, G=2.0, nOuter=3, nCorr=2,
    ddt="backward", representation="stressRepresentationUncorrected",
    law="Oldroyd-B", alpha=1.0, stabilization=None, lawCoeffs=None,
    tolerance=1e-12, probeX=0.05, probeY=None, maxwell=True,
    convection="Gauss linear", transpose=False)


def writeCase(case, **kw):
    """Write a complete case (mesh made by blockMesh); returns parameters."""
    p = ff.caseParameters(DEFAULTS, kw)
    p["stabilization"] = p["stabilization"] or {}
    p["lawCoeffs"] = p["lawCoeffs"] or {}
    if p["writeInterval"] is None:
        p["writeInterval"] = p["endTime"]
    if p["probeY"] is None:
        p["probeY"] = 0.5/p["ny"]
    os.makedirs(case, exist_ok=True)

    points = [(0, 0, 0), (0.1, 0, 0), (0.1, 1, 0), (0, 1, 0),
              (0, 0, 0.1), (0.1, 0, 0.1), (0.1, 1, 0.1), (0, 1, 0.1)]
    if p["transpose"]:
        points = [(y, x, 0.1 - z) for x, y, z in points]
    p["vertices"] = " ".join("({:g} {:g} {:g})".format(*v) for v in points)
    p["force"] = "0 {} 0".format(p["G"]) if p["transpose"] \
        else "{} 0 0".format(p["G"])
    p["probe"] = "{probeY} {probeX} 0.05" if p["transpose"] \
        else "{probeX} {probeY} 0.05"
    p["probe"] = p["probe"].format(**p)

    writeFile(case, "system/blockMeshDict", """scale 1;
vertices ({vertices});
blocks (hex (0 1 2 3 4 5 6 7) ({nx} {ny} 1) simpleGrading (1 1 1));
boundary
(
    left  {{ type cyclic; neighbourPatch right; faces ((0 4 7 3)); }}
    right {{ type cyclic; neighbourPatch left; faces ((1 2 6 5)); }}
    centreline {{ type symmetryPlane; faces ((0 1 5 4)); }}
    wall  {{ type wall; faces ((3 7 6 2)); }}
    frontAndBack {{ type empty; faces ((0 3 2 1) (4 5 6 7)); }}
);
""".format(**p))

    writeFile(case, "system/controlDict", """application     {solver};
startFrom       startTime;
startTime       0;
stopAt          endTime;
endTime         {endTime};
deltaT          {dt};
writeControl    runTime;
writeInterval   {writeInterval};
writeFormat     ascii;
writePrecision  16;
timePrecision   8;
runTimeModifiable false;

functions
{{
    probes
    {{
        type            probes;
        libs            ("libsampling.so");
        writeControl    timeStep;
        writeInterval   1;
        fields          (U);
        probeLocations  (({probe}));
    }}
}}
""".format(**p))

    writeFile(case, "system/fvSchemes", """ddtSchemes      {{ default {ddt}; }}
gradSchemes     {{ default Gauss linear; }}
divSchemes
{{
    default         Gauss linear;
    div(phi,U)      {convection};
    div(phi,tau)    {convection};
    div(phi,sigma)  {convection};
}}
laplacianSchemes {{ default Gauss linear corrected; }}
interpolationSchemes {{ default linear; }}
snGradSchemes   {{ default corrected; }}
""".format(**p))

    writeFile(case, "system/fvSolution", """solvers
{{
    "p.*"
    {{
        solver          PCG;
        preconditioner  DIC;
        tolerance       {tolerance};
        relTol          0;
    }}
    "(U|sigma|tau|A).*"
    {{
        solver          PBiCGStab;
        preconditioner  DILU;
        tolerance       {tolerance};
        relTol          0;
    }}
}}

PIMPLE
{{
    nOuterCorrectors {nOuter};
    nCorrectors     {nCorr};
    nNonOrthogonalCorrectors 0;
    momentumPredictor yes;
    turbOnFinalIterOnly false;
    pRefCell        0;
    pRefValue       0;
}}
""".format(**p))

    writeFile(case, "system/fvOptions", """bodyForce
{{
    type            vectorSemiImplicitSource;
    active          yes;
    selectionMode   all;
    volumeMode      specific;
    injectionRateSuSp
    {{
        U           (({force}) 0);
    }}
}}
""".format(**p))

    writeFile(case, "0/U", fieldBody("[0 1 -1 0 0 0 0]", "(0 0 0)",
                                     "type noSlip;"), "volVectorField")
    writeFile(case, "0/p", fieldBody("[0 2 -2 0 0 0 0]", "0",
                                     "type zeroGradient;"), "volScalarField")

    if p["solver"] == "pimpleFoam":
        writeFile(case, "constant/transportProperties",
                  "transportModel  Newtonian;\nnu              {};\n".format(
                      p["etaS"]/p["rho"]))
        if p["maxwell"]:
            writeFile(case, "constant/turbulenceProperties", """simulationType laminar;
laminar
{{
    laminarModel    Maxwell;
    MaxwellCoeffs
    {{
        nuM         {};
        lambda      {};
    }}
}}
""".format(p["etaP"]/p["rho"], p["lam"]))
            writeFile(case, "0/sigma",
                      fieldBody("[0 2 -2 0 0 0 0]", "(0 0 0 0 0 0)",
                                "type zeroGradient;"), "volSymmTensorField")
        else:
            writeFile(case, "constant/turbulenceProperties",
                      "simulationType laminar;\n"
                      "laminar { laminarModel Stokes; }\n")
    else:
        writeFile(case, "constant/viscoelasticProperties",
                  viscoelasticProperties(p))
        writeFile(case, "0/tau",
                  fieldBody("[1 -1 -2 0 0 0 0]", "(0 0 0 0 0 0)",
                            "type zeroGradient;"), "volSymmTensorField")

    run(case, "blockMesh")
    return p


def run(case, app, *args, nProcs=1, check=True, log=None):
    """Run app in case (under mpirun for nProcs > 1); returns (rc, text)."""
    cmd = [app] + list(args)
    if nProcs > 1:
        cmd = ["mpirun", "--oversubscribe", "-np", str(nProcs)] + cmd \
            + ["-parallel"]
    proc = subprocess.run(cmd, cwd=case, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, universal_newlines=True)
    logName = log or "log." + os.path.basename(app)
    with open(os.path.join(case, logName), "w") as f:
        f.write(proc.stdout)
    if check and proc.returncode != 0:
        sys.stdout.write(proc.stdout[-4000:])
        raise RuntimeError("{} failed in {} (exit {})".format(
            " ".join(cmd), case, proc.returncode))
    return proc.returncode, proc.stdout


def probeHistory(case, field="U"):
    """Times and x components of the probed field (first probe)."""
    t, u = [], []
    path = os.path.join(case, "postProcessing", "probes", "0", field)
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            m = re.match(r"\s*(\S+)\s+\(?\s*(\S+)", line)
            t.append(float(m.group(1)))
            u.append(float(m.group(2)))
    return np.array(t), np.array(u)


def transposeValues(values):
    """Field values (n x 1, 3 or 6 components) of the transposed channel
    in the axes of the upright one, and the other way round"""
    values = np.asarray(values)
    n = values.shape[1]
    if n == 3:
        return values[:, [1, 0, 2]]*[1, 1, -1]
    if n == 6:
        # xx xy xz yy yz zz
        return values[:, [3, 1, 4, 0, 2, 5]]*[1, 1, -1, 1, -1, 1]
    return values


def _values(text):
    """Numbers of an OpenFOAM value entry: uniform or nonuniform List."""
    text = text.strip()
    if text.startswith("uniform"):
        body = text[len("uniform"):].strip().strip("()")
        return np.array([[float(v) for v in body.split()]])
    m = re.match(r"nonuniform\s+List<\w+>\s*(\d+)\s*\((.*)\)\s*$", text, re.S)
    if not m:
        raise ValueError("cannot parse field values: " + text[:80])
    n = int(m.group(1))
    rows = re.findall(r"\(([^()]*)\)", m.group(2))
    if rows:
        data = np.array([[float(v) for v in r.split()] for r in rows])
    else:
        data = np.array([[float(v)] for v in m.group(2).split()])
    assert len(data) == n
    return data


def readField(case, time, name):
    """Internal values (n x components) and a dict of patch values."""
    with open(os.path.join(case, str(time), name)) as f:
        text = f.read()
    internal = re.search(r"internalField\s+(.*?);\s*\nboundaryField",
                         text, re.S).group(1)
    patches = {}
    bf = text[text.index("boundaryField"):]
    for m in re.finditer(r"\n    (\w+)\s*\n\s*\{(.*?)\n    \}", bf, re.S):
        v = re.search(r"\bvalue\s+(.*?);", m.group(2), re.S)
        if v:
            patches[m.group(1)] = _values(v.group(1))
    return _values(internal), patches


def latestTime(case):
    times = [d for d in os.listdir(case)
             if re.match(r"^[0-9.e+-]+$", d) and d != "0"]
    return max(times, key=float)


def tempCase(tag):
    """A fresh temporary case directory (kept with VELMORA_KEEP_TEST_CASES)."""
    return tempfile.mkdtemp(prefix="velmora-{}-".format(tag))


def cleanup(path):
    if not os.environ.get("VELMORA_KEEP_TEST_CASES"):
        shutil.rmtree(path, ignore_errors=True)


class Checks:
    """Collects pass/fail lines; exit status non-zero on any failure."""

    def __init__(self):
        self.failed = 0

    def check(self, ok, text):
        print("{}  {}".format("PASS" if ok else "FAIL", text))
        if not ok:
            self.failed += 1
        return ok

    def relClose(self, name, value, ref, tol):
        err = abs(value - ref)/max(abs(ref), 1e-300)
        return self.check(
            err <= tol, "{}: {:.6g} vs {:.6g} (rel. diff. {:.2e}, tol {:.1e})"
            .format(name, value, ref, err, tol))

    def absClose(self, name, value, ref, tol):
        err = abs(value - ref)
        return self.check(
            err <= tol, "{}: {:.6g} vs {:.6g} (abs. diff. {:.2e}, tol {:.1e})"
            .format(name, value, ref, err, tol))

    def finish(self):
        print("{} check(s) failed".format(self.failed) if self.failed
              else "all checks passed")
        sys.exit(1 if self.failed else 0)
