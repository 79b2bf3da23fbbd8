# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""The 2-D rising bubble of Hysing et al. (2009), test case 1, as a case.

Hysing, Turek, Kuzmin, Parolini, Burman, Ganesan, Tobiska, "Quantitative
benchmark computations of two-dimensional bubble dynamics", Int. J. Numer.
Meth. Fluids 60 (2009) 1259.  Box [0, 1] x [0, 2]; liquid (phase 1)
rho 1000, mu 10; bubble (phase 2) rho 100, mu 1; g = 0.98 downwards;
sigma = 24.5; bubble of radius 0.25 centred at (0.5, 0.5).  No-slip walls
"top" and "bottom", free-slip walls "left" and "right"; one cell thick
(cubic cells) with empty "frontAndBack".

    risingBubbleCase.py CASE [--solver interIsoFoam|interFoam|Tarnwick]
        [--mesh 40] [--endTime 3] [--sampleInterval 0.02] [--maxCo 0.2]
        [--maxDeltaT dt] [--curvature gradAlpha|RDF|heightFunction|...]
        [--reconstruction isoAlpha|plicRDF|gradAlpha]

writes the case (and runs blockMesh); the time step is limited by maxCo
and maxDeltaT, by default a quarter of the explicit capillary limit
sqrt((rho1 + rho2) h^3/(2 pi sigma)).  The phase fraction alpha.liquid is
the exact area fraction of the liquid in each cell (closed form of the
disc-rectangle intersection).  Only the solver's own files differ between
the solvers: constant/transportProperties, the phase fraction's solver
entry in system/fvSolution and, for Tarnwick, 0/tau and 0/A.

Sampled output (read by bubbleMetrics.py): every time step the function
objects "bubbleLiquidIntegrals" (volume integrals of U weighted by the
liquid fraction) and "domainIntegrals" (of U and alpha.liquid), from which
the bubble's volume and mean velocity follow without the gas fraction
field; every sampleInterval the field alpha.liquid alone ("phaseFraction",
writeObjects), for area, centroid and circularity.  risingBubble.json in
the case holds the geometry for the post-processing.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "cases", "common"))
import foamFieldFiles as ff  # noqa: E402
import interfaceCase as ic  # noqa: E402

SOLVERS = ("interIsoFoam", "interFoam", "Tarnwick")

# Benchmark data
WIDTH, HEIGHT = 1.0, 2.0
CENTRE, RADIUS = (0.5, 0.5), 0.25
RHO_LIQUID, MU_LIQUID = 1000.0, 10.0
RHO_GAS, MU_GAS = 100.0, 1.0
GRAVITY, SIGMA = 0.98, 24.5

PHASES = ("liquid", "gas")
ALPHA = "alpha." + PHASES[0]

WALLS = {
    "top": "type noSlip;",
    "bottom": "type noSlip;",
    "left": "type slip;",
    "right": "type slip;",
}


def capillaryTimeStep(nx):
    """The explicit capillary limit sqrt((rho1 + rho2) h^3/(2 pi sigma))"""
    h = WIDTH/nx
    return math.sqrt((RHO_LIQUID + RHO_GAS)*h**3/(2*math.pi*SIGMA))


def defaultMaxDeltaT(nx):
    """A quarter of the capillary limit, rounded down to two significant
    digits (at 40 x 80, against a quarter, half the limit moves the
    maximum rise velocity by 0.4 %, an eighth by 0.05 %)"""
    dt = 0.25*capillaryTimeStep(nx)
    scale = 10**math.floor(math.log10(dt))
    return float("%.2g" % (math.floor(dt/scale*10)/10*scale))


def boundaryField(values):
    """boundaryField entries: values maps patch to its text"""
    lines = ["    %-12s { %s }" % (patch, text)
             for patch, text in values.items()]
    lines.append("    %-12s { type empty; }" % "frontAndBack")
    return "boundaryField\n{\n" + "\n".join(lines) + "\n}\n"


def allWalls(text):
    return {patch: text for patch in WALLS}


def writeMesh(case, nx):
    ny = int(round(nx*HEIGHT/WIDTH))
    dz = WIDTH/nx
    ff.writeFile(case, "system/blockMeshDict", "dictionary", """scale 1;
vertices ((0 0 0) ({W} 0 0) ({W} {H} 0) (0 {H} 0)
    (0 0 {dz}) ({W} 0 {dz}) ({W} {H} {dz}) (0 {H} {dz}));
blocks (hex (0 1 2 3 4 5 6 7) ({nx} {ny} 1) simpleGrading (1 1 1));
edges ();
boundary
(
    bottom {{ type wall; faces ((0 1 5 4)); }}
    top    {{ type wall; faces ((3 7 6 2)); }}
    left   {{ type wall; faces ((0 4 7 3)); }}
    right  {{ type wall; faces ((1 2 6 5)); }}
    frontAndBack {{ type empty; faces ((0 3 2 1) (4 5 6 7)); }}
);
""".format(W=WIDTH, H=HEIGHT, dz=repr(dz), nx=nx, ny=ny))
    return ny, dz


def writeFields(case, nx, ny, solver):
    disc = ic.circleFractions((nx, ny), (WIDTH, HEIGHT), CENTRE, RADIUS)
    ff.writeFile(case, "0/" + ALPHA, "volScalarField",
                 "dimensions [0 0 0 0 0 0 0];\ninternalField %s;\n%s"
                 % (ff.fieldText(1 - disc),
                    boundaryField(allWalls("type zeroGradient;"))))
    ff.writeFile(case, "0/U", "volVectorField",
                 "dimensions [0 1 -1 0 0 0 0];\n"
                 "internalField uniform (0 0 0);\n%s" % boundaryField(WALLS))
    ff.writeFile(case, "0/p_rgh", "volScalarField",
                 "dimensions [1 -1 -2 0 0 0 0];\ninternalField uniform 0;\n%s"
                 % boundaryField(allWalls(
                     "type fixedFluxPressure; value uniform 0;")))
    if solver == "Tarnwick":
        for name in ("tau", "A"):
            ff.writeFile(case, "0/" + name, "volSymmTensorField",
                         "dimensions [1 -1 -2 0 0 0 0];\n"
                         "internalField uniform (0 0 0 0 0 0);\n%s"
                         % boundaryField(allWalls("type zeroGradient;")))


def writeControl(case, p):
    ff.writeFile(case, "system/controlDict", "dictionary", """application     {solver};
startFrom       startTime;
startTime       0;
stopAt          endTime;
endTime         {endTime};
deltaT          {deltaT};
writeControl    adjustableRunTime;
writeInterval   {endTime};
writeFormat     ascii;
writePrecision  12;
timePrecision   6;
runTimeModifiable false;
adjustTimeStep  yes;
maxCo           {maxCo};
maxAlphaCo      {maxCo};
maxCapillaryNum 1;
maxDeltaT       {maxDeltaT};

functions
{{
    bubbleLiquidIntegrals
    {{
        type            volFieldValue;
        libs            ("libfieldFunctionObjects.so");
        writeControl    timeStep;
        writeInterval   1;
        log             false;
        writeFields     false;
        regionType      all;
        operation       weightedVolIntegrate;
        weightField     {alpha};
        fields          (U);
    }}
    domainIntegrals
    {{
        type            volFieldValue;
        libs            ("libfieldFunctionObjects.so");
        writeControl    timeStep;
        writeInterval   1;
        log             false;
        writeFields     false;
        regionType      all;
        operation       volIntegrate;
        fields          (U {alpha});
    }}
    phaseFraction
    {{
        type            writeObjects;
        libs            ("libutilityFunctionObjects.so");
        writeControl    adjustableRunTime;
        writeInterval   {sampleInterval};
        writeOption     anyWrite;
        objects         ({alpha});
    }}
}}
""".format(alpha=ALPHA, deltaT=p["maxDeltaT"]/10, **p))


def writeSchemes(case):
    ff.writeFile(case, "system/fvSchemes", "dictionary", """ddtSchemes      { default Euler; }
gradSchemes     { default Gauss linear; }
divSchemes
{
    default         Gauss linear;
    div(phi,alpha)  Gauss vanLeer;
    div(phirb,alpha) Gauss linear;
}
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes   { default corrected; }
""")


def phaseFractionSolver(p):
    """The solver entry of the phase fraction: its keys differ by solver"""
    if p["solver"] == "interIsoFoam":
        return """nAlphaCorr      1;
        nAlphaSubCycles 1;
        cAlpha          0;
        isoFaceTol      1e-8;
        surfCellTol     1e-8;
        nAlphaBounds    3;
        snapTol         1e-12;
        clip            true;"""
    if p["solver"] == "interFoam":
        return """nAlphaCorr      2;
        nAlphaSubCycles 1;
        cAlpha          1;
        MULESCorr       yes;
        nLimiterIter    5;
        solver          smoothSolver;
        smoother        symGaussSeidel;
        tolerance       1e-10;
        relTol          0;"""
    # ---- Tarnwick: the advection scheme's entry (template) ----
    # advectionScheme picks the phase-fraction advection ("isoAdvection",
    # "geoAdvection" or "MULESScheme"), reconstructionScheme the interface
    # reconstruction; nAlphaCorr, nAlphaSubCycles and cAlpha are required
    # whatever the scheme.
    return """advectionScheme isoAdvection;
        reconstructionScheme {reconstruction};
        nAlphaCorr      1;
        nAlphaSubCycles 1;
        cAlpha          0;
        nAlphaBounds    3;
        snapTol         1e-12;
        clip            true;""".format(**p)


def writeSolution(case, p):
    ff.writeFile(case, "system/fvSolution", "dictionary", """solvers
{{
    "{alpha}.*"
    {{
        {alphaSolver}
    }}
    "pcorr.*"
    {{
        solver          PCG;
        preconditioner  DIC;
        tolerance       1e-10;
        relTol          0;
    }}
    p_rgh
    {{
        solver          PCG;
        preconditioner  DIC;
        tolerance       1e-10;
        relTol          0.01;
    }}
    p_rghFinal
    {{
        $p_rgh;
        relTol          0;
    }}
    "U.*"
    {{
        solver          smoothSolver;
        smoother        symGaussSeidel;
        tolerance       1e-10;
        relTol          0;
    }}
}}

PIMPLE
{{
    momentumPredictor no;
    nOuterCorrectors 1;
    nCorrectors     3;
    nNonOrthogonalCorrectors 0;
    pRefCell        0;
    pRefValue       0;
}}
""".format(alpha=ALPHA, alphaSolver=phaseFractionSolver(p)))


def transportProperties(p):
    liquid, gas = PHASES
    common = "phases ({} {});\n\nsigma           {};\n\n".format(
        liquid, gas, SIGMA)
    if p["solver"] != "Tarnwick":
        return common + """{liquid}
{{
    transportModel  Newtonian;
    nu              {nu1!r};
    rho             {rho1!r};
}}

{gas}
{{
    transportModel  Newtonian;
    nu              {nu2!r};
    rho             {rho2!r};
}}
""".format(liquid=liquid, gas=gas, nu1=MU_LIQUID/RHO_LIQUID, rho1=RHO_LIQUID,
           nu2=MU_GAS/RHO_GAS, rho2=RHO_GAS)
    # ---- Tarnwick: the two-phase viscoelastic mixture (template) ----
    # Phase 1 carries a polymer-stress representation and a rheology
    # ("solventStress": Newtonian, solvent viscosity only); phase 2 a
    # generalized-Newtonian viscosity model; the sub-dictionary
    # surfaceForces selects the curvature (surface-tension) model and the
    # gravity model.  The top-level sigma is read by the interface
    # properties of the mixture, the one inside surfaceForces by the
    # surface-tension model.
    return common + """{liquid}
{{
    stabilization
    {{
        representation  solventStress;
    }}
    rheology
    {{
        rho             rho [1 -3 0 0 0 0 0] {rho1!r};
        solventViscosity
        {{
            viscosityModel  constantEta;
            constantEtaCoeffs {{ eta eta [1 -1 -1 0 0 0 0] {mu1!r}; }}
        }}
    }}
}}

{gas}
{{
    rho             rho [1 -3 0 0 0 0 0] {rho2!r};
    viscosityProperties
    {{
        viscosityModel  constantEta;
        constantEtaCoeffs {{ eta eta [1 -1 -1 0 0 0 0] {mu2!r}; }}
    }}
}}

surfaceForces
{{
    surfaceTensionForceModel {curvature};
    accelerationForceModel gravity;
    deltaFunctionModel alphaCSF;
    sigma           {sigma!r};
}}
""".format(liquid=liquid, gas=gas, rho1=RHO_LIQUID, mu1=MU_LIQUID,
           rho2=RHO_GAS, mu2=MU_GAS, sigma=SIGMA, curvature=p["curvature"])


def writeConstant(case, p):
    ff.writeFile(case, "constant/transportProperties", "dictionary",
                 transportProperties(p))
    ff.writeFile(case, "constant/g", "uniformDimensionedVectorField",
                 "dimensions [0 1 -2 0 0 0 0];\nvalue (0 %r 0);" % -GRAVITY)
    ff.writeFile(case, "constant/turbulenceProperties", "dictionary",
                 "simulationType laminar;")


def writeDecomposition(case, nProcs):
    """system/decomposeParDict: simple, split along the height"""
    ff.writeFile(case, "system/decomposeParDict", "dictionary", """numberOfSubdomains {n};
method          simple;
coeffs          {{ n (1 {n} 1); }}
""".format(n=nProcs))


DEFAULTS = dict(solver="interIsoFoam", nx=40, endTime=3.0,
                sampleInterval=0.02, maxCo=0.2, maxDeltaT=None,
                curvature="gradAlpha", reconstruction="isoAlpha")


def writeCase(case, **kw):
    """Write the case and its mesh; returns the parameters used"""
    p = ff.caseParameters(DEFAULTS, kw)
    if p["solver"] not in SOLVERS:
        raise ValueError("solver %s: not one of %s" % (p["solver"], SOLVERS))
    if p["maxDeltaT"] is None:
        p["maxDeltaT"] = defaultMaxDeltaT(p["nx"])
    os.makedirs(case, exist_ok=True)
    ny, dz = writeMesh(case, p["nx"])
    writeFields(case, p["nx"], ny, p["solver"])
    writeControl(case, p)
    writeSchemes(case)
    writeSolution(case, p)
    writeConstant(case, p)
    with open(os.path.join(case, "risingBubble.json"), "w") as f:
        json.dump(dict(p, ny=ny, width=WIDTH, height=HEIGHT, thickness=dz,
                       alpha=ALPHA), f, indent=1)
    ff.run(case, "log.blockMesh", "blockMesh")
    return p


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("case")
    parser.add_argument("--solver", default=DEFAULTS["solver"],
                        choices=SOLVERS)
    parser.add_argument("--mesh", type=int, default=DEFAULTS["nx"],
                        help="cells across the width (height: twice)")
    for key in ("endTime", "sampleInterval", "maxCo", "maxDeltaT"):
        parser.add_argument("--" + key, type=float, default=DEFAULTS[key])
    parser.add_argument("--curvature", default=DEFAULTS["curvature"])
    parser.add_argument("--reconstruction",
                        default=DEFAULTS["reconstruction"])
    a = parser.parse_args()
    p = writeCase(a.case, solver=a.solver, nx=a.mesh, endTime=a.endTime,
                  sampleInterval=a.sampleInterval, maxCo=a.maxCo,
                  maxDeltaT=a.maxDeltaT, curvature=a.curvature,
                  reconstruction=a.reconstruction)
    print("%s: %s case, %d x %d cells, maxDeltaT %g" % (
        a.case, p["solver"], p["nx"], 2*p["nx"], p["maxDeltaT"]))


if __name__ == "__main__":
    main()
