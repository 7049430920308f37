#!/usr/bin/env python3
"""Writes the sample external-pressure charts of text/data (5-6, 5-7, 5-8).

SAMPLE VALUES: the curves are a smooth elastic-plastic model, not read from an official figure.
Left of the knee each curve is the elastic line B = 2EA/3; towards large A it flattens to a
plateau near half the yield strength. An installation supplies the official charts.
"""
import os

A = [1e-5, 2e-5, 5e-5, 1e-4, 2e-4, 3e-4, 5e-4, 7e-4, 1e-3, 1.5e-3, 2e-3, 3e-3, 5e-3, 1e-2, 2e-2, 1e-1]

def curve(E, ReL):
    plateau = 0.55 * ReL
    out = []
    for a in A:
        be = 2.0 * E * a / 3.0
        b = be if be <= 0.25 * plateau else be / (1.0 + (be / plateau) ** 2.5) ** 0.4
        out.append(b)
    return out

def fmt(v):
    return ('%.6g' % v)

def write(name, curves):
    lines = ['%d %d %s %s 0' % (len(A), len(curves), fmt(A[-1]), fmt(A[0])), ' '.join(fmt(a) for a in A)]
    for label, E, ReL in curves:
        lines.append(' '.join([fmt(label), fmt(E)] + [fmt(b) for b in curve(E, ReL)]))
    path = os.path.join(os.path.dirname(__file__), 'text', 'data', name)
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')

# Carbon and low-alloy steels, curves by room-temperature yield strength (MPa); E = 2.0e5.
write('5-6', [(r, 2.0e5, r) for r in (205, 245, 300, 345, 390)])
# Low-temperature steels, curves by room-temperature yield strength (MPa); E = 2.0e5.
write('5-7', [(r, 2.0e5, r) for r in (265, 305, 345)])
# Austenitic stainless steel S30408, curves by design temperature (degrees C).
write('5-8', [(20, 195000, 205), (150, 186000, 155), (300, 176000, 127), (450, 164000, 110), (600, 155000, 98)])
