#!/usr/bin/env python3
"""Writes the sample junction charts of the cone calculation into text/data (KtDaFig5-2.txt,
KtDaFig5-3.txt, KtDaFig5-5.txt to KtDaFig5-10.txt).

SAMPLE VALUES: smooth model curves for trying the program out, not read from the official
figures. An installation supplies the official charts.

Layout read by the cone calculation (blank-separated numbers, lines counted from 1):
  KtDaFig5-2, KtDaFig5-5: line 1 the half-apex angles (ascending), line 2 the limit of pc/[σ]t
      at each angle below which the junction needs reinforcement (large end, small end).
  KtDaFig5-3 (11 curves, α = 10, 15, ... 60°), KtDaFig5-6 (12 curves, α = 5, 10, ... 60°),
  KtDaFig5-7 to KtDaFig5-10 (3, 4, 5, 6 curves for D_L/D_S = 1.1, 1.15, ...): curve k has its
      abscissae pc/[σ]t on line 2k+1 and its factors Q on line 2k+2.
"""
import os

X = [0.002, 0.003, 0.005, 0.007, 0.01, 0.015, 0.02, 0.03, 0.05, 0.07, 0.1, 0.15, 0.2]


def fmt(v):
    return '%.4g' % v


def write(name, lines):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'text', 'data', name)
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


def limits(name, pairs):
    write(name, [' '.join(fmt(a) for a, _ in pairs), ' '.join(fmt(v) for _, v in pairs)])


def family(name, q):
    lines = []
    for curve in q:
        lines.append(' '.join(fmt(x) for x in X))
        lines.append(' '.join(fmt(max(1.0, curve(x))) for x in X))
    write(name, lines)


# Limits of pc/[σ]t by half-apex angle: rising with the angle; beyond the last angle with a
# limit every junction is reinforced.
limits('KtDaFig5-2.txt', [(5, 0.002), (7, 0.005), (10, 0.01), (15, 0.02), (20, 0.04), (25, 0.08), (27, 0.1),
                          (30, 0.125), (60, 1.0)])
limits('KtDaFig5-5.txt', [(4, 0.002), (5, 0.005), (7, 0.01), (10, 0.02), (15, 0.04), (20, 0.08), (25, 0.1),
                          (30, 0.125), (35, 0.15), (40, 0.2), (60, 1.0)])

# Q by half-apex angle: larger for steeper cones and for thinner walls (small pc/[σ]t).
family('KtDaFig5-3.txt', [lambda x, a=a: 1 + a / 30.0 * 0.9 * (0.002 / x) ** 0.3 for a in range(10, 61, 5)])
family('KtDaFig5-6.txt', [lambda x, a=a: 1 + a / 30.0 * 1.2 * (0.002 / x) ** 0.3 for a in range(5, 61, 5)])

# Short cones of 45° to 60°: Q by diameter ratio, one chart per angle.
for name, angle, count in (('KtDaFig5-7.txt', 45, 3), ('KtDaFig5-8.txt', 50, 4), ('KtDaFig5-9.txt', 55, 5),
                           ('KtDaFig5-10.txt', 60, 6)):
    ratios = [1.1 + 0.05 * k for k in range(count)]
    family(name, [lambda x, r=r: 1 + angle / 45.0 * 8 * (r - 1) * (0.002 / x) ** 0.2 for r in ratios])
