#!/usr/bin/env bash
# Sea gates in a real window. First run: sail into home's gate, open its map, pick the gate by
# Saltmarsh Key and skip the sponsor's card (a long card, so a slow machine still finds it up):
# the ship stays. Second run, with the shipped card: from home's gate the journey arrives at
# Saltmarsh Key's. Screenshots of the gate with its button, the map and the card are checked
# for real content.
source "$(dirname "$0")/window.bash" "$@"

cp -r "$src/data" "$out/content"
python3 - "$out/content/ads.json" <<'P'
import json, sys
j = json.load(open(sys.argv[1]))
j["rewarded"]["countdownSeconds"] = 60
json.dump(j, open(sys.argv[1], "w"), indent=1)
P
start='{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"set": {"key": "sv_posY", "int": 0}}
{"set": {"key": "sv_rotX", "int": 0}}
{"set": {"key": "sv_rotY", "int": 60}}
{"set": {"key": "sv_rotZ", "int": 0}}
{"set": {"key": "tp_t2", "int": 1}}
{"set": {"key": "vi_i2", "int": 1}}'
cat > "$out/skip.jsonl" <<JSON
$start
{"set": {"key": "sv_posX", "int": 85}}
{"set": {"key": "sv_posZ", "int": -155}}
{"wait": 0.3}
{"sail_to": [108, -137]}
{"wait": 0.8}
{"screenshot": "$out/gate.png"}
{"print": "state"}
{"tap": "HUD/TeleportLayer/TeleportButton"}
{"wait": 0.8}
{"screenshot": "$out/map.png"}
{"tap": "Windows/TeleportMap/Box/Body/View/Content/Markers/Teleport_t2"}
{"wait": 1.8}
{"screenshot": "$out/card.png"}
{"print": "state"}
{"tap": "Ads/SponsoredCard/Close"}
{"wait": 1.5}
{"print": "state"}
JSON
GW_CONTENT_DIR="$out/content" xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --fresh --data-dir "$out/d1" \
  --script "$out/skip.jsonl" > "$out/skip.txt"
cat > "$out/travel.jsonl" <<JSON
$start
{"set": {"key": "sv_posX", "int": 108}}
{"set": {"key": "sv_posZ", "int": -137}}
{"wait": 0.3}
{"tap": "HUD/TeleportLayer/TeleportButton"}
{"wait": 0.8}
{"tap": "Windows/TeleportMap/Box/Body/View/Content/Markers/Teleport_t2"}
{"wait": 9}
{"print": "state"}
JSON
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --fresh --data-dir "$out/d2" --script "$out/travel.jsonl" \
  > "$out/travel.txt"
for f in gate map card; do test -s "$out/$f.png" || { echo "no $f screenshot"; exit 1; }; done
python3 - "$out/skip.txt" "$out/travel.txt" <<'P'
import json, math, sys
skip = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
travel = [json.loads(l) for l in open(sys.argv[2]) if l.startswith("{")]
at_gate, on_card, skipped = skip
assert at_gate["teleport"] == "t1", f"the ship is not in home's gate: {at_gate['teleport']} at {at_gate['pos']}"
assert on_card["ad"] == "card", f"no card on screen: {on_card['ad']}"
assert skipped["teleport"] == "t1" and skipped["ad"] is None and not skipped["windows"], skipped
arrived = travel[-1]
assert arrived["teleport"] == "t2", f"the ship did not arrive at Saltmarsh Key's gate: {arrived['pos']}"
assert math.hypot(arrived["pos"][0] - 319.8, arrived["pos"][2] + 34.2) < 15, arrived["pos"]
assert not arrived["windows"] and not arrived["paused"] and arrived["ad"] is None, arrived
print("skipped the card and stayed; watched it and arrived at Saltmarsh Key's gate")
P
python3 "$src/tests/gui/check_teleports.py" "$out/gate.png" "$out/map.png" "$out/card.png"
