#!/usr/bin/env python3
"""Checks screenshots of the settings window in English, Spanish and Russian: the window is
there in each, the texts of the title and the rows differ from language to language, and the
lit (green) language button moves to the language chosen. Region counts only."""
import sys

from check_screenshot import read_png

GREEN = (51, 140, 77)


def pixels(img, box):
    w, h, bpp, rows = img
    x0, y0, x1, y1 = int(box[0] * w), int(box[1] * h), int(box[2] * w), int(box[3] * h)
    return [tuple(rows[y][x * bpp:x * bpp + 3]) for y in range(y0, y1) for x in range(x0, x1)]


def share(img, box, colour, tol=26):
    px = pixels(img, box)
    return sum(1 for p in px if all(abs(a - b) <= tol for a, b in zip(p, colour))) / max(1, len(px))


def differ(a, b, box):
    pa, pb = pixels(a, box), pixels(b, box)
    return sum(1 for x, y in zip(pa, pb) if max(abs(i - j) for i, j in zip(x, y)) > 60) / max(1, len(pa))


shots = dict(zip(("en", "es", "ru"), (read_png(p) for p in sys.argv[1:4])))
title, rows = (0.35, 0.107, 0.65, 0.187), (0.27, 0.207, 0.5, 0.557)
# The language buttons from left to right: English, Español, Русский (x shares of the width).
buttons = {"en": (0.435, 0.547, 0.52, 0.597), "es": (0.53, 0.547, 0.62, 0.597), "ru": (0.63, 0.547, 0.715, 0.597)}
failed = False
for a, b in (("en", "es"), ("es", "ru"), ("en", "ru")):
    for name, box in (("title", title), ("row labels", rows)):
        d = differ(shots[a], shots[b], box)
        print(f"{name} {a}/{b}: {d:.3f} of the pixels differ")
        if d < 0.01:
            print(f"FAIL: the {name} did not change from {a} to {b}")
            failed = True
for lang, img in shots.items():
    lit = {l: share(img, box, GREEN) for l, box in buttons.items()}
    print(lang, "lit buttons:", {l: round(v, 2) for l, v in lit.items()})
    if max(lit, key=lit.get) != lang or lit[lang] < 0.3:
        print(f"FAIL: the {lang} button is not the lit one")
        failed = True
sys.exit(1 if failed else 0)
