#!/usr/bin/env bash
# The sea-test scene in a real window (Xvfb, software GL): the screenshot must show sky,
# sea, the player's ship behind which the camera sits, and the steering stick.
set -euo pipefail
exe=$1
src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions=$src/tests/gui/lsan.supp:print_suppressions=0"

xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene sea-test --frames 60 --screenshot "$out/shot.png" \
  --fresh --data-dir "$out/data"
test -s "$out/shot.png" || { echo "no screenshot written"; exit 1; }
python3 "$src/tests/gui/check_sea_test.py" "$out/shot.png"
