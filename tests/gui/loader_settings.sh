#!/usr/bin/env bash
# The game as a player starts it, in a window: the loader fills its bar and hands over to
# the sea; the pause button opens the pause window, its Settings button the settings; music
# is switched off; the back key closes the settings, then the pause window (the game resumes);
# the pause window's Quit button asks whether to leave, and the pause window steps aside under it.
# Screenshots of the loader, the pause and the settings windows are checked for content.
source "$(dirname "$0")/window.bash" "$@"
export SDL_AUDIODRIVER=dummy

# The loader's first frames: the sea is in sight within a second of the start, so the picture is
# taken before the bar has filled.
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --frames 2 --screenshot "$out/loader.png" --fresh --data-dir "$out/d1"
cat > "$out/s.jsonl" <<S
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"print": "state"}
{"tap": "HUD/Pause"}
{"wait": 0.7}
{"screenshot": "$out/pause.png"}
{"tap": "Windows/PausePanel/Box/Body/SettingsButton"}
{"wait": 0.7}
{"screenshot": "$out/settings.png"}
{"tap": "Windows/Settings/Box/Body/Music/Toggle"}
{"wait": 0.1}
{"print": "state"}
{"key": "escape"}
{"wait": 0.7}
{"print": "state"}
{"key": "escape"}
{"wait": 0.7}
{"print": "state"}
{"tap": "HUD/Pause"}
{"wait": 0.7}
{"tap": "Windows/PausePanel/Box/Body/Quit"}
{"wait": 0.7}
{"print": "state"}
{"screenshot": "$out/quit.png"}
S
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --fresh --data-dir "$out/d2" --script "$out/s.jsonl" > "$out/states.txt"
python3 - "$out/states.txt" "$out/d2/player.db" <<'P'
import json, sqlite3, sys
states = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
assert states[0]["scene"] == "main" and states[0]["pos"] is not None, states[0]
walk = [s["windows"] for s in states[1:]]
assert walk == [["PausePanel", "Settings"], ["PausePanel"], [], ["PausePanel", "QuitDialog"]], walk
assert states[3]["paused"] is False, "the back key in the pause window resumes"
row = sqlite3.connect(sys.argv[2]).execute("select ivalue from kv where key = 'musicMuted'").fetchone()
assert row == (1,), f"music switched off is stored as {row}"
print("walked back:", walk)
P
python3 "$src/tests/gui/check_windows.py" "$out/loader.png" "$out/pause.png" "$out/settings.png" "$out/quit.png"
