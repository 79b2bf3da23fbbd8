# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plot the probed centreline velocity against the analytic series."""

import os
import re

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import waterKing  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))

t, u = [], []
with open(os.path.join(here, "postProcessing", "probes", "0", "U")) as f:
    for line in f:
        if not line.startswith("#"):
            m = re.match(r"\s*(\S+)\s+\(\s*(\S+)", line)
            t.append(float(m.group(1)))
            u.append(float(m.group(2)))
t = np.array(t)
u = np.array(u)

# Case parameters (constant/viscoelasticProperties, system/fvOptions) and
# the probe height (system/controlDict)
series = dict(G=2.0, h=1.0, rho=1.0, etaS=0.1, etaP=0.9, lam=8.0)
yProbe = 0.0125
ua = waterKing.centrelineHistory(t, y=yProbe, **series)

num = waterKing.extrema(t, u)
ana = waterKing.extrema(t, ua)
print("first overshoot: Strandel {:.4f} at t = {:.2f} s, series {:.4f} at"
      " t = {:.2f} s".format(num[0], num[1], ana[0], ana[1]))
print("undershoot:      Strandel {:.4f} at t = {:.2f} s, series {:.4f} at"
      " t = {:.2f} s".format(num[2], num[3], ana[2], ana[3]))
print("at t = {:g} s:    Strandel {:.4f}, series {:.4f}".format(
    t[-1], u[-1], ua[-1]))

fig, ax = plt.subplots(figsize=(7, 4.5))
ax.plot(t, ua, "k-", lw=1.2, label="Waters & King (1970), series")
step = max(1, len(t)//150)
ax.plot(t[::step], u[::step], "o", ms=3.5, mfc="none", color="tab:red",
        label="Strandel, stressRepresentationUncorrected")
ax.set_xlabel("t [s]")
ax.set_ylabel("centreline velocity u [m/s]")
ax.set_title("Start-up of Oldroyd-B channel flow (E = 8, beta = 0.1)")
ax.grid(alpha=0.3)
ax.legend()
fig.tight_layout()
fig.savefig(os.path.join(here, "centrelineVelocity.png"), dpi=120)
print("written centrelineVelocity.png")
