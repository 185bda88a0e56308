#!/usr/bin/env bash
# The weather as a player sees it, in a window: a clear sea, then a shower of rain (the debug
# panel's "Weather now"); far north, in a fog bank, the mist and then snow. Fades are cut to a
# second in a copy of the data so the run stays short. The screenshots are checked for the
# streaks of rain, the flakes of snow and the fog's veil against the clear sea.
source "$(dirname "$0")/window.bash" "$@"
export SDL_AUDIODRIVER=dummy
cp -r "$src/data" "$out/data_copy"
python3 - "$out/data_copy/world.json" <<'P'
import json, sys
w = json.load(open(sys.argv[1]))
w["weather"]["fadeIn"] = 1
w["weather"]["fadeOut"] = 1
json.dump(w, open(sys.argv[1], "w"))
P
export GW_CONTENT_DIR="$out/data_copy"
weather='{"key": "f10"}
{"wait": 0.5}
{"tap": "Windows/DebugPanel/Box/Body/Weather"}
{"wait": 0.2}
{"key": "f10"}
{"wait": 4}'
cat > "$out/south.jsonl" <<S
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"wait": 1.5}
{"screenshot": "$out/clear.png"}
$weather
{"screenshot": "$out/rain.png"}
{"print": "state"}
S
cat > "$out/north.jsonl" <<S
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"set": {"key": "sv_posX", "int": -150}}
{"set": {"key": "sv_posY", "int": 0}}
{"set": {"key": "sv_posZ", "int": 1100}}
{"wait": 5}
{"screenshot": "$out/mist.png"}
$weather
{"screenshot": "$out/snow.png"}
{"print": "state"}
S
for run in south north; do
  xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene main --debug --fresh --data-dir "$out/d_$run" --script "$out/$run.jsonl" \
    > "$out/$run.txt"
done
python3 "$src/tests/gui/check_weather.py" "$out/clear.png" "$out/rain.png" "$out/mist.png" "$out/snow.png"
