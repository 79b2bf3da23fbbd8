# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of planar Poiseuille flow of an Oldroyd-B fluid.

Analytic solution of Waters & King, Rheol. Acta 9 (1970) 345, evaluated
here mode by mode.  A channel of half-width h (wall at y = h, symmetry at
y = 0) is filled with fluid at rest; at t = 0 a uniform body force per unit
mass G starts to act.  With nu0 = (etaS + etaP)/rho, beta = etaS/(etaS +
etaP), velocity scale U0 = G h^2/(2 nu0), time scale h^2/nu0 and elasticity
number E = lambda nu0/h^2, the scaled velocity is

    u = 1 - y^2 + sum_n a_n(t) cos(N_n y),    N_n = (2n - 1) pi/2,

where each mode (a_n, b_n) of velocity and shear stress obeys the linear
pair
    a' = -beta N^2 a + N b,    E b' = -(1 - beta) N a - b,
starting from a_n(0) = -c_n, b_n(0) = (1 - beta) N_n c_n with
c_n = 4 (-1)^(n+1)/N_n^3 (the Fourier coefficients of 1 - y^2).  The pair
is integrated exactly through the two eigenvalues of its matrix.
"""

import numpy as np


def centrelineHistory(t, y=0.0, G=2.0, h=1.0, rho=1.0, etaS=0.1, etaP=0.9,
                      lam=8.0, nModes=4000):
    """Velocity u(y, t) (m/s) for the times t (array, s)."""
    t = np.atleast_1d(np.asarray(t, dtype=float))
    nu0 = (etaS + etaP)/rho
    beta = etaS/(etaS + etaP)
    E = lam*nu0/h**2
    U0 = G*h**2/(2.0*nu0)
    ts = t*nu0/h**2
    ys = y/h

    n = np.arange(1, nModes + 1)
    N = (2*n - 1)*np.pi/2
    c = 4.0*(-1.0)**(n + 1)/N**3

    # Eigenvalues of [[-beta N^2, N], [-(1 - beta) N/E, -1/E]]
    trace = -(beta*N**2 + 1.0/E)
    det = N**2/E
    root = np.sqrt((0.25*trace**2 - det).astype(complex))
    mu1 = 0.5*trace + root
    mu2 = 0.5*trace - root
    # Guard against a double eigenvalue (a measure-zero coincidence)
    mu2 = np.where(np.abs(mu1 - mu2) < 1e-12, mu2 - 1e-9, mu2)

    # a(t) = c [exp(mu1 t)(N^2 + mu2) - exp(mu2 t)(N^2 + mu1)]/(mu1 - mu2)
    w1 = c*(N**2 + mu2)/(mu1 - mu2)*np.cos(N*ys)
    w2 = -c*(N**2 + mu1)/(mu1 - mu2)*np.cos(N*ys)
    u = np.empty_like(ts)
    chunk = 256
    for i in range(0, len(ts), chunk):
        tc = ts[i:i + chunk, None]
        u[i:i + chunk] = np.real(
            (np.exp(mu1[None, :]*tc)*w1).sum(axis=1)
          + (np.exp(mu2[None, :]*tc)*w2).sum(axis=1))
    return U0*(1.0 - ys**2 + u)


def extrema(t, u):
    """First maximum and the minimum after it: (uMax, tMax, uMin, tMin)."""
    t = np.asarray(t)
    u = np.asarray(u)
    i = int(np.argmax(u))
    # the first local maximum, not a later one of equal height
    for k in range(1, len(u) - 1):
        if u[k] >= u[k - 1] and u[k] > u[k + 1]:
            i = k
            break
    j = i
    for k in range(i + 1, len(u) - 1):
        if u[k] <= u[k - 1] and u[k] < u[k + 1]:
            j = k
            break
    return u[i], t[i], u[j], t[j]
