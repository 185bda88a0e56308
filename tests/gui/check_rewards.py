#!/usr/bin/env python3
"""Checks screenshots of the rewards and the escorts for their content: the daily reward's
window with today's gold-framed card and its lamps, the prize wheel's coloured segments
mid-spin, and the escorts' two status panels (under the cargo rows) with their green bars at sea. Counts colours
in regions, so small changes to the look do not break it."""
import sys

from check_screenshot import near, read_png, share


failed = False


def expect(name, value, low):
    global failed
    ok = value >= low
    failed |= not ok
    print(f"{'ok  ' if ok else 'FAIL'} {name}: {value:.3f} (at least {low})")


BOX, GOLD = (20, 41, 66), (247, 200, 62)
RED, BLUE, CREAM = (199, 51, 43), (41, 102, 179), (245, 230, 194)
GREEN = (89, 217, 102)
daily, wheel, sea = (read_png(p) for p in sys.argv[1:4])
expect("daily window box", share(daily, (0.2, 0.2, 0.8, 0.85), near(BOX, 40)), 0.3)
expect("today's card framed in gold", share(daily, (0.16, 0.2, 0.26, 0.46), near(GOLD, 45)), 0.04)
expect("wheel: red segments", share(wheel, (0.34, 0.18, 0.66, 0.75), near(RED, 40)), 0.04)
expect("wheel: blue segments", share(wheel, (0.34, 0.18, 0.66, 0.75), near(BLUE, 40)), 0.02)
expect("wheel: cream segments", share(wheel, (0.34, 0.18, 0.66, 0.75), near(CREAM, 35)), 0.04)
expect("escort panels' green bars", share(sea, (0.01, 0.45, 0.2, 0.52), near(GREEN, 45)), 0.05)
if failed:
    raise SystemExit(1)
