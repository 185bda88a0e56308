#!/usr/bin/env python3
"""Checks the dangers-test screenshots for real content, by colours in regions, never exact
pixels: the fishing panel and the nets, the crab's orange shell by the rocks and the
tentacle monster's purple."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_screenshot import read_png, region  # noqa: E402


def share(path, test, y0=0.0, y1=1.0):
    w, h, bpp, rows = read_png(path)
    return region(rows, bpp, w, int(h * y0), int(h * y1), test)


def main():
    d = sys.argv[1]
    checks = [
        # The panel: dark blue-grey at the top centre band; the nets: tan twine around the ship.
        ("fishing panel", share(f"{d}/fishing.png", lambda r, g, b: b > r + 20 and b < 120 and r < 70, 0.1, 0.23), 0.05),
        ("nets", share(f"{d}/fishing.png", lambda r, g, b: r > 150 and g > 110 and b < 120 and r > b + 50, 0.4, 0.7), 0.0015),
        ("crab", share(f"{d}/fishing.png", lambda r, g, b: r > 170 and 50 < g < 140 and b < 90, 0.0, 0.9), 0.0008),
        ("tentacle monster", share(f"{d}/monster.png", lambda r, g, b: r > g + 40 and b > g + 25, 0.0, 1.0), 0.03),
    ]
    failures = []
    for name, got, need in checks:
        print(f"{name}: {got:.4f} (at least {need})")
        if got < need:
            failures.append(name)
    for f in failures:
        print("FAIL: too little of the", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
