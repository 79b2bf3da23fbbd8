# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cases for the interface-advection checks.

writeCase() writes one case that both the test driver advectAlpha (the VoF
library's advection schemes) and OpenFOAM's interIsoFoam and interFoam run
with a frozen flow: a blockMesh box, the phase fraction alpha.water given
per cell, the velocity either uniform or set every step by OpenFOAM's
setFlow function object (modes vortex2D in the x-z plane and vortex3D,
reversing at half the period given), and the two-phase files the peers
need.
The scheme settings go into the solver entry "alpha.water.*".

runDriver()/runPeer() run a case (serial or decomposed) and return the log
text; phaseVolumes() picks the driver's "Phase volume = " lines; shapeError()
is E1 = sum |alpha(T) - alpha(0)| V on a uniform mesh.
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
                      "advectAlpha")

WALLS = "walls"       # every side a wall (x-z plane 2-D: y empty)
CYCLIC_XZ = "cyclic"  # periodic in x and z, y empty (2-D)

SET_FLOW = """    setVelocity
    {{
        type            setFlow;
        libs            (fieldFunctionObjects);
        writeControl    writeTime;
        mode            {mode};
        scale           sine;
        scaleCoeffs
        {{
            amplitude   1;
            frequency   {frequency};
            t0          {t0};
            scale       1;
            level       0;
        }}
        origin          (0 0 0);
        refDir          (1 0 0);
        axis            (0 1 0);
    }}
"""


def _boundary(kind, twoD):
    if kind == CYCLIC_XZ:
        return """    left   { type cyclic; neighbourPatch right; faces ((0 4 7 3)); }
    right  { type cyclic; neighbourPatch left; faces ((1 2 6 5)); }
    bottom { type cyclic; neighbourPatch top; faces ((0 3 2 1)); }
    top    { type cyclic; neighbourPatch bottom; faces ((4 5 6 7)); }
    frontAndBack { type empty; faces ((0 1 5 4) (3 7 6 2)); }
""", ["left", "right", "bottom", "top"], "frontAndBack"
    if twoD:
        return """    walls { type wall; faces ((0 4 7 3) (1 2 6 5) (0 3 2 1) (4 5 6 7)); }
    frontAndBack { type empty; faces ((0 1 5 4) (3 7 6 2)); }
""", ["walls"], "frontAndBack"
    return """    walls { type wall; faces ((0 4 7 3) (1 2 6 5) (0 3 2 1) (4 5 6 7)
        (0 1 5 4) (3 7 6 2)); }
""", ["walls"], None


def _fieldFile(case, name, cls, dims, internal, patches, emptyPatch, bc):
    body = "dimensions {};\ninternalField {};\nboundaryField\n{{\n".format(
        dims, internal)
    for p in patches:
        body += "    {} {{ {} }}\n".format(p, bc(p))
    if emptyPatch:
        body += "    {} {{ type empty; }}\n".format(emptyPatch)
    body += "}\n"
    ff.writeFile(case, "0/" + name, cls, body)


def writeCase(case, n, L, alpha, alphaDict, flow=None, U=(0, 0, 0),
              deltaT=0.01, endTime=1.0, writeInterval=None, kind=WALLS,
              ddt="Euler", extraSchemes="", nProcs=1, mesh=None, period=8):
    """Write the case.  n, L: cells and lengths of the box (n[1] == 1 with
    an empty y direction for 2-D); alpha: one value per cell (blockMesh
    order, x fastest); alphaDict: entries of the solver entry; flow:
    "vortex2D", "vortex3D" or None (uniform U), scaled by cos(pi t/period)
    so that it reverses at period/2; mesh: blockMesh body to use instead
    of the box."""
    os.makedirs(case, exist_ok=True)
    twoD = n[1] == 1
    boundary, patches, emptyPatch = _boundary(kind, twoD)
    Lx, Ly, Lz = L
    ff.writeFile(case, "system/blockMeshDict", "dictionary", mesh or """scale 1;
vertices ((0 0 0) ({Lx} 0 0) ({Lx} {Ly} 0) (0 {Ly} 0)
    (0 0 {Lz}) ({Lx} 0 {Lz}) ({Lx} {Ly} {Lz}) (0 {Ly} {Lz}));
blocks (hex (0 1 2 3 4 5 6 7) ({nx} {ny} {nz}) simpleGrading (1 1 1));
edges ();
boundary
(
{boundary});
""".format(Lx=Lx, Ly=Ly, Lz=Lz, nx=n[0], ny=n[1], nz=n[2],
           boundary=boundary))

    functions = SET_FLOW.format(mode=flow, frequency=0.5/period,
                                t0=-0.5*period) if flow else ""
    ff.writeFile(case, "system/controlDict", "dictionary", """application advectAlpha;
startFrom startTime;
startTime 0;
stopAt endTime;
endTime {end};
deltaT {dt};
writeControl runTime;
writeInterval {wi};
purgeWrite 0;
writeFormat ascii;
writePrecision 17;
writeCompression off;
timeFormat general;
timePrecision 8;
runTimeModifiable no;
adjustTimeStep no;
maxCo 1e10;
maxAlphaCo 1e10;
maxDeltaT 1;
functions
{{
{functions}}}
""".format(end=endTime, dt=deltaT, wi=writeInterval or endTime,
           functions=functions))

    ff.writeFile(case, "system/fvSchemes", "dictionary", """ddtSchemes {{ default {ddt}; }}
gradSchemes {{ default Gauss linear; }}
divSchemes
{{
    default none;
    div(rhoPhi,U) Gauss linearUpwind grad(U);
    div(phi,alpha) Gauss vanLeer;
    div(phirb,alpha) Gauss linear;
    div(((rho*nuEff)*dev2(T(grad(U))))) Gauss linear;
}}
laplacianSchemes {{ default Gauss linear corrected; }}
interpolationSchemes {{ default linear; }}
snGradSchemes {{ default corrected; }}
{extra}
""".format(ddt=ddt, extra=extraSchemes))

    entries = "\n".join("        {} {};".format(k, v)
                        for k, v in alphaDict.items())
    ff.writeFile(case, "system/fvSolution", "dictionary", """solvers
{{
    "alpha.water.*"
    {{
{entries}
    }}
    "pcorr.*" {{ solver PCG; preconditioner DIC; tolerance 1e-10; relTol 0; }}
    p_rgh {{ solver PCG; preconditioner DIC; tolerance 1e-8; relTol 0.05; }}
    p_rghFinal {{ $p_rgh; relTol 0; }}
    U {{ solver smoothSolver; smoother symGaussSeidel; tolerance 1e-8; relTol 0; }}
}}
PIMPLE
{{
    frozenFlow yes;
    momentumPredictor no;
    nOuterCorrectors 1;
    nCorrectors 1;
    nNonOrthogonalCorrectors 0;
    pRefCell 0;
    pRefValue 0;
}}
relaxationFactors {{ equations {{ ".*" 1; }} }}
""".format(entries=entries))

    ff.writeFile(case, "system/decomposeParDict", "dictionary",
                 """numberOfSubdomains {np};
method scotch;
""".format(np=nProcs) if nProcs > 1 else "numberOfSubdomains 1;\n"
                 "method none;\n")

    ff.writeFile(case, "constant/g", "uniformDimensionedVectorField",
                 "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 0);\n")
    ff.writeFile(case, "constant/transportProperties", "dictionary",
                 """phases (water air);
water { transportModel Newtonian; nu 1e-06; rho 1000; }
air { transportModel Newtonian; nu 1.48e-05; rho 1; }
sigma 0;
""")
    ff.writeFile(case, "constant/turbulenceProperties", "dictionary",
                 "simulationType laminar;\n")

    def wallOr(value):
        return lambda p: ("type cyclic;" if kind == CYCLIC_XZ
                          else value)

    Utext = "uniform ({} {} {})".format(*U)
    _fieldFile(case, "U", "volVectorField", "[0 1 -1 0 0 0 0]", Utext,
               patches, emptyPatch, wallOr("type slip;"))
    _fieldFile(case, "p_rgh", "volScalarField", "[1 -1 -2 0 0 0 0]",
               "uniform 0", patches, emptyPatch,
               wallOr("type zeroGradient;"))
    _fieldFile(case, "alpha.water", "volScalarField", "[0 0 0 0 0 0 0]",
               ff.fieldText(alpha), patches, emptyPatch,
               wallOr("type zeroGradient;"))


def setDecomposition(case, nProcs, method="simple", n=None):
    """Decompose on nProcs ranks by method (simple: n = (nx ny nz))"""
    coeffs = ""
    if method in ("simple", "hierarchical"):
        coeffs = "{}Coeffs {{ n ({} {} {}); delta 0.001; order xyz; }}\n"\
            .format(method, *n)
    ff.writeFile(case, "system/decomposeParDict", "dictionary",
                 "numberOfSubdomains {};\nmethod {};\n{}".format(
                     nProcs, method, coeffs))


def setManualDecomposition(case, cellProcs):
    """Decompose by the given processor of every cell"""
    ff.writeFile(case, "constant/cellDecomposition", "labelList",
                 "{}\n(\n{}\n)\n".format(
                     len(cellProcs), "\n".join(str(p) for p in cellProcs)))
    ff.writeFile(case, "system/decomposeParDict", "dictionary",
                 "numberOfSubdomains {};\nmethod manual;\n"
                 "manualCoeffs {{ dataFile \"cellDecomposition\"; }}\n"
                 .format(max(cellProcs) + 1))


def mesh(case):
    ff.run(case, "log.blockMesh", "blockMesh")


def runDriver(case, nProcs=1, ok=True, log="log.advectAlpha",
              withStatus=False):
    """Run advectAlpha (decomposing first on nProcs > 1); log text, or
    (exit status, log text) withStatus"""
    if nProcs > 1:
        ff.run(case, "log.decomposePar", "decomposePar", "-force")
    status, text = ff.run(case, log, DRIVER, np_=nProcs, ok=ok)
    return (status, text) if withStatus else text


def runPeer(case, app, nProcs=1, log=None):
    """Run an OpenFOAM solver on the case; log text"""
    if nProcs > 1:
        ff.run(case, "log.decomposePar", "decomposePar", "-force")
    return ff.run(case, log or "log." + app, app, np_=nProcs)[1]


def phaseVolumes(text):
    """The driver's phase volumes: start value, then one per step"""
    return np.array([float(v) for v in
                     re.findall(r"^Phase volume = (\S+)", text, re.M)])


def readAlpha(case, time, name="alpha.water"):
    """Cell values of the phase fraction written at time (a string)"""
    d = ff.read(os.path.join(case, time, name))
    return ff.field(d["internalField"])


def reconstruct(case, time):
    ff.run(case, "log.reconstructPar", "reconstructPar", "-time", time)


def shapeError(case, time, cellVolume, name="alpha.water"):
    """E1 = sum |alpha(time) - alpha(0)| V on a uniform mesh"""
    a0 = readAlpha(case, "0", name)
    a1 = readAlpha(case, time, name)
    return float(np.abs(a1 - a0).sum()*cellVolume)
