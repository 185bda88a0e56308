#!/usr/bin/env bash
# Sea gates in a real window: sail into home's gate, open its map, pick the gate by
# Saltmarsh Key, watch the sponsor's card and arrive there. Screenshots of the gate with its
# button, the map and the card are checked for real content.
source "$(dirname "$0")/window.bash" "$@"

cat > "$out/gates.jsonl" <<JSON
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"set": {"key": "sv_posX", "int": 85}}
{"set": {"key": "sv_posY", "int": 0}}
{"set": {"key": "sv_posZ", "int": -155}}
{"set": {"key": "sv_rotX", "int": 0}}
{"set": {"key": "sv_rotY", "int": 60}}
{"set": {"key": "sv_rotZ", "int": 0}}
{"set": {"key": "tp_t2", "int": 1}}
{"set": {"key": "vi_i2", "int": 1}}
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
{"wait": 5}
{"print": "state"}
JSON
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --fresh --data-dir "$out/data" --script "$out/gates.jsonl" \
  > "$out/state.txt"
for f in gate map card; do test -s "$out/$f.png" || { echo "no $f screenshot"; exit 1; }; done
python3 - "$out/state.txt" <<'P'
import json, math, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
at_gate, arrived = lines[0], lines[-1]
assert at_gate["teleport"] == "t1", f"the ship is not in home's gate: {at_gate['teleport']} at {at_gate['pos']}"
assert arrived["teleport"] == "t2", f"the ship did not arrive at Saltmarsh Key's gate: {arrived['pos']}"
assert math.hypot(arrived["pos"][0] - 319.8, arrived["pos"][2] + 34.2) < 15, arrived["pos"]
assert not arrived["windows"] and not arrived["paused"] and arrived["ad"] is None, arrived
print("sailed into home's gate and arrived at Saltmarsh Key's")
P
python3 "$src/tests/gui/check_teleports.py" "$out/gate.png" "$out/map.png" "$out/card.png"
