#!/usr/bin/env bash
# The battle test scene in a real window (Xvfb, software GL), mid-battle: the screenshot
# must show the sea, the ships, their hit-point bars and the fire buttons.
source "$(dirname "$0")/window.bash" "$@"

shot battle-test 200
python3 "$src/tests/gui/check_battle.py" "$out/shot.png"
