#!/usr/bin/env bash
# The battle test scene in a real window (Xvfb, software GL), mid-battle: the screenshot
# must show the sea, the ships, their hit-point bars and the fire buttons.
set -euo pipefail
exe=$1
src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions=$src/tests/gui/lsan.supp:print_suppressions=0"

xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene battle-test --frames 200 --screenshot "$out/shot.png" \
  --fresh --data-dir "$out/data"
test -s "$out/shot.png" || { echo "no screenshot written"; exit 1; }
python3 "$src/tests/gui/check_battle.py" "$out/shot.png"
