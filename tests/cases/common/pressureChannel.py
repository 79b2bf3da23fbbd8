# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Periodic half channel driven by a pressure jump, and its steady profiles.

The case: half-width h = 1 m, length 0.1 m, one cell along the flow (x,
cyclic left/right with a fixedJump of the kinematic pressure), ny cells
across (y = 0 symmetryPlane, y = 1 wall), one cell thick (empty).  The jump
gives the pressure gradient dp/dx = -G (kinematic), so the fluid feels the
driving force G per unit mass, as a body force would.  The case is written
for StrandelSteady (SIMPLE) or for Strandel (PIMPLE); no fvOptions.

Steady shear profiles (exact): the shear-stress balance
    etaS du/dy + tau_xy = -rho G y
with the law's steady simple-shear relations at the shear rate du/dy:
    Oldroyd-B  tau_xy = etaP gd, tau_xx = 2 lambda etaP gd^2, tau_yy = 0;
    PTT        f tau = 2 etaP D - lambda (upper-convected derivative), f the
               trace factor 1 + eps lambda tr(tau)/etaP (linear, SLPTT) or
               its exponential (SEPTT): tau_yy = 0, tau_xy = etaP gd/f,
               tau_xx = 2 lambda gd tau_xy/f, so f solves
               f^2 (f - 1) = 2 eps (lambda gd)^2            (linear)
               ln f = 2 eps (lambda gd)^2/f^2               (exponential).
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import foamFieldFiles as ff  # noqa: E402

LENGTH = 0.1

# Stabilization keys of the conformation representations (their BSD
# coefficient "alpha" goes to the stabilization dictionary as well)
CONFORMATION = {
    "logConformationCorrected": {"type": "naturalLogarithm"},
    "logConformationUncorrected": {"type": "naturalLogarithm"},
    "rootConformationCorrected": {"type": "quarticRoot",
                                  "diagonalization": "false"},
    "rootConformationCorrectedSI": {"type": "quarticRoot",
                                    "diagonalization": "false"},
    "rootConformationUncorrected": {"type": "quarticRoot",
                                    "diagonalization": "false"},
}

DEFAULTS = dict(
    solver="StrandelSteady", ny=20, G=2.0, rho=1.0, etaS=0.1, etaP=0.9,
    lam=1.0, law="Oldroyd-B", lawCoeffs=None, alpha=1.0,
    representation="stressRepresentationUncorrected", stabilization=None,
    nIter=1000, writeInterval=None, relaxU=0.7, relaxP=0.3, relaxTau=None,
    dt=0.05, endTime=None, nOuter=3, tolerance=1e-12,
    runTimeModifiable="false", extraControl="", divTau="Gauss linear",
    ddt=None, pseudoDt=1.0)


def viscoelasticProperties(p):
    stab = dict(CONFORMATION.get(p["representation"], {}))
    stab.update(p["stabilization"] or {})
    law = dict(p["lawCoeffs"] or {})
    bsd = stab if p["representation"] in CONFORMATION else law
    if p["alpha"] is not None:
        bsd.setdefault("alpha", p["alpha"])
    if p["representation"] in CONFORMATION:
        stab.setdefault("diag", "symmDiagQL")
    lines = lambda d: "".join(  # noqa: E731
        "    {:<15} {};\n".format(k, v) for k, v in d.items())
    return """stabilization
{{
    representation  {representation};
{stab}}}

rheology
{{
    type            {law};
    rho             rho [1 -3 0 0 0 0 0] {rho};
{law_}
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
""".format(stab=lines(stab), law_=lines(law), **p)


def _field(dims, value, wall, left=None, right=None):
    left = left or "type cyclic;"
    right = right or "type cyclic;"
    return """dimensions {dims};
internalField uniform {value};
boundaryField
{{
    left         {{ {left} }}
    right        {{ {right} }}
    centreline   {{ type symmetryPlane; }}
    wall         {{ {wall} }}
    frontAndBack {{ type empty; }}
}}""".format(**locals())


def writeCase(case, **kw):
    """Write the case and its mesh; returns the parameters used"""
    p = ff.caseParameters(DEFAULTS, kw)
    steady = p["solver"] == "StrandelSteady"
    if p["endTime"] is None:
        p["endTime"] = p["nIter"]*p["pseudoDt"] if steady else 10.0
    if p["writeInterval"] is None:
        p["writeInterval"] = p["endTime"]
    dt = p["pseudoDt"] if steady else p["dt"]
    os.makedirs(case, exist_ok=True)

    ff.writeFile(case, "system/blockMeshDict", "dictionary", """scale 1;
vertices
(
    (0 0 0) ({L} 0 0) ({L} 1 0) (0 1 0)
    (0 0 0.1) ({L} 0 0.1) ({L} 1 0.1) (0 1 0.1)
);
blocks (hex (0 1 2 3 4 5 6 7) (1 {ny} 1) simpleGrading (1 1 1));
boundary
(
    left  {{ type cyclic; neighbourPatch right; faces ((0 4 7 3)); }}
    right {{ type cyclic; neighbourPatch left; faces ((1 2 6 5)); }}
    centreline {{ type symmetryPlane; faces ((0 1 5 4)); }}
    wall  {{ type wall; faces ((3 7 6 2)); }}
    frontAndBack {{ type empty; faces ((0 3 2 1) (4 5 6 7)); }}
);""".format(L=LENGTH, **p))

    ff.writeFile(case, "system/controlDict", "dictionary", """application {solver};
startFrom       startTime;
startTime       0;
stopAt          endTime;
endTime         {endTime};
deltaT          {deltaT};
writeControl    timeStep;
writeInterval   {wi};
writeFormat     ascii;
writePrecision  16;
timePrecision   8;
runTimeModifiable {runTimeModifiable};
{extraControl}""".format(deltaT=dt, wi=int(round(p["writeInterval"]/dt)), **p))

    ff.writeFile(case, "system/fvSchemes", "dictionary", """ddtSchemes {{ default {ddt}; }}
gradSchemes {{ default Gauss linear; }}
divSchemes
{{
    default         Gauss linear;
    div(phi,U)      Gauss linear;
    div(phi,tau)    {divTau};
    div(phi,A)      {divTau};
}}
laplacianSchemes {{ default Gauss linear corrected; }}
interpolationSchemes {{ default linear; }}
snGradSchemes {{ default corrected; }}
fluxRequired {{ default no; p; }}""".format(
        ddt=p["ddt"] or ("steadyState" if steady else "Euler"),
        **{k: v for k, v in p.items() if k != "ddt"}))

    relax = ""
    if steady:
        relax = "fields {{ p {relaxP}; }}\n    equations {{ U {relaxU}; ".format(
            **p)
        if p["relaxTau"] is not None:
            relax += "tau {0}; A {0}; ".format(p["relaxTau"])
        relax += "}"
    ff.writeFile(case, "system/fvSolution", "dictionary", """solvers
{{
    "p.*" {{ solver PCG; preconditioner DIC; tolerance {tolerance};
            relTol 0; }}
    "(U|tau|A).*" {{ solver PBiCGStab; preconditioner DILU;
            tolerance {tolerance}; relTol 0; }}
}}
SIMPLE {{ nNonOrthogonalCorrectors 0; pRefCell 0; pRefValue 0; }}
PIMPLE {{ nOuterCorrectors {nOuter}; nCorrectors 2;
         nNonOrthogonalCorrectors 0; momentumPredictor yes;
         pRefCell 0; pRefValue 0; }}
relaxationFactors
{{
    {relax}
}}""".format(relax=relax, **p))

    jump = -p["G"]*LENGTH
    ff.writeFile(case, "0/p", "volScalarField", _field(
        "[0 2 -2 0 0 0 0]", 0, "type zeroGradient;",
        "type fixedJump; patchType cyclic; jump uniform %.17g; "
        "value uniform 0;" % jump,
        "type fixedJump; patchType cyclic; value uniform 0;"))
    ff.writeFile(case, "0/U", "volVectorField", _field(
        "[0 1 -1 0 0 0 0]", "(0 0 0)", "type noSlip;"))
    for name, dims in (("tau", "[1 -1 -2 0 0 0 0]"),
                       ("A", "[0 0 0 0 0 0 0]")):
        ff.writeFile(case, "0/" + name, "volSymmTensorField", _field(
            dims, "(0 0 0 0 0 0)", "type zeroGradient;"))
    ff.writeFile(case, "constant/viscoelasticProperties", "dictionary",
                 viscoelasticProperties(p))
    ff.run(case, "log.blockMesh", "blockMesh")
    return p


def latestTime(case):
    times = [d for d in os.listdir(case)
             if d != "0" and d.replace(".", "", 1).isdigit()]
    return max(times, key=float)


def readFields(case, names=("U", "tau"), time=None):
    """Cell values of the named fields at a time (default: the latest)"""
    time = time or latestTime(case)
    out = {}
    for name in names:
        d = ff.read(os.path.join(case, time, name))
        out[name] = ff.field(d["internalField"])
    return out


def cellCentres(ny):
    return (np.arange(ny) + 0.5)/ny


# -------------------------------------------------------------- closed forms

def _traceFactor(law, eps, wi):
    """Trace factor f of a PTT law in steady shear at lambda gd = wi"""
    if law == "Oldroyd-B" or eps == 0:
        return np.ones_like(wi)
    f = np.ones_like(wi)
    for _ in range(100):
        if law == "SLPTT":
            r = f**2*(f - 1) - 2*eps*wi**2
            dr = 3*f**2 - 2*f
        else:
            r = np.log(f) - 2*eps*wi**2/f**2
            dr = 1/f + 4*eps*wi**2/f**3
        f = f - r/dr
    return f


def shearStresses(law, eps, lam, etaP, gd):
    """(tau_xx, tau_xy, tau_yy) of steady simple shear at rate gd"""
    f = _traceFactor(law, eps, lam*np.asarray(gd, dtype=float))
    txy = etaP*gd/f
    return 2*lam*gd*txy/f, txy, 0*txy


def steadyProfile(y, G, rho, etaS, etaP, lam, law="Oldroyd-B", eps=0.0,
                  nFine=20001):
    """u, tau_xx, tau_xy, tau_yy at the positions y of the half channel"""
    yf = np.linspace(0.0, 1.0, nFine)
    target = -rho*G*yf
    # Shear rate from etaS gd + tau_xy(gd) = target (monotonic in gd)
    gd = target/(etaS + etaP)
    for _ in range(200):
        txy = shearStresses(law, eps, lam, etaP, gd)[1]
        h = 1e-7*np.maximum(abs(gd), 1e-12)
        dtxy = (shearStresses(law, eps, lam, etaP, gd + h)[1] - txy)/h
        gd = gd - (etaS*gd + txy - target)/(etaS + dtxy)
    # u(y) = -int_y^1 gd (trapezoidal on the fine grid)
    cum = np.concatenate([[0], np.cumsum(0.5*(gd[1:] + gd[:-1])*np.diff(yf))])
    uf = cum - cum[-1]
    u = np.interp(y, yf, uf)
    txx, txy, tyy = shearStresses(law, eps, lam, etaP, np.interp(y, yf, gd))
    return u, txx, txy, tyy
