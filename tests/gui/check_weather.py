#!/usr/bin/env python3
"""Checks screenshots of the weather against the clear sea: rain darkens the sea and draws thin
bright streaks, the fog's veil pales the sea's colour, snow scatters white flakes. Region
statistics only, so small changes to the look do not break it."""
import sys

from check_screenshot import read_png

SEA = (0.2, 0.2, 0.8, 0.62)   # x0, y0, x1, y1 as shares, from the top: sea between the HUD's corners


def region(img, box):
    w, h, bpp, rows = img
    x0, y0, x1, y1 = int(box[0] * w), int(box[1] * h), int(box[2] * w), int(box[3] * h)
    return [[tuple(rows[y][x * bpp:x * bpp + 3])
             for x in range(x0, x1)] for y in range(y0, y1)]


def luma(p):
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]


def mean_luma(px):
    return sum(luma(p) for row in px for p in row) / sum(len(r) for r in px)


def saturation(px):
    total, n = 0.0, 0
    for row in px:
        for p in row:
            hi, lo = max(p), min(p)
            total += (hi - lo) / hi if hi else 0.0
            n += 1
    return total / n


def streaks(px):
    """Pixels brighter than both neighbours three pixels to the side: thin upright lines."""
    n = 0
    for row in px:
        for x in range(3, len(row) - 3):
            c = luma(row[x])
            if c > luma(row[x - 3]) + 18 and c > luma(row[x + 3]) + 18:
                n += 1
    return n / sum(len(r) for r in px)


def white(px):
    return sum(1 for row in px for p in row if min(p) > 215) / sum(len(r) for r in px)


clear, rain, mist, snow = (region(read_png(p), SEA) for p in sys.argv[1:5])
checks = [
    ("rain darkens the sea", mean_luma(rain) < mean_luma(clear) * 0.96, mean_luma(clear), mean_luma(rain)),
    ("rain draws streaks", streaks(rain) > max(0.002, 2.5 * streaks(clear)), streaks(clear), streaks(rain)),
    ("the fog pales the sea", saturation(mist) < saturation(clear) - 0.05, saturation(clear), saturation(mist)),
    ("snow scatters flakes", white(snow) > white(mist) + 0.002, white(mist), white(snow)),
]
failed = False
for name, ok, before, after in checks:
    print(f"{'ok  ' if ok else 'FAIL'} {name}: {before:.4f} -> {after:.4f}")
    failed |= not ok
sys.exit(1 if failed else 0)
