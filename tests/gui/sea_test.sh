#!/usr/bin/env bash
# The sea-test scene in a real window (Xvfb, software GL): the screenshot must show sky,
# sea, the player's ship behind which the camera sits, and the steering stick.
source "$(dirname "$0")/window.bash" "$@"

shot sea-test 60
python3 "$src/tests/gui/check_sea_test.py" "$out/shot.png"
