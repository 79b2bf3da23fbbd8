# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drops of phase 1 for the curvature checks, run by surfaceForcesDriver.

dropCase() writes a box around a circle (2-D) or sphere (3-D) of radius R
at R/dx cells per radius, with the curvature model and the interface
reconstruction given, the phase fraction from the VoF library's
implicit-function cutter (driver options -ballCentre, -ballRadius), and
optionally a perturbed hexahedral or a triangular-prism mesh.
curvatureErrors() reads the written K_ and the interface normals and
returns the relative errors K R/(dim - 1) - 1 over the interface cells.
"""

import math
import os

import numpy as np

import foamFieldFiles as ff
import interfaceCase as ic

R = 1.0


def dropGeometry(perRadius, threeD, shift=(0.31, -0.17, 0.07)):
    """(cells per side, side length, drop centre): the drop off the grid
    lines, three cells of margin"""
    dx = R/perRadius
    n = 2*perRadius + 6
    L = n*dx
    centre = [0.5*L + s*dx for s in shift]
    if not threeD:
        centre[2] = 0.5*dx
    return n, L, tuple(centre)


def writeSolver(case, reconstruction, centre):
    """fvSolution naming the reconstruction ("exactSphere": the planes
    normal to the exact radius of the drop)"""
    ff.writeFile(case, "system/fvSolution", "dictionary",
                 'solvers\n{\n    "alpha.water.*"\n    {\n'
                 '        reconstructionScheme %s;\n'
                 '        centre (%r %r %r);\n        radius %r;\n'
                 '    }\n}\n' % ((reconstruction,) + tuple(centre) + (R,)))


def perturbPoints(case, amplitude, dx, seed=7):
    """Move the interior points by up to amplitude*dx in the solved
    directions (the same for the points of one extrusion column)"""
    path = os.path.join(case, "constant", "polyMesh", "points")
    pts = np.array(ff.parseList(open(path).read()), dtype=float)
    lo, hi = pts.min(axis=0), pts.max(axis=0)
    rng = np.random.RandomState(seed)
    twoD = len(np.unique(pts[:, 2])) == 2
    keys = {}
    for p in pts:
        key = (round(p[0]/dx), round(p[1]/dx), 0 if twoD else round(p[2]/dx))
        if key not in keys:
            keys[key] = rng.uniform(-amplitude, amplitude, 3)*dx
    for p in pts:
        key = (round(p[0]/dx), round(p[1]/dx), 0 if twoD else round(p[2]/dx))
        inner = (p > lo + 1e-9*dx) & (p < hi - 1e-9*dx)
        move = keys[key]*inner
        if twoD:
            move[2] = 0
        p += move
    ff.writeFile(case, "constant/polyMesh/points", "vectorField",
                 "%d\n(\n%s\n)" % (len(pts), "\n".join(
                     "(%.17g %.17g %.17g)" % tuple(p) for p in pts)))


def triPrismMesh(case, n, L, depth):
    """A 2-D mesh of n x n squares over [0, L]^2, each split into two
    triangular prisms (diagonals alternating), depth in z; patches
    "sides", "bottom" (y = 0) and "frontAndBack" (empty)"""
    def pid(i, j, k):
        return k*(n + 1)**2 + j*(n + 1) + i
    pts = [(i*L/n, j*L/n, k*depth) for k in (0, 1) for j in range(n + 1)
           for i in range(n + 1)]
    tris = []
    for j in range(n):
        for i in range(n):
            a, b = (i, j), (i + 1, j)
            c, d = (i + 1, j + 1), (i, j + 1)
            if (i + j) % 2:
                tris += [(a, b, c), (a, c, d)]
            else:
                tris += [(a, b, d), (b, c, d)]
    edges = {}
    for cell, tri in enumerate(tris):
        for e in range(3):
            p, q = tri[e], tri[(e + 1) % 3]
            edges.setdefault(frozenset((p, q)), []).append((cell, p, q))

    def quad(p, q):
        return (pid(p[0], p[1], 0), pid(q[0], q[1], 0),
                pid(q[0], q[1], 1), pid(p[0], p[1], 1))
    internal, sides, bottom = [], [], []
    for users in edges.values():
        if len(users) == 2:
            (c0, p, q), (c1, _, _) = sorted(users)
            internal.append((c0, c1, quad(p, q)))
        else:
            c0, p, q = users[0]
            (bottom if p[1] == 0 and q[1] == 0 else sides).append(
                (c0, quad(p, q)))
    internal.sort(key=lambda f: (f[0], f[1]))
    sides.sort()
    bottom.sort()
    empty = []
    for cell, (p, q, r) in enumerate(tris):
        empty.append((cell, (pid(p[0], p[1], 0), pid(r[0], r[1], 0),
                             pid(q[0], q[1], 0))))
        empty.append((cell, (pid(p[0], p[1], 1), pid(q[0], q[1], 1),
                             pid(r[0], r[1], 1))))
    faces = [f[2] for f in internal] + [f[1] for f in sides + bottom + empty]
    owner = [f[0] for f in internal] + [f[0] for f in sides + bottom + empty]
    neighbour = [f[1] for f in internal]
    mesh = "constant/polyMesh/"
    for name in os.listdir(os.path.join(case, mesh)):
        os.remove(os.path.join(case, mesh, name))
    ff.writeFile(case, mesh + "points", "vectorField", "%d\n(\n%s\n)" % (
        len(pts), "\n".join("(%.17g %.17g %.17g)" % p for p in pts)))
    ff.writeFile(case, mesh + "faces", "faceList", "%d\n(\n%s\n)" % (
        len(faces), "\n".join("%d(%s)" % (len(f), " ".join(map(str, f)))
                              for f in faces)))
    ff.writeFile(case, mesh + "owner", "labelList", "%d\n(\n%s\n)" % (
        len(owner), "\n".join(map(str, owner))))
    ff.writeFile(case, mesh + "neighbour", "labelList", "%d\n(\n%s\n)" % (
        len(neighbour), "\n".join(map(str, neighbour))))
    start = len(internal)
    patches = []
    for name, kind, count in (("sides", "wall", len(sides)),
                              ("bottom", "wall", len(bottom)),
                              ("frontAndBack", "empty", len(empty))):
        patches.append("%s { type %s; nFaces %d; startFace %d; }" % (
            name, kind, count, start))
        start += count
    ff.writeFile(case, mesh + "boundary", "polyBoundaryMesh",
                 "3\n(\n%s\n)" % "\n".join(patches))
    return len(tris)


def dropCase(case, model, perRadius, threeD=False,
             reconstruction="exactSphere", mesh="hex", extra="", endTime=1,
             writeInterval=1):
    """Write the case; returns the drop centre"""
    n, L, centre = dropGeometry(perRadius, threeD)
    dx = L/n
    nz = n if threeD else 1
    Lz = L if threeD else dx
    nCells = n*n*nz
    body = ("surfaceTensionForceModel %s;\nsigma 0.07;\n"
            "accelerationForceModel gravity;\n%s" % (model, extra))
    ic.writeCase(case, (n, n, nz), (L, L, Lz), np.zeros(nCells), body,
                 twoD=not threeD, g=(0, -9.81, 0), endTime=endTime,
                 writeInterval=writeInterval)
    if mesh == "perturbed":
        perturbPoints(case, 0.2, dx)
    elif mesh == "prism":
        nCells = triPrismMesh(case, n, L, dx)
        ff.writeFile(case, "0/alpha.water", "volScalarField",
                     "dimensions [0 0 0 0 0 0 0];\ninternalField uniform 0;\n"
                     "boundaryField\n{\n    sides { type zeroGradient; }\n"
                     "    bottom { type zeroGradient; }\n"
                     "    frontAndBack { type empty; }\n}\n")
    writeSolver(case, reconstruction, centre)
    return centre


def ballArgs(centre):
    return ["-ballCentre", "(%r %r %r)" % tuple(centre),
            "-ballRadius", repr(R)]


def runDrop(case, centre, np_=1, ok=True):
    return ic.runDriver(case, np_=np_, ok=ok, args=ballArgs(centre))


def curvatureErrors(case, time, threeD):
    """K R/(dim - 1) - 1 in the cells with an interface plane"""
    K = ic.readField(case, time, "K_")[0]
    N = ic.readField(case, time, "interfaceNormal.water")[0]
    N = N.reshape(-1, 3) if N.ndim > 1 else np.broadcast_to(N, (len(K), 3))
    K = np.broadcast_to(K, (len(N),))
    cut = np.linalg.norm(N, axis=1) > 0
    return K[cut]*R/(2 if threeD else 1) - 1


def stats(err):
    """(mean, rms, largest magnitude)"""
    return err.mean(), math.sqrt((err**2).mean()), np.abs(err).max()
