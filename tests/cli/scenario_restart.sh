#!/usr/bin/env bash
# Quit mid-voyage and start again: the ship is where it was, facing the same way, with the
# hit points it had.
set -euo pipefail
GW="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
cat > "$DIR/voyage.jsonl" <<'S'
{"print": "state"}
{"stick": {"angle": -60, "dist": 1}}
{"wait": 12}
{"print": "state"}
S
"$GW" --headless --fresh --data-dir "$DIR" --script "$DIR/voyage.jsonl" > "$DIR/a.txt"
printf '{"wait": 0.2}\n{"print": "state"}\n' > "$DIR/look.jsonl"
"$GW" --headless --data-dir "$DIR" --script "$DIR/look.jsonl" > "$DIR/b.txt"
python3 - "$DIR/a.txt" "$DIR/b.txt" <<'P'
import json, math, sys
start, a = (json.loads(l) for l in open(sys.argv[1]).readlines()[-2:])
b = json.loads(open(sys.argv[2]).readlines()[-1])
moved = math.hypot(a["pos"][0] - start["pos"][0], a["pos"][2] - start["pos"][2])
assert moved > 30, f"the ship did not sail: from {start['pos']} to {a['pos']}"
gap = math.hypot(a["pos"][0] - b["pos"][0], a["pos"][2] - b["pos"][2])
assert gap <= 1.0, f"restarted at {b['pos']}, left at {a['pos']}"
turn = abs((a["yaw"] - b["yaw"] + 180) % 360 - 180)
assert turn <= 1.5, f"heading {b['yaw']} after restart, {a['yaw']} before"
assert abs(a["hp"] - b["hp"]) <= 1.0, f"hit points {b['hp']} after restart, {a['hp']} before"
P
echo "restart kept position, heading and hit points"
