#!/usr/bin/env bash
# Analytics survive a killed game: a session docks and sets sail again and again until it is
# killed with SIGKILL; every line of analytics.jsonl is then whole and complete, and the next
# run's lines follow on lines of their own.
set -euo pipefail
GW="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
{
  echo '{"set": {"key": "isStartSceneShowed", "int": 1}}'
  echo '{"set": {"key": "dailyTimer", "int": 2147483647}}'
  echo '{"set": {"key": "sv_posX", "int": 0}}'
  echo '{"set": {"key": "sv_posY", "int": 0}}'
  echo '{"set": {"key": "sv_posZ", "int": 68}}'
  echo '{"set": {"key": "sv_rotX", "int": 0}}'
  echo '{"set": {"key": "sv_rotY", "int": 180}}'
  echo '{"set": {"key": "sv_rotZ", "int": 0}}'
  echo '{"wait": 0.3}'
  for i in $(seq 1 400); do
    echo '{"park": true}'
    echo '{"wait": 0.7}'
    echo '{"tap": "Windows/IslandMenu/Box/Body/Buttons/SetSail"}'
    echo '{"wait": 0.7}'
  done
} > "$DIR/ports.jsonl"
"$GW" --headless --scene main --fresh --data-dir "$DIR" --script "$DIR/ports.jsonl" > /dev/null 2>&1 &
pid=$!
# Kill it once it has reported a good many screens, in the middle of its run.
for _ in $(seq 1 300); do
  n=$( (grep -c GoToSea "$DIR/analytics.jsonl" 2>/dev/null) || true)
  [ "${n:-0}" -ge 12 ] && break
  sleep 0.05
done
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
printf '{"wait": 0.2}\n' > "$DIR/short.jsonl"
"$GW" --headless --scene main --data-dir "$DIR" --script "$DIR/short.jsonl" > /dev/null 2>&1
python3 - "$DIR/analytics.jsonl" <<'P'
import json, sys
lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
assert lines[-1] == "", "the file ends with a whole line"
sessions = {}
for n, line in enumerate(lines[:-1], 1):
    j = json.loads(line)          # every line parses
    for key in ("time", "session", "seq", "type"):
        assert key in j, f"line {n} has no {key}: {line}"
    if j["type"] == "screen":
        assert j["name"], f"line {n}: a screen without a name"
    else:
        assert j["type"] == "event" and j["category"] and j["action"], f"line {n}: {line}"
    seqs = sessions.setdefault(j["session"], [])
    assert not seqs or j["seq"] == seqs[-1] + 1, f"line {n}: a report went missing"
    seqs.append(j["seq"])
assert len(sessions) == 2, f"two sessions expected, found {len(sessions)}"
killed, after = list(sessions.values())
names = [json.loads(l).get("name") for l in lines[:-1]]
assert names.count("Parked") >= 12 and names.count("GoToSea") >= 12, names[:20]
assert names[-1] == "Main", "the next run's screen follows"
print(f"{len(killed)} reports before the kill, {len(after)} after, all whole")
P
