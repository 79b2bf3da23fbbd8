#!/usr/bin/python3
# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Interfaces (alpha.liquid = 0.5) of the Boger fluid and of its Newtonian
twin at t = 0.2, 0.4 and 0.6 s, side by side: interface.png"""

import re

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

N, L = 48, 0.584
TIMES = ("0.2", "0.4", "0.6")
CASES = {".": ("Oldroyd-B (lambda 0.1 s)", "tab:red"),
         "newtonian": ("Newtonian, same viscosity", "tab:blue")}


def alpha(case, time):
    with open("%s/%s/alpha.liquid" % (case, time)) as f:
        text = f.read()
    body = re.search(r"internalField\s+nonuniform\s+List<scalar>\s*\d+\s*"
                     r"\((.*?)\)\s*;", text, re.S).group(1)
    return np.array(body.split(), dtype=float).reshape(N, N)


x = (np.arange(N) + 0.5)*L/N
fig, axes = plt.subplots(1, len(TIMES), figsize=(12, 4.2))
for ax, time in zip(axes, TIMES):
    for case, (label, colour) in CASES.items():
        ax.contour(x, x, alpha(case, time), levels=[0.5], colors=colour)
        ax.plot([], [], color=colour, label=label)
    ax.set_title("t = %s s" % time)
    ax.set_xlim(0, L)
    ax.set_ylim(0, L)
    ax.set_aspect("equal")
    ax.set_xlabel("x (m)")
axes[0].set_ylabel("y (m)")
axes[0].legend(loc="upper right", fontsize=8)
fig.tight_layout()
fig.savefig("interface.png", dpi=90)
print("interface.png: alpha = 0.5 at t =", ", ".join(TIMES), "s")
