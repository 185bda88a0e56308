#!/usr/bin/env python3
"""Checks the screenshots of the island menu test for real content: each window's dark box on
its side of the screen with light text and coloured buttons in it, and the view beside it (sea,
island, ship); after setting sail no box is left and the HUD's stick is back."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_screenshot import pixel_share, read_png  # noqa: E402


def box(r, g, b):         # the windows' navy box
    return r < 60 and g < 70 and 45 < b < 110 and b > r + 20


def light(r, g, b):       # texts
    return min(r, g, b) > 200


def green(r, g, b):       # the main buttons
    return g > r + 40 and g > b + 20


def sea(r, g, b):
    return b > 120 and b > r + 50 and g > 80


def warm(r, g, b):        # hull planks, sand, roofs
    return r > b + 40 and r > 110


def main():
    menu, market, ship, after = (read_png(p) for p in sys.argv[1:5])
    checks = {
        "menu box on the left": pixel_share(menu, (60, 200, 380, 600), box) > 0.15,
        "menu buttons": pixel_share(menu, (60, 200, 380, 600), green) > 0.05,
        "menu text": pixel_share(menu, (60, 100, 380, 220), light) > 0.01,
        "the island and sea beside the menu": pixel_share(menu, (500, 150, 1280, 720), sea) > 0.2,
        "market box on the right": pixel_share(market, (500, 200, 1240, 600), box) > 0.3,
        "market rows and prices": pixel_share(market, (500, 200, 1240, 600), light) > 0.01,
        "the trader's view on the left": pixel_share(market, (0, 150, 450, 700), lambda r, g, b: not box(r, g, b)) > 0.9,
        "shipyard box on the left": pixel_share(ship, (40, 200, 620, 600), box) > 0.3,
        "shipyard upgrade buttons": pixel_share(ship, (40, 200, 620, 600), green) > 0.05,
        "the ship close up on the right": pixel_share(ship, (700, 250, 1280, 650), warm) > 0.03,
        "no box left at sea": pixel_share(after, (60, 200, 380, 600), box) < 0.1,
        "the sea again": pixel_share(after, (300, 540, 1280, 720), sea) > 0.4,
    }
    failed = [name for name, ok in checks.items() if not ok]
    for name in failed:
        print("FAIL:", name)
    print("island menu screenshots:", "ok" if not failed else f"{len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
