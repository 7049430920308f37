#!/usr/bin/env python3
"""Writes the sample charts of the nozzle calculation into text/data: the Km chart M03Curve.txt
and the fourteen K-curve files CSCBPV-*.txt. Run it by hand after a change: python3 make_nozzlecharts.py

SAMPLE VALUES: smooth made-up curves of plausible magnitude, not read from the official figures
of CSCBPV-TD001-2013. An installation supplies the official charts.

M03Curve.txt: three groups (0 membrane, 1 primary plus secondary, 2 a third factor), each with
nine entries rho = d/D from 0.05 to 0.9 on a logarithmic lambda axis from 0.1 to 12 (positions 0
to 1000), six curves per entry for det/de from 0.1 to 2, eight points each, Km above 1, rising
with lambda and falling with det/de; the end marker -99.

CSCBPV-*.txt: per group three t/T values (0.5, 1, 2), per value seven curves by rising D/T
(10 to 650), each K(rho) = a0 + a1 rho + a2 rho^2 valid over the rho range of the file (0.1 to
0.9; the Px files split at 0.3); the end marker -99.
"""
import math
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'text', 'data')


def fmt(v):
    return '%.6g' % v


def km_chart():
    rhos = [0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.75, 0.9]
    ratios = [0.1, 0.25, 0.5, 1.0, 1.5, 2.0]
    lambdas = [0.1, 0.2, 0.5, 1.0, 2.0, 4.0, 8.0, 12.0]
    lo, hi = 0.1, 12.0
    scale = {0: 1.0, 1: 1.6, 2: 1.2}
    lines = []
    for g in range(3):
        lines.append(str(len(rhos)))
        for rho in rhos:
            lines.append('%s %d %s %s' % (fmt(rho), len(ratios), fmt(lo), fmt(hi)))
    for g in range(3):
        for rho in rhos:
            for y in ratios:
                xs = [1000.0 * (math.log(l) - math.log(lo)) / (math.log(hi) - math.log(lo)) for l in lambdas]
                ys = [1.0 + scale[g] * (0.15 + 0.6 * l ** 0.9) / (1.0 + 0.8 * y) * (1.0 + 0.3 * rho) for l in lambdas]
                lines.append('%s %d' % (fmt(y), len(lambdas)))
                lines.append(' '.join(fmt(x) for x in xs))
                lines.append(' '.join(fmt(v) for v in ys))
    lines.append('-99')
    return '\n'.join(lines) + '\n'


# file name, group count, base factors of the groups (membrane, bending, ...), rho range
K_FILES = [
    ('CSCBPV-P-K-0.txt', [2.0, 0.8, 1.2, 0.5], (0.1, 0.9)),
    ('CSCBPV-P-K-90.txt', [1.6, 0.6, 1.0, 0.4], (0.1, 0.9)),
    ('CSCBPV-P3-K-0.txt', [1.2, 1.0, 0.8, 0.6], (0.1, 0.9)),
    ('CSCBPV-P3-K-90.txt', [1.0, 0.8, 0.6, 0.5], (0.1, 0.9)),
    ('CSCBPV-M1-K-0.txt', [1.4, 1.1], (0.1, 0.9)),
    ('CSCBPV-M1-K-90.txt', [1.3, 1.0, 0.9, 0.7], (0.1, 0.9)),
    ('CSCBPV-M2-K-0.txt', [1.5, 1.2, 1.0, 0.8], (0.1, 0.9)),
    ('CSCBPV-M2-K-90.txt', [1.2, 0.9], (0.1, 0.9)),
    ('CSCBPV-P1-K-0-1.txt', [0.9, 0.7, 0.6, 0.5], (0.1, 0.3)),
    ('CSCBPV-P1-K-0-2.txt', [0.9, 0.7, 0.6, 0.5], (0.3, 0.9)),
    ('CSCBPV-P1-K-90-1.txt', [0.8, 0.6], (0.1, 0.3)),
    ('CSCBPV-P1-K-90-2.txt', [0.8, 0.6], (0.3, 0.9)),
    ('CSCBPV-P2-K-90.txt', [0.9, 0.7, 0.6, 0.5], (0.1, 0.9)),
    ('CSCBPV-M3-K-90.txt', [1.0, 0.8], (0.1, 0.9)),
]
T_RATIOS = [0.5, 1.0, 2.0]
D_RATIOS = [10, 25, 50, 100, 200, 400, 650]


def k_file(bases, rho_range):
    head, curves = [], []
    for base in bases:
        head.append('%d %s' % (len(T_RATIOS), ' '.join('%s %d' % (fmt(t), len(D_RATIOS)) for t in T_RATIOS)))
        for t in T_RATIOS:
            for dt in D_RATIOS:
                # larger with a thinner shell (D/T) and a thinner nozzle (t/T), rising with rho
                f = base * (dt / 100.0) ** 0.15 * t ** -0.2
                coeffs = [f, 0.8 * f, 0.4 * f]
                curves.append('%s %d %s %s %s' % (fmt(dt), len(coeffs), ' '.join(fmt(a) for a in coeffs),
                                                   fmt(rho_range[0]), fmt(rho_range[1])))
    return '\n'.join(head + curves + ['-99']) + '\n'


def main():
    with open(os.path.join(HERE, 'M03Curve.txt'), 'w') as f:
        f.write(km_chart())
    for name, bases, rho_range in K_FILES:
        with open(os.path.join(HERE, name), 'w') as f:
            f.write(k_file(bases, rho_range))


if __name__ == '__main__':
    main()
