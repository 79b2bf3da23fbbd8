# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""The half-channel case of channelCase for the conformation representations.

writeCase(case, representation, **kw) writes the case of
channelCase.writeCase with the stabilization entries of the root or log
representation (diag, the both-sides-diffusion coefficient alpha, the root
or log function, pattern) and the start field 0/A (zero: C = I).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import channelCase as cc  # noqa: E402

# Every conformation representation with its function entries
REPRESENTATIONS = {
    "rootConformationCorrected": dict(type="quarticRoot",
                                      diagonalization="false"),
    "rootConformationCorrectedSI": dict(type="quarticRoot",
                                        diagonalization="true"),
    "rootConformationUncorrected": dict(type="quarticRoot",
                                        diagonalization="false"),
    "logConformationCorrected": dict(type="naturalLogarithm"),
    "logConformationUncorrected": dict(),
}


def writeCase(case, representation, alpha=1.0, pattern="conformationNoWrite",
              **kw):
    """Write the case; returns the parameters of channelCase.writeCase."""
    stab = dict(diag="symmDiagQL", alpha=alpha, pattern=pattern)
    stab.update(REPRESENTATIONS[representation])
    p = cc.writeCase(case, representation=representation, alpha=None,
                     stabilization=stab, **kw)
    cc.writeFile(case, "0/A",
                 cc.fieldBody("[0 0 0 0 0 0 0]", "(0 0 0 0 0 0)",
                              "type zeroGradient;"), "volSymmTensorField")
    return p
