#!/usr/bin/env python3
"""Checks the sea gate screenshots for real content: the gate's pillars and glow around the
ship with the teal gate button; the gate map with the fog, islands and gate pictures; the
sponsor's card, dark with its gold stripe, gold title and white text. Standard library only."""
import sys

from check_screenshot import pixel_shares, read_png


GATE = {
    "stone": lambda r, g, b: 110 < r < 230 and abs(r - g) < 25 and r >= b and b > 70 and r - b < 60,
    "glow": lambda r, g, b: r < 150 and g > 180 and b > 180,
    "button": lambda r, g, b: r < 60 and 110 < g < 170 and 130 < b < 190,
}
MAP = {
    "fog": lambda r, g, b: 80 < r < 130 and 15 < b - r < 60 and abs(g - (r + b) / 2) < 20,
    "glow": lambda r, g, b: r < 150 and g > 180 and b > 180,
}
CARD = {
    "dark": lambda r, g, b: r < 30 and g < 45 and b < 65,
    "gold": lambda r, g, b: r > 200 and 150 < g < 220 and b < 90,
    "white": lambda r, g, b: r > 220 and g > 220 and b > 220,
}


def main():
    gate, gmap, card = sys.argv[1:4]
    failures = []
    g = pixel_shares(read_png(gate), (320, 100, 960, 620), GATE)
    print("gate " + " ".join(f"{k} {v:.4f}" for k, v in g.items()))
    if g["stone"] < 0.02:
        failures.append(f"no pillars round the ship ({g['stone']:.4f})")
    if g["glow"] < 0.01:
        failures.append(f"no glow on the water ({g['glow']:.4f})")
    if g["button"] < 0.003:
        failures.append(f"no gate button ({g['button']:.4f})")
    m = pixel_shares(read_png(gmap), (60, 120, 1220, 650), MAP)
    print("map " + " ".join(f"{k} {v:.4f}" for k, v in m.items()))
    if m["fog"] < 0.2:
        failures.append(f"the gate map shows little fog ({m['fog']:.4f})")
    if m["glow"] < 0.0002:   # the gates' cyan spirals: nothing else on the map is that colour
        failures.append(f"no gate pictures on the map (glow {m['glow']:.4f})")
    c = pixel_shares(read_png(card), (0, 0, 1280, 720), CARD)
    top = pixel_shares(read_png(card), (0, 0, 1280, 8), CARD)
    print("card " + " ".join(f"{k} {v:.4f}" for k, v in c.items()) + f" stripe {top['gold']:.3f}")
    if c["dark"] < 0.7:
        failures.append(f"the card does not cover the screen ({c['dark']:.3f})")
    if top["gold"] < 0.8:
        failures.append(f"no gold stripe on the card ({top['gold']:.3f})")
    if c["gold"] < 0.01 or c["white"] < 0.003:
        failures.append(f"no title or text on the card (gold {c['gold']:.4f}, white {c['white']:.4f})")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
