#!/usr/bin/env bash
# The ship's looks as a player gets them: dock at home (the ship starts at its mooring), open
# the flag maker, try an emblem, buy it, paint the sails red in the colours window, set sail
# and make way. The choices are
# stored and owned; screenshots of the flag maker (the flag with its new emblem) and of the
# ship at sea (red sails) are checked for content.
source "$(dirname "$0")/window.bash" "$@"
export SDL_AUDIODRIVER=dummy

home_mooring
cat > "$out/s.jsonl" <<S
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"set": {"key": "res_gold", "int": 5000}}
{"set": {"key": "sv_posX", "int": $MX}}
{"set": {"key": "sv_posY", "int": 0}}
{"set": {"key": "sv_posZ", "int": $MZ}}
{"wait": 0.5}
{"park": true}
{"wait": 1.6}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/Flag"}
{"wait": 1.6}
{"tap": "Windows/FlagWindow/Box/Body/Emblem/Strip/Items/Item3"}
{"wait": 0.3}
{"tap": "Windows/FlagWindow/Box/Body/Emblem/Buy/Button"}
{"wait": 0.3}
{"screenshot": "$out/flag.png"}
{"tap": "Windows/FlagWindow/Box/Close"}
{"wait": 1.2}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/Colours"}
{"wait": 1.6}
{"tap": "Windows/ColoursWindow/Box/Body/Sails/Strip/Items/Item2"}
{"wait": 0.3}
{"tap": "Windows/ColoursWindow/Box/Body/Sails/Buy/Button"}
{"key": "escape"}
{"wait": 1.2}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/SetSail"}
{"wait": 3}
{"stick": {"angle": 0, "dist": 1}}
{"wait": 1.5}
{"print": "state"}
{"screenshot": "$out/sea.png"}
S
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --fresh --data-dir "$out/d" --script "$out/s.jsonl" > "$out/states.txt"
python3 - "$out/states.txt" "$out/d/player.db" <<'P'
import json, sqlite3, sys
state = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")][-1]
assert state["parked"] is None and state["windows"] == [], state
assert state["gold"] == 5000 - 500 - 300, state["gold"]
db = sqlite3.connect(sys.argv[2])
stored = dict(db.execute("select key, ivalue from kv where key in "
                         "('flag_icon', 'shflag_icons_3', 'sclr_sails', 'shsails_2')").fetchall())
assert stored == {"flag_icon": 3, "shflag_icons_3": 1, "sclr_sails": 2, "shsails_2": 1}, stored
print("stored:", stored)
P
python3 "$src/tests/gui/check_looks.py" "$out/flag.png" "$out/sea.png"
