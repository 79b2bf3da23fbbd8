# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lid-driven cavity of an Oldroyd-B fluid (robustness test, benchmark).

Unit square, n x n cells, one cell thick (empty), regularised lid velocity
u = 16 x^2 (1 - x)^2 (no corner singularities), rho = 1, etaS = etaP =
0.5 (beta = 0.5), relaxation time lam (Wi = lam U/L = lam), started from
rest; the density rho may be changed (Re = rho).  Written for Strandel
with any representation: the conformation ones
get "diag", the both-sides-diffusion coefficient "alpha" and their function
in the stabilization dictionary and a start field A.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import channelCase as cc  # noqa: E402
import conformationCase as cf  # noqa: E402

def field(dims, value, lid, walls="type zeroGradient;"):
    return ("dimensions {};\ninternalField uniform {};\nboundaryField\n{{\n"
            "    lid          {{ {} }}\n    walls        {{ {} }}\n"
            "    frontAndBack {{ type empty; }}\n}}\n").format(
                dims, value, lid, walls)


def writeCavity(case, representation, n=32, lam=1.0, dt=0.005, endTime=10.0,
                nOuter=1, writeInterval=None, convection="Gauss upwind",
                rho=1.0):
    os.makedirs(case, exist_ok=True)
    cc.writeFile(case, "system/blockMeshDict", """scale 1;
vertices
(
    (0 0 0) (1 0 0) (1 1 0) (0 1 0)
    (0 0 0.1) (1 0 0.1) (1 1 0.1) (0 1 0.1)
);
blocks (hex (0 1 2 3 4 5 6 7) ({n} {n} 1) simpleGrading (1 1 1));
boundary
(
    lid   {{ type wall; faces ((3 7 6 2)); }}
    walls {{ type wall; faces ((0 4 7 3) (1 2 6 5) (0 1 5 4)); }}
    frontAndBack {{ type empty; faces ((0 3 2 1) (4 5 6 7)); }}
);
""".format(n=n))
    cc.writeFile(case, "system/controlDict", """application Strandel;
startFrom startTime;
startTime 0;
stopAt endTime;
endTime {endTime};
deltaT {dt};
writeControl runTime;
writeInterval {wi};
writeFormat ascii;
writePrecision 12;
runTimeModifiable false;
""".format(endTime=endTime, dt=dt, wi=writeInterval or endTime))
    cc.writeFile(case, "system/fvSchemes", """ddtSchemes {{ default Euler; }}
gradSchemes {{ default Gauss linear; }}
divSchemes
{{
    default Gauss linear;
    div(phi,U) Gauss linear;
    div(phi,tau) {conv};
}}
laplacianSchemes {{ default Gauss linear corrected; }}
interpolationSchemes {{ default linear; }}
snGradSchemes {{ default corrected; }}
""".format(conv=convection))
    cc.writeFile(case, "system/fvSolution", """solvers
{{
    "p.*" {{ solver PCG; preconditioner DIC; tolerance 1e-8; relTol 0.01; }}
    "pFinal" {{ solver PCG; preconditioner DIC; tolerance 1e-8; relTol 0; }}
    "(U|tau|A).*" {{ solver PBiCGStab; preconditioner DILU;
        tolerance 1e-10; relTol 0; }}
}}
PIMPLE
{{
    nOuterCorrectors {nOuter};
    nCorrectors 2;
    nNonOrthogonalCorrectors 0;
    momentumPredictor yes;
    pRefCell 0;
    pRefValue 0;
}}
""".format(nOuter=nOuter))
    # Lid velocity at the face centres
    xs = [(i + 0.5)/n for i in range(n)]
    lid = "type fixedValue; value nonuniform List<vector> {} ({});".format(
        n, " ".join("({:.12g} 0 0)".format(16*x*x*(1 - x)**2) for x in xs))
    cc.writeFile(case, "0/U", field("[0 1 -1 0 0 0 0]", "(0 0 0)", lid,
                                    "type noSlip;"), "volVectorField")
    cc.writeFile(case, "0/p", field("[0 2 -2 0 0 0 0]", "0",
                                    "type zeroGradient;"), "volScalarField")
    cc.writeFile(case, "0/tau", field("[1 -1 -2 0 0 0 0]", "(0 0 0 0 0 0)",
                                      "type zeroGradient;"),
                 "volSymmTensorField")
    p = dict(rho=rho, etaS=0.5, etaP=0.5, lam=lam, law="Oldroyd-B",
             representation=representation, lawCoeffs={})
    if representation in cf.REPRESENTATIONS:
        stab = dict(diag="symmDiagQL", alpha=1.0,
                    pattern="conformationNoWrite")
        stab.update(cf.REPRESENTATIONS[representation])
        p.update(alpha=None, stabilization=stab)
        cc.writeFile(case, "0/A", field("[0 0 0 0 0 0 0]", "(0 0 0 0 0 0)",
                                        "type zeroGradient;"),
                     "volSymmTensorField")
    else:
        p.update(alpha=1.0, stabilization={})
    cc.writeFile(case, "constant/viscoelasticProperties",
                 cc.viscoelasticProperties(p))
    cc.run(case, "blockMesh")


def runStrandel(case, timeout=None):
    """Run Strandel; returns (exit status, log text, seconds per step list)."""
    try:
        proc = subprocess.run(["Strandel"], cwd=case, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT,
                              universal_newlines=True, timeout=timeout)
        rc, out = proc.returncode, proc.stdout
    except subprocess.TimeoutExpired as e:
        rc, out = "timeout", e.stdout or ""
    with open(os.path.join(case, "log.Strandel"), "w") as f:
        f.write(out if isinstance(out, str) else out.decode())
    times = [float(x) for x in re.findall(r"ExecutionTime = (\S+) s", out)]
    return rc, out, times
