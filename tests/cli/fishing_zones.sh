#!/usr/bin/env bash
# Scripted play lists every zone of the world; a ship that sails into a fishing ground lands
# a catch in its hold, docks at home and sells the fish at the market.
set -euo pipefail
GW="$1"; SRC="$2"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
read -r X Z PX PZ < <(python3 - "$SRC/data/world.json" <<'P'
import json, math, sys
w = json.load(open(sys.argv[1]))
sx, sz = w["start"]["pos"]
g = min(w["fishing"], key=lambda g: math.hypot(g["pos"][0] - sx, g["pos"][1] - sz))
home = next(i for i in w["islands"] if i["id"] == "i1")
print(g["pos"][0], g["pos"][1], home["pos"][0] + home["parking"][0], home["pos"][1] + home["parking"][1])
P
)
voyage() {   # the fishing trip and the way to the market; $1: lines to add at the market
  echo '{"set": {"key": "dailyTimer", "int": 2147483647}}'   # no daily reward window on the way
  echo '{"print": "zones"}'
  echo "{\"sail_to\": [$X, $Z]}"
  echo '{"wait": 8}'
  echo '{"print": "state"}'
  echo "{\"sail_to\": [$PX, $PZ]}"
  echo '{"park": true}'
  echo '{"wait": 1}'
  echo '{"tap": "Windows/IslandMenu/Box/Body/Buttons/Market"}'
  echo '{"wait": 1}'
  echo '{"print": "market"}'
  echo '{"print": "state"}'
  printf '%s' "$1"
}
voyage "" > "$DIR/a.jsonl"
"$GW" --headless --fresh --seed 3 --data-dir "$DIR/a" --script "$DIR/a.jsonl" > "$DIR/a.txt"
# Where the market's fish row is, to sell from it on the same voyage again.
ROW=$(python3 -c "import json,sys; l=[json.loads(x) for x in open(sys.argv[1])]; print(next(r['path'] for r in l[2] if r['id']=='fish'))" "$DIR/a.txt")
voyage "$(printf '{"tap": "%s/Sell"}\n{"tap": "%s/Sell"}\n{"tap": "%s/Sell"}\n{"wait": 0.5}\n{"print": "state"}\n' "$ROW" "$ROW" "$ROW")" > "$DIR/b.jsonl"
"$GW" --headless --fresh --seed 3 --data-dir "$DIR/b" --script "$DIR/b.jsonl" > "$DIR/b.txt"
python3 - "$DIR/b.txt" "$SRC/data/world.json" <<'P'
import json, sys
zones, fished, market, docked, sold = [json.loads(l) for l in open(sys.argv[1])]
world = json.load(open(sys.argv[2]))
kinds = {}
for z in zones:
    assert set(z) == {"kind", "id", "pos", "radius"}, z
    kinds.setdefault(z["kind"], []).append(z["id"])
assert len(kinds["fishing"]) == len(world["fishing"]), kinds
assert len(kinds["rocks"]) == len(world["rockZones"]) >= 6, kinds
assert len({i.split(".")[0] for i in kinds["monster"]}) == len(world["monsterZones"]) >= 3, kinds
assert fished["cargo"].get("fish", 0) >= 5, f"no catch in the hold: {fished}"
price = next(r["sell"] for r in market if r["id"] == "fish")
assert docked["parked"] == "i1", docked
assert sold["cargo"].get("fish", 0) == docked["cargo"]["fish"] - 3, (docked, sold)
assert sold["gold"] == docked["gold"] + 3 * price, (docked, sold, price)
P
echo "fishing, selling and zones ok"
