#!/usr/bin/env bash
# A script from a pipe runs each line as it arrives: the program on the other end reads the
# state the game prints before it writes the next line (the game waits meanwhile, running only
# the frame after each line), and "autoplay" plays on its own from a fresh store for the time asked.
set -euo pipefail
GW="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
python3 - "$GW" "$DIR" <<'P'
import json, subprocess, sys, select
gw, d = sys.argv[1], sys.argv[2]
p = subprocess.Popen([gw, "--headless", "--fresh", "--data-dir", d, "--scene", "main", "--script", "-"],
                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
def ask(line, timeout=240):
    p.stdin.write(line + "\n")
    p.stdin.flush()
    r, _, _ = select.select([p.stdout], [], [], timeout)
    assert r, "no answer to " + line + " while the pipe stays open"
    return json.loads(p.stdout.readline())
p.stdin.write('{"set": {"key": "res_gold", "int": 777}}\n')
first = ask('{"print": "state"}')
assert first["gold"] == 777, first
again = ask('{"print": "state"}')
# Nothing but the frame after a line ran while the game waited for the next.
assert again["t"] - first["t"] < 0.05, (first["t"], again["t"])
assert again["raid"] is None, again
ask('{"wait": 1}\n{"print": "state"}')
played = ask('{"autoplay": 40}\n{"print": "state"}')
# 40 s of frames: less game time where a reward window stopped the game.
assert 25.0 <= played["t"] - first["t"] <= 42.0, (first["t"], played["t"])
assert played["pos"] != first["pos"], played   # the ship sailed on its own
p.stdin.close()
assert p.wait(timeout=60) == 0
P
echo ok
