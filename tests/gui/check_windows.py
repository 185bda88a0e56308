#!/usr/bin/env python3
"""Checks screenshots of the loader, the pause window, the settings window and the quit
dialog for their content: the loader's title and bar, a window box with its green and
grey buttons, the quit dialog's two answers with no part of the pause window round it.
Counts colours in regions, so small changes to the look do not break it."""
import sys

from check_screenshot import near, read_png, share


def expect(name, value, low):
    if value < low:
        raise SystemExit(f"{name}: {value:.3f} is below {low}")
    print(f"{name}: {value:.3f}")


GOLD, CREAM, SEA = (255, 219, 64), (245, 237, 214), (10, 41, 69)
BOX, GREEN, GREY, BLUE = (20, 41, 66), (51, 140, 77), (89, 97, 107), (41, 115, 191)
loader, pause, settings, quit = (read_png(p) for p in sys.argv[1:5])
expect("loader sea backdrop", share(loader, (0.0, 0.0, 1.0, 0.5), near(SEA, 26)), 0.5)
expect("loader title", share(loader, (0.3, 0.28, 0.7, 0.4), near(CREAM, 26)), 0.05)
expect("loader bar", share(loader, (0.25, 0.815, 0.75, 0.825), near((3, 13, 23), 6)), 0.5)
expect("pause box", share(pause, (0.35, 0.3, 0.65, 0.7), near(BOX, 40)), 0.3)
expect("pause resume button", share(pause, (0.35, 0.3, 0.65, 0.5), near(GREEN, 26)), 0.05)
expect("pause settings button", share(pause, (0.35, 0.45, 0.65, 0.6), near(BLUE, 26)), 0.05)
expect("settings box", share(settings, (0.27, 0.25, 0.73, 0.75), near(BOX, 40)), 0.3)
expect("settings switches on", share(settings, (0.55, 0.28, 0.73, 0.65), near(GREEN, 26)), 0.03)
expect("settings switches off", share(settings, (0.55, 0.28, 0.73, 0.65), near(GREY, 26)), 0.03)

RED = (179, 56, 46)
expect("quit dialog leave", share(quit, (0.3, 0.47, 0.5, 0.58), near(RED, 26)), 0.3)
expect("quit dialog stay", share(quit, (0.5, 0.47, 0.7, 0.58), near(GREEN, 26)), 0.3)
# Under the dialog, where the pause window's box and its Quit button stood (under one dimmer).
for name, colour, tol in (("pause box", (12, 26, 44), 8), ("pause quit button", (82, 27, 28), 20)):
    left = share(quit, (0.36, 0.655, 0.64, 0.72), near(colour, tol))
    if left > 0.02:
        raise SystemExit(f"the {name} shows round the quit dialog: {left:.3f}")
    print(f"no {name} round the quit dialog: {left:.3f}")
