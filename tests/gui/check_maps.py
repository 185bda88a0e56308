#!/usr/bin/env python3
"""Checks the map screenshots for real content: the minimap in the HUD's top-right corner
shows fog, clear sea and islands; the world map shows explored sea, fog and islands, and
more explored sea after the ship sailed than before; a minimap taken seconds later (optional
fourth picture) still shows the fog. Standard library only."""
import sys

from check_screenshot import pixel_shares, read_png


TESTS = {
    "fog": lambda r, g, b: 80 < r < 130 and 15 < b - r < 60 and abs(g - (r + b) / 2) < 20,
    "sea": lambda r, g, b: r < 70 and b > r + 60 and g > r + 35,
    "land": lambda r, g, b: g > b + 40 and g > 120,   # grass and sand
}


def main():
    mini, before, after = sys.argv[1:4]
    failures = []
    m = pixel_shares(read_png(mini), (1042, 102, 1258, 318), TESTS)
    print("minimap " + " ".join(f"{k} {v:.3f}" for k, v in m.items()))
    if m["fog"] < 0.2:
        failures.append(f"the minimap shows little fog ({m['fog']:.3f})")
    if m["sea"] < 0.05:
        failures.append(f"the minimap shows no explored sea ({m['sea']:.3f})")
    if m["land"] < 0.002:
        failures.append(f"the minimap shows no island ({m['land']:.4f})")
    if len(sys.argv) > 4:
        later = pixel_shares(read_png(sys.argv[4]), (1042, 102, 1258, 318), TESTS)
        print("minimap later " + " ".join(f"{k} {v:.3f}" for k, v in later.items()))
        if later["fog"] < 0.2:
            failures.append(f"the minimap lost its fog seconds later ({later['fog']:.3f})")
    view = (60, 110, 1220, 650)
    b = pixel_shares(read_png(before), view, TESTS)
    a = pixel_shares(read_png(after), view, TESTS)
    print("world map before " + " ".join(f"{k} {v:.3f}" for k, v in b.items()))
    print("world map after  " + " ".join(f"{k} {v:.3f}" for k, v in a.items()))
    for name, shot in (("before", b), ("after", a)):
        if shot["fog"] < 0.2:
            failures.append(f"the world map {name} sailing shows little fog ({shot['fog']:.3f})")
        if shot["land"] < 0.001:
            failures.append(f"the world map {name} sailing shows no island ({shot['land']:.4f})")
    if a["sea"] < b["sea"] * 1.5 or a["sea"] < 0.05:
        failures.append(f"the fog did not lift where the ship sailed (explored sea {b['sea']:.3f} -> {a['sea']:.3f})")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
