#!/usr/bin/env bash
# --seconds counts real time: a run paused half a second in still stops at 3 s.
set -euo pipefail
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"set": {"key": "isStartSceneShowed", "int": 1}}\n{"wait": 0.5}\n{"key": "escape"}\n{"wait": 0.2}\n{"print": "state"}\n' > "$dir/s.jsonl"
out=$(timeout 60 "$exe" --headless --scene main --seconds 3 --script "$dir/s.jsonl" --fresh --data-dir "$dir/store" --report)
python3 - "$out" <<'PY'
import json, sys
lines = [json.loads(l) for l in sys.argv[1].splitlines() if l.startswith("{")]
state, report = lines[0], lines[-1]
assert state["paused"], state
assert abs(report["frames"] - 180) <= 1, report
PY
echo ok
