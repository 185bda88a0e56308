#!/usr/bin/env bash
# Scripted play: the script starts in the sea once the loader has handed over, waits count
# 60 frames a second, set writes before the scene starts, print gives one JSON line, and a
# bad line is reported with its number and skipped.
set -euo pipefail
GW="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
cat > "$DIR/s.jsonl" <<'S'
{"set": {"key": "res_gold", "int": 5000}}
{"wait": 2}
this is not json
{"print": "state"}
{"nonsense": 1}
S
"$GW" --headless --fresh --data-dir "$DIR" --script "$DIR/s.jsonl" --report > "$DIR/out.txt" 2> "$DIR/err.txt"
grep -q '"gold":5000' "$DIR/out.txt" || { echo "set did not reach the state line"; cat "$DIR/out.txt"; exit 1; }
python3 - "$DIR/out.txt" <<'P'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
state, report = lines[0], lines[-1]
for k in ["t", "pos", "yaw", "hp", "hp_max", "dead", "gold", "cargo", "levels", "islands_held",
          "islands_total", "zone", "enemies_alive", "windows", "paused", "scene", "explored"]:
    assert k in state, k
assert state["scene"] == "main", state["scene"]
assert 2.0 <= state["t"] < 2.8, state["t"]   # 2 s of waiting after the curtain over the hand-over lifted
# 2 s of waiting, after the loader and the curtain: a second at most before it (60 frames).
assert 120 + 20 < report["frames"] <= 120 + 60 + 10, report
P
grep -q "script line 3:" "$DIR/err.txt" || { echo "bad line 3 not reported"; cat "$DIR/err.txt"; exit 1; }
grep -q "script line 5:" "$DIR/err.txt" || { echo "unknown command on line 5 not reported"; cat "$DIR/err.txt"; exit 1; }
echo "script basics ok"
