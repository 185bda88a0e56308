#!/usr/bin/env bash
# From a fresh start: sail to the nearest enemy island, enter its capture zone, fight with
# the autopilot until the island is captured; it stays captured after a restart.
set -euo pipefail
GW="$1"; SRC="$2"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT

# The nearest island not held from the start, and a point inside its zone on the near side.
read -r ID X Z < <(python3 - "$SRC/data/world.json" <<'P'
import json, math, sys
w = json.load(open(sys.argv[1]))
sx, sz = w["start"]["pos"]
best = min((i for i in w["islands"] if not i.get("capturedByDefault")),
           key=lambda i: math.hypot(i["pos"][0] - sx, i["pos"][1] - sz))
dx, dz = sx - best["pos"][0], sz - best["pos"][1]
d = math.hypot(dx, dz)
r = best["zoneRadius"] - 25
print(best["id"], round(best["pos"][0] + dx / d * r, 1), round(best["pos"][1] + dz / d * r, 1))
P
)
{
  echo '{"set": {"key": "dailyTimer", "int": 2147483647}}'   # no daily reward window over the battle
  echo '{"set": {"key": "pp_hull", "int": 75}}'
  echo '{"set": {"key": "pp_cannons", "int": 75}}'
  echo '{"set": {"key": "pp_cntrls", "int": 75}}'
  echo '{"set": {"key": "pp_sails", "int": 50}}'
  echo "{\"sail_to\": [$X, $Z]}"
  echo '{"print": "state"}'
  for _ in 1 2 3 4 5 6; do echo '{"fight": 60}'; echo '{"print": "state"}'; done
  echo '{"print": "islands"}'
} > "$DIR/attack.jsonl"
"$GW" --headless --fresh --seed 7 --data-dir "$DIR" --script "$DIR/attack.jsonl" > "$DIR/out1.txt"
python3 - "$DIR/out1.txt" "$ID" <<'P'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
isl = {i["id"]: i for i in lines[-1]}
first = lines[0]
assert first["zone"] == sys.argv[2], f"not in the capture zone of {sys.argv[2]}: {first['zone']}"
assert isl[sys.argv[2]]["captured"], f"{sys.argv[2]} was not captured; last state {lines[-2]}"
assert any(l.get("islands_held", 0) >= 2 for l in lines[:-1]), "the state lines never counted the capture"
P
echo '{"print": "islands"}' > "$DIR/check.jsonl"
"$GW" --headless --data-dir "$DIR" --script "$DIR/check.jsonl" > "$DIR/out2.txt"
python3 - "$DIR/out2.txt" "$ID" <<'P'
import json, sys
isl = {i["id"]: i for i in json.loads(open(sys.argv[1]).readlines()[-1])}
assert isl[sys.argv[2]]["captured"], "the capture was not kept across the restart"
P
echo "captured $ID and kept it"
