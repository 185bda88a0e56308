#!/usr/bin/env bash
# Replays headless: a scripted fight and a docking with purchases are recorded and played
# back to the same lines; a recording cut short plays to its last whole frame; a recording
# the game no longer matches stops at the second and field that differ; what is not a replay
# of this game is refused.
set -euo pipefail
exe="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# play NAME SCRIPT [options]: records the script into $dir/NAME.gwreplay, replays it, and
# checks that the replay printed the same lines and found every state hash the same.
play() {
  local name=$1 script=$2
  shift 2
  "$exe" --headless --script "$script" --fresh --data-dir "$dir/$name.store" --record "$dir/$name.gwreplay" "$@" \
    > "$dir/$name.rec"
  "$exe" --headless --replay "$dir/$name.gwreplay" > "$dir/$name.rep" 2> "$dir/$name.err"
  cat "$dir/$name.err"
  diff "$dir/$name.rec" "$dir/$name.rep"
  grep -q "the state matched" "$dir/$name.err"
}

# A fight: the autopilot engages the battle scene's pirates, fires and takes hits.
cat > "$dir/fight.jsonl" <<'JSON'
{"wait": 0.5}
{"print": "state"}
{"tap": "HUD/FireRight"}
{"fight": 25}
{"print": "state"}
{"key": "escape"}
{"wait": 0.5}
{"print": "state"}
JSON
play fight "$dir/fight.jsonl" --scene battle-test

# A docking at home with trades and a hull step, then sailing out with the stick.
read -r MX MZ < <(python3 - "$src/data/world.json" <<'P'
import json, sys
home = next(i for i in json.load(open(sys.argv[1]))["islands"] if i["id"] == "i1")
print(round(home["pos"][0] + home["parking"][0]), round(home["pos"][1] + home["parking"][1]))
P
)
cat > "$dir/dock.jsonl" <<S
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"set": {"key": "res_gold", "int": 300}}
{"set": {"key": "res_rum", "int": 4}}
{"set": {"key": "sv_posX", "int": $MX}}
{"set": {"key": "sv_posY", "int": 0}}
{"set": {"key": "sv_posZ", "int": $MZ}}
{"wait": 0.5}
{"park": true}
{"wait": 1.6}
{"print": "state"}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/Market"}
{"wait": 1.6}
{"tap": "Windows/MarketWindow/Box/Body/Rows/rum/Sell"}
{"wait": 0.1}
{"tap": "Windows/MarketWindow/Box/Body/Rows/timber/Buy"}
{"wait": 0.1}
{"print": "market"}
{"tap": "Windows/MarketWindow/Box/Close"}
{"wait": 1.2}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/Shipyard"}
{"wait": 1.6}
{"tap": "Windows/ShipWindow/Box/Body/Rows/Hull/Upgrade"}
{"wait": 0.1}
{"print": "state"}
{"tap": "Windows/ShipWindow/Box/Close"}
{"wait": 1.2}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/SetSail"}
{"wait": 1.8}
{"stick": {"angle": 90, "dist": 1}}
{"wait": 4}
{"print": "state"}
S
play dock "$dir/dock.jsonl"

python3 - "$dir/fight.rec" "$dir/dock.rec" <<'P'
import json, sys
fight = [json.loads(l) for l in open(sys.argv[1])]
assert fight[0]["enemies_alive"] == 2 and fight[1]["enemies_alive"] < 2, fight[:2]
assert fight[2]["paused"], fight[2]
dock = [json.loads(l) for l in open(sys.argv[2])]
docked, market, bought, sailed = dock
assert docked["parked"] == "i1", docked
assert bought["levels"]["hull"] == 1 and bought["cargo"].get("timber") == 1 and bought["gold"] < 300, bought
assert sailed["parked"] is None and sailed["pos"] != docked["pos"], sailed
P

# Cut short inside a frame (a killed session): it plays to its last whole frame, and what it
# prints is the start of what the whole session printed.
size=$(stat -c %s "$dir/dock.gwreplay")
head -c $((size * 2 / 3 + 1)) "$dir/dock.gwreplay" > "$dir/cut.gwreplay"
"$exe" --headless --replay "$dir/cut.gwreplay" > "$dir/cut.rep" 2> "$dir/cut.err"
cat "$dir/cut.err"
grep -q "played to its last whole frame" "$dir/cut.err"
n=$(wc -l < "$dir/cut.rep")
test "$n" -ge 1
head -n "$n" "$dir/dock.rec" | diff - "$dir/cut.rep"

# Other data than the recording's: the first second whose state differs is named, exit 1.
cp -r "$src/data" "$dir/data"
python3 - "$dir/data/ships.json" <<'P'
import json, sys
d = json.load(open(sys.argv[1]))
d["ball"]["speed"] = d["ball"]["speed"] * 1.5
json.dump(d, open(sys.argv[1], "w"))
P
rc=0
GW_CONTENT_DIR="$dir/data" "$exe" --headless --replay "$dir/fight.gwreplay" > /dev/null 2> "$dir/bad.err" || rc=$?
cat "$dir/bad.err"
test "$rc" -eq 1
grep -q "data differ from the recording" "$dir/bad.err"
grep -E -q "went another way: in second [0-9]+ \(frame [0-9]+\) the first state field that differs is \"[a-z_]+\"" "$dir/bad.err"

# Refused at once, exit 2: not a replay, another game's header, and options a replay brings itself.
refused() {
  local want=$1
  shift
  rc=0
  "$exe" --headless "$@" > /dev/null 2> "$dir/refused.err" || rc=$?
  cat "$dir/refused.err"
  test "$rc" -eq 2
  grep -q "$want" "$dir/refused.err"
}
cp "$dir/fight.jsonl" "$dir/script.gwreplay"
refused "is not a Gullwake replay" --replay "$dir/script.gwreplay"
python3 - "$dir/fight.gwreplay" "$dir/old.gwreplay" <<'P'
import sys
data = open(sys.argv[1], "rb").read()
i = data.index(b'"game":"gullwake ') + len(b'"game":"gullwake ')
open(sys.argv[2], "wb").write(data[:i] + b"X" + data[i + 1:])
P
refused "cannot play it back exactly" --replay "$dir/old.gwreplay"
refused "leave out --seed" --replay "$dir/fight.gwreplay" --seed 3
refused "leave out --script" --replay "$dir/fight.gwreplay" --script "$dir/fight.jsonl"
echo ok
