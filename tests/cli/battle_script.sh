#!/usr/bin/env bash
# A scripted battle: the player fires the manual buttons and the auto-fire does the rest;
# both pirates of the battle scene sink within 45 s and the player's ship lives.
set -euo pipefail
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/s.jsonl" <<'JSON'
{"wait": 0.5}
{"print": "state"}
{"tap": "HUD/FireRight"}
{"tap": "HUD/FireLeft"}
{"wait": 45}
{"print": "state"}
JSON
out=$("$exe" --headless --scene battle-test --script "$dir/s.jsonl" --fresh --data-dir "$dir/store" --report)
echo "$out"
python3 - "$out" <<'PY'
import json, sys
lines = [json.loads(l) for l in sys.argv[1].splitlines() if l.startswith("{")]
first, last, report = lines[0], lines[-2], lines[-1]
assert first["enemies_alive"] == 2, first
assert last["enemies_alive"] == 0, last
assert not last["dead"] and last["hp"] > 0, last
assert report["ships_sunk"] == 2, report
PY
echo ok
