#!/usr/bin/env bash
# Scripted play lists every zone of the world, and a ship that sails into a fishing ground
# lands a catch in its hold.
set -euo pipefail
GW="$1"; SRC="$2"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
read -r X Z < <(python3 - "$SRC/data/world.json" <<'P'
import json, math, sys
w = json.load(open(sys.argv[1]))
sx, sz = w["start"]["pos"]
g = min(w["fishing"], key=lambda g: math.hypot(g["pos"][0] - sx, g["pos"][1] - sz))
print(g["pos"][0], g["pos"][1])
P
)
{
  echo '{"print": "zones"}'
  echo "{\"sail_to\": [$X, $Z]}"
  echo '{"wait": 8}'
  echo '{"print": "state"}'
} > "$DIR/s.jsonl"
"$GW" --headless --fresh --seed 3 --data-dir "$DIR" --script "$DIR/s.jsonl" > "$DIR/out.txt"
python3 - "$DIR/out.txt" "$SRC/data/world.json" <<'P'
import json, sys
zones, state = [json.loads(l) for l in open(sys.argv[1])]
world = json.load(open(sys.argv[2]))
kinds = {}
for z in zones:
    assert set(z) == {"kind", "id", "pos", "radius"}, z
    kinds.setdefault(z["kind"], []).append(z["id"])
assert len(kinds["fishing"]) == len(world["fishing"]), kinds
assert len(kinds["rocks"]) == len(world["rockZones"]) >= 6, kinds
assert len({i.split(".")[0] for i in kinds["monster"]}) == len(world["monsterZones"]) >= 3, kinds
assert state["cargo"].get("fish", 0) >= 5, f"no catch in the hold: {state}"
P
echo "fishing and zones ok"
