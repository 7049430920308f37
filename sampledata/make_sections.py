#!/usr/bin/env python3
"""Writes the sample ring-section lists text/data/optt.dat (one size a line, eight groups in the
order of the section types) and text/data/optype1.dat (size, H, P, Q, A, I, E) of the sample
installation. Sample values: sections with sharp corners computed from their dimensions (mm),
A in cm2, I in cm4 about the centroid axis parallel to the shell, E = centroid distance from the
section's base on the shell in cm, P = mass in kg/m, Q = the smaller section modulus in cm3.
Run once; the outputs are committed."""
import os

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "text", "data")


def num(v):
    s = ("%.4f" % v).rstrip("0").rstrip(".")
    return s


def parts_props(parts):
    """parts: (width along the shell, height, base offset) rectangles -> A, e, I in mm."""
    a = sum(w * h for w, h, y in parts)
    e = sum(w * h * (y + h / 2) for w, h, y in parts) / a
    i = sum(w * h ** 3 / 12 + w * h * (y + h / 2 - e) ** 2 for w, h, y in parts)
    return a, e, i


rows = []    # (designation, H, parts)
groups = []  # sizes per type


def add(group, designation, height, parts):
    assert len(designation) <= 19, designation
    group.append(designation)
    rows.append((designation, height, parts))


# 0 flat bar "-a x b": a plate of height a and thickness b standing on the shell.
flat = []
for a, b in [(40, 4), (40, 6), (50, 5), (50, 6), (60, 6), (60, 8), (70, 8), (80, 8), (80, 10), (90, 10),
             (100, 8), (100, 10), (100, 12), (110, 10), (120, 10), (120, 12), (140, 12), (140, 14), (150, 12),
             (150, 16), (160, 16), (180, 16), (180, 20), (200, 16), (200, 20), (250, 20)]:
    add(flat, "-%dx%d" % (a, b), a, [(b, a, 0)])
groups.append(flat)

# 1 T-section "T a x b": web of height a and thickness b on the shell, flange a/2 wide at the top.
tee = []
for a, b in [(50, 5), (60, 6), (70, 6), (80, 8), (100, 8), (100, 10), (120, 10), (125, 12), (140, 12),
             (150, 12), (160, 14), (180, 14), (200, 12)]:
    add(tee, "T%dx%d" % (a, b), a, [(b, a - b, 0), (a / 2, b, a - b)])
groups.append(tee)

# 2 equal angle "L b x t": one leg on the shell, the other standing; 3 the same reversed.
equal_sizes = []
for b, ts in [(20, [3, 4]), (25, [3, 4]), (30, [3, 4]), (36, [3, 4, 5]), (40, [3, 4, 5]), (45, [3, 4, 5, 6]),
              (50, [3, 4, 5, 6]), (56, [3, 4, 5, 6, 7, 8]), (60, [5, 6, 7, 8]), (63, [4, 5, 6, 7, 8, 10]),
              (70, [4, 5, 6, 7, 8]), (75, [5, 6, 7, 8, 9, 10]), (80, [5, 6, 7, 8, 9, 10]),
              (90, [6, 7, 8, 9, 10, 12]), (100, [6, 7, 8, 9, 10, 12, 14, 16]), (110, [7, 8, 10, 12, 14]),
              (125, [8, 10, 12, 14, 16]), (140, [10, 12, 14, 16]), (150, [8, 10, 12, 14, 15, 16]),
              (160, [10, 12, 14, 16]), (180, [12, 14, 16, 18]), (200, [14, 16, 18, 20, 24]),
              (220, [16, 18, 20, 22, 24, 26]), (250, [18, 20, 22, 24, 26, 28, 30, 32, 35])]:
    for t in ts:
        equal_sizes.append((b, t))
equal_sizes = equal_sizes[:115]
assert len(equal_sizes) == 115, len(equal_sizes)
eq, req = [], []
for b, t in equal_sizes:
    add(eq, "L%dx%d" % (b, t), b, [(b, t, 0), (t, b - t, t)])
for b, t in equal_sizes:
    # Reversed: the standing leg on the shell, the other leg at the top. The designation is the
    # same as the unreversed one, so its row repeats those numbers with the reversed centroid.
    req.append("L%dx%d" % (b, t))
groups.append(eq)
groups.append(req)

# 4 unequal angle "L a x b x c": the short leg b on the shell, the long leg a standing; 5 reversed.
unequal_sizes = []
for a, b, ts in [(25, 16, [3, 4]), (32, 20, [3, 4]), (40, 25, [3, 4]), (45, 28, [3, 4]), (50, 32, [3, 4]),
                 (56, 36, [3, 4, 5]), (63, 40, [4, 5, 6, 7]), (70, 45, [4, 5, 6, 7]), (75, 50, [5, 6, 8, 10]),
                 (80, 50, [5, 6, 7, 8]), (90, 56, [5, 6, 7, 8]), (100, 63, [6, 7, 8, 10]), (100, 80, [6, 7, 8, 10]),
                 (110, 70, [6, 7, 8, 10]), (125, 80, [7, 8, 10, 12]), (140, 90, [8, 10, 12, 14]),
                 (160, 100, [10, 12, 14, 16]), (180, 110, [10, 12, 14, 16]), (200, 125, [12, 14, 16, 18]), (250, 160, [16, 18, 20, 24, 28, 32])]:
    for c in ts:
        unequal_sizes.append((a, b, c))
unequal_sizes = unequal_sizes[:71]
assert len(unequal_sizes) == 71, len(unequal_sizes)
un, run = [], []
for a, b, c in unequal_sizes:
    add(un, "L%dx%dx%d" % (a, b, c), a, [(b, c, 0), (c, a - c, c)])
for a, b, c in unequal_sizes:
    run.append("L%dx%dx%d" % (a, b, c))
groups.append(un)
groups.append(run)

# 6 channel "[n x b x d": height 10n, flange width b, web d, flanges 1.5 d, standing symmetrically.
channels = [("5", 37, 4.5), ("6.3", 40, 4.8), ("6.5", 40, 4.3), ("8", 43, 5), ("10", 48, 5.3), ("12", 53, 5.5),
            ("12.6", 53, 5.5), ("14a", 58, 6), ("14b", 60, 8), ("16a", 63, 6.5), ("16b", 65, 8.5), ("18a", 68, 7),
            ("18b", 70, 9), ("20a", 73, 7), ("20b", 75, 9), ("22a", 77, 7), ("22b", 79, 9), ("24a", 78, 7),
            ("24b", 80, 9), ("24c", 82, 11), ("25a", 78, 7), ("25b", 80, 9), ("25c", 82, 11), ("27a", 82, 7.5),
            ("27b", 84, 9.5), ("27c", 86, 11.5), ("28a", 82, 7.5), ("28b", 84, 9.5), ("28c", 86, 11.5),
            ("30a", 85, 7.5), ("30b", 87, 9.5), ("30c", 89, 11.5), ("32a", 88, 8), ("32b", 90, 10), ("32c", 92, 12),
            ("36a", 96, 9), ("36b", 98, 11), ("36c", 100, 13), ("40a", 100, 10.5), ("40b", 102, 12.5),
            ("40c", 104, 14.5)]
assert len(channels) == 41
ch = []
for n, b, d in channels:
    h = 10 * float(n.rstrip("abc"))
    tf = 1.5 * d
    add(ch, "[%sx%sx%s" % (n, num(b), num(d)), h,
        [(b, tf, 0), (d, h - 2 * tf, tf), (b, tf, h - tf)])
groups.append(ch)

# 7 I-beam "I n x b x d": height 10n, flange width b, web d, flanges 1.6 d, standing symmetrically.
beams = [("10", 68, 4.5), ("12", 74, 5), ("12.6", 74, 5), ("14", 80, 5.5), ("16", 88, 6), ("18", 94, 6.5),
         ("20a", 100, 7), ("20b", 102, 9), ("22a", 110, 7.5), ("22b", 112, 9.5), ("24a", 116, 8), ("24b", 118, 10),
         ("25a", 116, 8), ("25b", 118, 10), ("27a", 122, 8.5), ("27b", 124, 10.5), ("28a", 122, 8.5),
         ("28b", 124, 10.5), ("30a", 126, 9), ("30b", 128, 11), ("30c", 130, 13), ("32a", 130, 9.5),
         ("32b", 132, 11.5), ("32c", 134, 13.5), ("36a", 136, 10), ("36b", 138, 12), ("36c", 140, 14),
         ("40a", 142, 10.5), ("40b", 144, 12.5), ("40c", 146, 14.5), ("45a", 150, 11.5), ("45b", 152, 13.5),
         ("45c", 154, 15.5), ("50a", 158, 12), ("50b", 160, 14), ("50c", 162, 16), ("55a", 166, 12.5),
         ("55b", 168, 14.5), ("55c", 170, 16.5), ("56a", 166, 12.5), ("56b", 168, 14.5), ("56c", 170, 16.5),
         ("63a", 176, 13), ("63b", 178, 15), ("63c", 180, 17)]
assert len(beams) == 45
ib = []
for n, b, d in beams:
    h = 10 * float(n.rstrip("abc"))
    tf = 1.6 * d
    add(ib, "I%sx%sx%s" % (n, num(b), num(d)), h, [(b, tf, 0), (d, h - 2 * tf, tf), (b, tf, h - tf)])
groups.append(ib)

lines = [s for g in groups for s in g]
assert [len(g) for g in groups] == [26, 13, 115, 115, 71, 71, 41, 45] and len(lines) == 497
with open(os.path.join(out, "optt.dat"), "w", newline="\n") as f:
    for s in lines:
        f.write(s + "\n")
with open(os.path.join(out, "optype1.dat"), "w", newline="\n") as f:
    for d, h, parts in rows:
        a, e, i = parts_props(parts)
        q = i / max(e, h - e) / 1000
        f.write("%s %s %s %s %s %s %s\n" % (d, num(h), num(a * 7.85e-3), num(q), num(a / 100), num(i / 1e4),
                                              num(e / 10)))
