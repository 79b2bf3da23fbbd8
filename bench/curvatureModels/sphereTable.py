#!/usr/bin/python3
# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Curvature of a sphere (R = 1 m) at R/dx = 4, 8, 16, 32 by the four
curvature models, with interface planes normal to the exact radius: mean,
rms and largest magnitude of K R/2 - 1 over the interface cells and the
observed order of the rms error (the 3-D counterpart of the circle tables
of tests/cases/curvatureModels; run by ./run).  Resolutions may be given
as arguments (default 4 8 16 32)."""

import math
import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "tests", "cases", "common"))
import channelCase as cc  # noqa: E402
import curvatureCase as cv  # noqa: E402

resolutions = [int(r) for r in sys.argv[1:]] or [4, 8, 16, 32]
root = cc.tempCase("sphereTable")
print("model            R/dx  cells   mean err    rms err    max err"
      "   order(rms)   time (s)")
for model in ("gradAlpha", "RDF", "fitParaboloid", "heightFunction"):
    previous = None
    for perRadius in resolutions:
        case = os.path.join(root, "%s%d" % (model, perRadius))
        centre = cv.dropCase(case, model, perRadius, threeD=True)
        start = time.time()
        cv.runDrop(case, centre)
        err = cv.curvatureErrors(case, "1", True)
        s = cv.stats(err)
        order = "" if previous is None else "%9.2f" % (
            math.log(previous/s[1])/math.log(2))
        print("%-15s %5d %6d %10.4f %10.4f %10.4f   %9s   %8.1f" % (
            (model, perRadius, len(err)) + s + (order, time.time() - start)),
            flush=True)
        previous = s[1]
        cc.cleanup(case)
cc.cleanup(root)
