#!/usr/bin/env bash
# The rewards and the escorts as a player meets them, in a window: the daily reward offered a
# moment after the start (taken), the prize wheel spun from its HUD button (a screenshot while
# it turns), and two escorts beside the ship at sea with their status panels. The screenshots
# are checked for content and the state lines for the payments and the escorts.
source "$(dirname "$0")/window.bash" "$@"
export SDL_AUDIODRIVER=dummy
cat > "$out/s.jsonl" <<S
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "hlp_count", "int": 2}}
{"wait": 2.5}
{"screenshot": "$out/daily.png"}
{"print": "state"}
{"tap": "Windows/DailyReward/Box/Body/Take"}
{"wait": 2.5}
{"tap": "HUD/RouletteButton"}
{"wait": 0.8}
{"tap": "Windows/Roulette/Box/Body/Spin"}
{"wait": 1.5}
{"screenshot": "$out/wheel.png"}
{"tap": "Windows/Roulette/Box/Body/Stop"}
{"wait": 9}
{"key": "escape"}
{"wait": 1}
{"stick": {"angle": 0, "dist": 1}}
{"wait": 3}
{"screenshot": "$out/sea.png"}
{"print": "state"}
S
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene main --fresh --data-dir "$out/d" --script "$out/s.jsonl" > "$out/states.txt"
python3 - "$out/states.txt" <<'P'
import json, sys
offered, after = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
assert offered["windows"] == ["DailyReward"], offered["windows"]
assert after["windows"] == [], after["windows"]
assert after["gold"] > 0 or after["cargo"], f"the daily reward and the spin paid nothing: {after}"
assert len(after["escorts"]) == 2 and all(e["hp"] == e["hp_max"] for e in after["escorts"]), after["escorts"]
print("daily, wheel and escorts:", after["gold"], after["cargo"], len(after["escorts"]))
P
python3 "$src/tests/gui/check_rewards.py" "$out/daily.png" "$out/wheel.png" "$out/sea.png"
