#!/usr/bin/env python3
"""Checks a screenshot of the sea-test scene: sky on top (between the HUD panels), sea below, the player's ship in
the middle (warm hull pixels) and the steering stick at the bottom left (its pale ring)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_screenshot import pixel_share, read_png  # noqa: E402


def main():
    img = read_png(sys.argv[1])
    w, h = img[0], img[1]
    if (w, h) != (1280, 720):
        print(f"FAIL: size {w}x{h}, expected 1280x720")
        return 1
    # Sky between the HUD's top panels (gold on the left, the island counter in the middle).
    sky = pixel_share(img, (330, 0, 500, h // 18), lambda r, g, b: b > 170 and b > r + 30)
    sea = pixel_share(img, (300, h * 3 // 4, w, h), lambda r, g, b: r < 120 and b > r + 40)
    ship = pixel_share(img, (560, 260, 720, 440), lambda r, g, b: r > b + 40 and r > 90)
    stick = pixel_share(img, (90, 470, 250, 630), lambda r, g, b: min(r, g, b) > 150 and abs(r - b) < 70)
    print(f"sky {sky:.2f} sea {sea:.2f} ship {ship:.3f} stick {stick:.3f}")
    failures = []
    if sky < 0.8:
        failures.append("the top of the picture is not sky")
    if sea < 0.7:
        failures.append("the bottom of the picture is not sea")
    if ship < 0.03:
        failures.append("no ship in the middle of the picture")
    if stick < 0.05:
        failures.append("no stick at the bottom left")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
