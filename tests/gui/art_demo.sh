#!/usr/bin/env bash
# The art demo in a real window (Xvfb, software GL): the screenshot must show sky, sea
# and the models.
source "$(dirname "$0")/window.bash" "$@"

shot art-demo 30
python3 "$src/tests/gui/check_screenshot.py" "$out/shot.png"
# F3 (here from a script, through the same key path) shows the frame figures.
printf '{"key": "f3"}\n{"wait": 0.5}\n' > "$out/f3.jsonl"
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene art-demo --script "$out/f3.jsonl" --screenshot "$out/f3.png" \
  --fresh --data-dir "$out/data" 2>/dev/null
python3 "$src/tests/gui/check_screenshot.py" "$out/f3.png" --overlay
