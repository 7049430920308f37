#!/usr/bin/env python3
"""Writes the sample structure-coefficient charts of the welded flat covers into text/data
(KtDaFig7-1a.txt for cover types 7 to 10, KtDaFig7-1b.txt for types 11 to 13).

SAMPLE VALUES: the curves follow a simple model, not values read from an official figure; an
installation supplies the official charts.

Layout of a chart (22 lines): for each of the eleven ratios r = δes/δs = 1.0, 1.1, ..., 2.0 in
ascending order, one line of blank-separated abscissae x = δs/(Di/2) and one line of the same
number of ordinates K.
"""
import os

X = [0.002, 0.005, 0.01, 0.02, 0.03, 0.05, 0.07, 0.1]
RATIOS = [1.0 + 0.1 * i for i in range(11)]


def fmt(v):
    return '%.4g' % v


def write(name, base, floor):
    lines = []
    for r in RATIOS:
        # K falls with a stiffer cylinder wall (larger r) and rises slowly with δs/Ri
        ks = [max(floor, min(0.5, base / r * (1.0 + 1.5 * x))) for x in X]
        lines.append(' '.join(fmt(x) for x in X))
        lines.append(' '.join(fmt(k) for k in ks))
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'text', 'data', name)
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


write('KtDaFig7-1a.txt', 0.44, 0.2)
write('KtDaFig7-1b.txt', 0.50, 0.25)
