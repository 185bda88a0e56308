#!/usr/bin/env python3
"""Checks the screenshots of the ship's looks: the flag maker docked at the left with its
flag preview (blue cloth, a white emblem) and its strips of tiles, and the ship at sea under
red sails. Counts colours in regions, so small changes to the look do not break it."""
import sys

from check_screenshot import near, read_png, share


def expect(name, value, low):
    if value < low:
        raise SystemExit(f"{name}: {value:.3f} is below {low}")
    print(f"{name}: {value:.3f}")


flag, sea = (read_png(p) for p in sys.argv[1:3])
BOX, CLOTH = (20, 41, 66), (26, 61, 153)
expect("flag maker box", share(flag, (0.03, 0.15, 0.34, 0.9), near(BOX, 30)), 0.3)
expect("preview cloth", share(flag, (0.14, 0.25, 0.24, 0.37), near(CLOTH, 40)), 0.4)
expect("preview emblem", share(flag, (0.14, 0.25, 0.24, 0.37), lambda r, g, b: min(r, g, b) > 225), 0.04)
expect("tile frames", share(flag, (0.05, 0.42, 0.33, 0.88), near((82, 107, 133), 30)), 0.02)
expect("red sails", share(sea, (0.35, 0.25, 0.65, 0.65), lambda r, g, b: r > 110 and g < 0.55 * r and b < 0.55 * r), 0.01)
