#!/usr/bin/env bash
# The dangers-test scene in a real window (Xvfb, software GL): the ship fishing with its nets
# out and the fishing panel up, the rock zone's crab by its chest, and the tentacle monster
# risen around it in its mist.
source "$(dirname "$0")/window.bash" "$@"
export GULLWAKE_VSYNC=0   # frames as fast as they draw: the script counts game time

cat > "$out/look.jsonl" <<S
{"set": {"key": "pp_sails", "int": 75}}
{"wait": 1.5}
{"screenshot": "$out/fishing.png"}
{"sail_to": [0, 150]}
{"wait": 6}
{"screenshot": "$out/monster.png"}
S
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene dangers-test --fresh --data-dir "$out/data" --seed 5 \
  --script "$out/look.jsonl" > "$out/log.txt"
python3 "$src/tests/gui/check_dangers.py" "$out"
