#!/usr/bin/env python3
"""Checks a mid-battle screenshot for real content: sea around the ships, warm hull pixels
in the middle, red hit-point bars (they only show once a ship has been hit) and the fire
buttons at the bottom right. Counts colours in regions, never exact pixels."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_screenshot import read_png, region  # noqa: E402


def main():
    w, h, bpp, rows = read_png(sys.argv[1])
    failures = []
    if (w, h) != (1280, 720):
        failures.append(f"size {w}x{h}, expected 1280x720")
    sea = region(rows, bpp, w, 0, h // 4, lambda r, g, b: b > r + 40 and g > r + 20)
    warm = region(rows, bpp, w, h // 4, h * 3 // 4, lambda r, g, b: r > b + 40 and r > 90)
    bars = region(rows, bpp, w, h // 4, h * 3 // 4, lambda r, g, b: r > 170 and g < 80 and b < 80)
    buttons = 0
    total = 0
    for y in range(h * 3 // 4, h, 2):
        line = rows[y]
        for x in range(w // 2, w, 2):
            r, g, b = line[x * bpp], line[x * bpp + 1], line[x * bpp + 2]
            total += 1
            buttons += r > b + 30 and r > 55   # red buttons, also darkened while they reload
    buttons /= max(total, 1)
    print(f"sea {sea:.2f} warm {warm:.4f} bars {bars:.4f} buttons {buttons:.3f}")
    if sea < 0.7:
        failures.append(f"the top of the picture is not sea ({sea:.2f})")
    if warm < 0.003:
        failures.append(f"too few hull pixels in the middle ({warm:.4f})")
    if bars < 0.0004:
        failures.append(f"no hit-point bars in the middle ({bars:.4f})")
    if buttons < 0.03:
        failures.append(f"no fire buttons at the bottom right ({buttons:.3f})")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
