# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two-phase box cases for Tarnwick (and, where the set-up allows, the
stock interIsoFoam on the same mesh and schemes).

writeCase(case, **kw) writes a 2-D box of nx x ny cells over [0, Lx] x
[0, Ly] (one cell of thickness Lz, empty front and back) made by blockMesh
(or, with nz > 1, a 3-D box of nx x ny x nz cells with walls in front and
back),
with sides "left", "right", "bottom", "top" each of a kind:
  "wall"       no slip (or the wall velocity given in wallVelocity),
  "cyclic"     left-right or bottom-top pairs,
  "atmosphere" open: total pressure 0, inflow of phase 2 only,
  "empty"      no solution direction across it (e.g. top and bottom of
               a one-cell-high, one-dimensional box).
Phase 1 ("liquid", alpha.liquid) is viscoelastic in the representation
named (stabilization entries as the single-phase cases use them), phase 2
("gas") Newtonian.  alpha and U are uniform values or one value per cell
(x fastest).  The fields p_rgh, U, alpha.liquid, tau and A are written at
0; fvOptions text goes to system/fvOptions.  For interIsoFoam
(solver="interIsoFoam") the same case gets the stock transportProperties
(Newtonian phase 1 of viscosity etaS).  The texts of transportProperties,
controlDict, fvSchemes and fvSolution are also given for other geometries
(transportProperties(p) etc., p: DEFAULTS updated).

cellCentres(p) gives the cell centres in the cell order of the mesh.
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import channelCase as cc  # noqa: E402
import conformationCase as cf  # noqa: E402
import foamFieldFiles as ff  # noqa: E402

DEFAULTS = dict(
    solver="Tarnwick", nx=20, ny=20, nz=1, Lx=1.0, Ly=1.0, Lz=None,
    sides=dict(left="wall", right="wall", bottom="wall", top="wall"),
    wallVelocity={}, alpha=0.0, U=(0, 0, 0),
    representation="solventStress", law="Oldroyd-B", rho1=1000.0,
    etaS=1e-3, etaP=0.0, lam=1.0, bsd=1.0, rho2=1.0, eta2=1e-5,
    sigma=0.07, curvature="surfaceTensionForceModel gradAlpha;",
    g=(0, -9.81, 0), advection="isoAdvection", reconstruction="isoAlpha",
    alphaControls="", nAlphaSubCycles=1, cAlpha=1, nOuter=1, nCorr=3,
    momentumPredictor="no", dt=1e-3, endTime=0.01, writeInterval=None,
    adjustTimeStep="no", maxCo=1, maxAlphaCo=1, maxCapillaryNum=1,
    maxDeltaT=1, ddt="Euler", divU="Gauss linear", divTau="Gauss linear",
    pRef=None,
    pTolerance=1e-12, fvOptions=None, controlExtra="", pimpleExtra="",
    writeFormat="ascii")

# Patch conditions of each side kind: U, p_rgh, alpha, stress fields
KINDS = {
    "wall": dict(
        U="type noSlip;",
        p_rgh="type fixedFluxPressure; value uniform 0;",
        alpha="type zeroGradient;", stress="type zeroGradient;"),
    "cyclic": dict(U="type cyclic;", p_rgh="type cyclic;",
                   alpha="type cyclic;", stress="type cyclic;"),
    "atmosphere": dict(
        U="type pressureInletOutletVelocity; value uniform (0 0 0);",
        p_rgh="type totalPressure; p0 uniform 0; value uniform 0;",
        alpha="type inletOutlet; inletValue uniform 0; value uniform 0;",
        stress="type zeroGradient;"),
    "empty": dict(U="type empty;", p_rgh="type empty;", alpha="type empty;",
                  stress="type empty;"),
}

# blockMesh patch type of each side kind but "cyclic"
PATCH_TYPES = {"wall": "wall", "atmosphere": "patch", "empty": "empty"}

# blockMesh faces of each side of the box (vertices of hex (0 .. 7))
FACES = {"left": "(0 4 7 3)", "right": "(1 2 6 5)",
         "bottom": "(0 1 5 4)", "top": "(3 7 6 2)"}
PARTNER = {"left": "right", "right": "left", "bottom": "top", "top": "bottom"}


def _fieldValue(value, kind):
    values = np.asarray(value, dtype=float)
    if (kind == "scalar" and values.ndim == 0) or \
            (kind != "scalar" and values.ndim == 1):
        if kind == "scalar":
            return "uniform %.17g" % values
        return "uniform (" + " ".join("%.17g" % v for v in values) + ")"
    return ff.fieldText(values)


def _field(p, name, cls, dims, value, role):
    lines = []
    for side, kind in p["sides"].items():
        bc = KINDS[kind][role]
        if role == "U" and kind == "wall" and side in p["wallVelocity"]:
            bc = "type fixedValue; value uniform (%r %r %r);" % \
                tuple(p["wallVelocity"][side])
        lines.append("    %-12s { %s }" % (side, bc))
    if p["nz"] > 1:
        lines.append("    %-12s { %s }" % ("frontAndBack", KINDS["wall"][role]))
    else:
        lines.append("    %-12s { type empty; }" % "frontAndBack")
    kind = {"volScalarField": "scalar", "volVectorField": "vector",
            "volSymmTensorField": "symmTensor"}[cls]
    body = "dimensions %s;\ninternalField %s;\nboundaryField\n{\n%s\n}\n" % (
        dims, _fieldValue(value, kind), "\n".join(lines))
    ff.writeFile(p["case"], "0/" + name, cls, body)


def _blockMesh(p):
    Lz = p["Lz"] or p["Lx"]/p["nx"]
    patches = []
    for side, kind in p["sides"].items():
        if kind == "cyclic":
            patches.append("    %s { type cyclic; neighbourPatch %s; "
                           "faces (%s); }" % (side, PARTNER[side],
                                              FACES[side]))
        else:
            patches.append("    %s { type %s; faces (%s); }" % (
                side, PATCH_TYPES[kind], FACES[side]))
    patches.append("    frontAndBack { type %s; faces ((0 3 2 1) "
                   "(4 5 6 7)); }" % ("wall" if p["nz"] > 1 else "empty"))
    ff.writeFile(p["case"], "system/blockMeshDict", "dictionary", """scale 1;
vertices ((0 0 0) ({Lx} 0 0) ({Lx} {Ly} 0) (0 {Ly} 0)
    (0 0 {Lz}) ({Lx} 0 {Lz}) ({Lx} {Ly} {Lz}) (0 {Ly} {Lz}));
blocks (hex (0 1 2 3 4 5 6 7) ({nx} {ny} {nz}) simpleGrading (1 1 1));
edges ();
boundary
(
{patches}
);
""".format(patches="\n".join(patches), **dict(p, Lz=Lz)))


def transportProperties(p):
    if p["solver"] == "interIsoFoam":
        return """phases (liquid gas);
liquid {{ transportModel Newtonian; nu {nu1!r}; rho {rho1!r}; }}
gas {{ transportModel Newtonian; nu {nu2!r}; rho {rho2!r}; }}
sigma {sigma!r};
""".format(nu1=p["etaS"]/p["rho1"], nu2=p["eta2"]/p["rho2"], **p)
    stab = {}
    if p["representation"] in cf.REPRESENTATIONS:
        stab = dict(diag="symmDiagQL", pattern="conformationNoWrite",
                    alpha=p["bsd"])
        stab.update(cf.REPRESENTATIONS[p["representation"]])
    phase1 = cc.viscoelasticProperties(dict(
        representation=p["representation"], stabilization=stab,
        law=p["law"], rho=p["rho1"], alpha=p["bsd"], etaS=p["etaS"],
        etaP=p["etaP"], lam=p["lam"]))
    indented = "\n".join("    " + line if line else line
                         for line in phase1.splitlines())
    return """phases (liquid gas);
sigma {sigma!r};
liquid
{{
{phase1}
}}
gas
{{
    rho rho [1 -3 0 0 0 0 0] {rho2!r};
    viscosityProperties
    {{
        viscosityModel constantEta;
        constantEtaCoeffs {{ eta eta [1 -1 -1 0 0 0 0] {eta2!r}; }}
    }}
}}
surfaceForces
{{
    {curvature}
    sigma {sigma!r};
    accelerationForceModel gravity;
}}
""".format(phase1=indented, **p)


def controlDict(p):
    write = p["writeInterval"] or p["endTime"]
    return """application {solver};
startFrom startTime;
startTime 0;
stopAt endTime;
endTime {endTime!r};
deltaT {dt!r};
writeControl {wc};
writeInterval {write!r};
writeFormat {writeFormat};
writePrecision 17;
timePrecision 8;
runTimeModifiable false;
adjustTimeStep {adjustTimeStep};
maxCo {maxCo!r};
maxAlphaCo {maxAlphaCo!r};
maxCapillaryNum {maxCapillaryNum!r};
maxDeltaT {maxDeltaT!r};
{controlExtra}
""".format(write=write, wc="adjustableRunTime" if p["adjustTimeStep"] ==
           "yes" else "runTime", **p)


def fvSchemes(p):
    return """ddtSchemes {{ default {ddt}; }}
gradSchemes {{ default Gauss linear; }}
divSchemes
{{
    default Gauss linear;
    div(rhoPhi,U) {divU};
    div(phi,tau) {divTau};
    div(phi,alpha) Gauss vanLeer;
    div(phirb,alpha) Gauss linear;
    div(((rho*nuEff)*dev2(T(grad(U))))) Gauss linear;
}}
laplacianSchemes {{ default Gauss linear corrected; }}
interpolationSchemes {{ default linear; }}
snGradSchemes {{ default corrected; }}
""".format(**p)


def fvSolution(p):
    ref = ""
    if p["pRef"] is not None:
        ref = "pRefCell %d; pRefValue %r;" % p["pRef"]
    return """solvers
{{
    "alpha.liquid.*"
    {{
        advectionScheme {advection};
        reconstructionScheme {reconstruction};
        nAlphaCorr 1;
        nAlphaSubCycles {nAlphaSubCycles};
        cAlpha {cAlpha};
        MULESCorr no;
        nLimiterIter 3;
        isoFaceTol 1e-10;
        surfCellTol 1e-6;
        nAlphaBounds 3;
        snapTol 1e-12;
        clip true;
        {alphaControls}
    }}
    "pcorr.*" {{ solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0; }}
    p_rgh {{ solver PCG; preconditioner DIC; tolerance {pTolerance!r};
        relTol 0; maxIter 2000; }}
    p_rghFinal {{ $p_rgh; }}
    "(U|tau|A).*" {{ solver PBiCGStab; preconditioner DILU;
        tolerance 1e-13; relTol 0; }}
}}
PIMPLE
{{
    momentumPredictor {momentumPredictor};
    nOuterCorrectors {nOuter};
    nCorrectors {nCorr};
    nNonOrthogonalCorrectors 0;
    {ref}
    {pimpleExtra}
}}
""".format(ref=ref, **p)


def writeCase(case, **kw):
    """Write the case and make its mesh; returns the parameters"""
    p = ff.caseParameters(DEFAULTS, kw)
    p["case"] = case
    os.makedirs(case, exist_ok=True)
    _blockMesh(p)
    ff.writeFile(case, "system/controlDict", "dictionary", controlDict(p))
    ff.writeFile(case, "system/fvSchemes", "dictionary", fvSchemes(p))
    ff.writeFile(case, "system/fvSolution", "dictionary", fvSolution(p))
    if p["fvOptions"]:
        ff.writeFile(case, "system/fvOptions", "dictionary", p["fvOptions"])
    ff.writeFile(case, "constant/g", "uniformDimensionedVectorField",
                 "dimensions [0 1 -2 0 0 0 0];\nvalue (%r %r %r);"
                 % tuple(p["g"]))
    ff.writeFile(case, "constant/transportProperties", "dictionary",
                 transportProperties(p))
    ff.writeFile(case, "constant/turbulenceProperties", "dictionary",
                 "simulationType laminar;")
    _field(p, "alpha.liquid",
           "volScalarField", "[0 0 0 0 0 0 0]", p["alpha"], "alpha")
    _field(p, "U", "volVectorField", "[0 1 -1 0 0 0 0]", p["U"], "U")
    _field(p, "p_rgh", "volScalarField", "[1 -1 -2 0 0 0 0]", 0.0, "p_rgh")
    if p["solver"] != "interIsoFoam":
        _field(p, "tau", "volSymmTensorField", "[1 -1 -2 0 0 0 0]",
               (0, 0, 0, 0, 0, 0), "stress")
        _field(p, "A", "volSymmTensorField", "[0 0 0 0 0 0 0]",
               (0, 0, 0, 0, 0, 0), "stress")
    ff.run(case, "log.blockMesh", "blockMesh")
    return p


def cellCentres(p):
    """Cell centres (x fastest), n x 2"""
    dx, dy = p["Lx"]/p["nx"], p["Ly"]/p["ny"]
    y, x = np.meshgrid((np.arange(p["ny"]) + 0.5)*dy,
                       (np.arange(p["nx"]) + 0.5)*dx, indexing="ij")
    return np.column_stack([x.ravel(), y.ravel()])


def run(case, app="Tarnwick", *args, np_=1, ok=True):
    """Run app in the case; returns (status, log text)"""
    return ff.run(case, "log." + os.path.basename(app), app, *args, np_=np_,
                  ok=ok)


def times(case):
    """Written time directories, sorted by value"""
    out = []
    for d in os.listdir(case):
        try:
            out.append((float(d), d))
        except ValueError:
            pass
    return [d for _, d in sorted(out)]
