#!/usr/bin/env bash
# The settings window in each language: a press on a language button switches every text at
# once (the title and the rows change, the pressed button lights up), the state line names the
# language, and the choice is stored for the next start.
source "$(dirname "$0")/window.bash" "$@"
export SDL_AUDIODRIVER=dummy
body="Windows/Settings/Box/Body"
cat > "$out/s.jsonl" <<S
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"set": {"key": "localization", "string": "en"}}
{"tap": "HUD/Pause"}
{"wait": 0.5}
{"tap": "Windows/PausePanel/Box/Body/SettingsButton"}
{"wait": 0.7}
{"screenshot": "$out/en.png"}
{"print": "state"}
{"tap": "$body/LanguageRow/Lang_es"}
{"wait": 0.2}
{"screenshot": "$out/es.png"}
{"print": "state"}
{"tap": "$body/LanguageRow/Lang_ru"}
{"wait": 0.2}
{"screenshot": "$out/ru.png"}
{"print": "state"}
S
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --fresh --data-dir "$out/d" --script "$out/s.jsonl" > "$out/states.txt"
python3 - "$out/states.txt" "$out/d/player.db" <<'P'
import json, sqlite3, sys
states = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
langs = [s["language"] for s in states]
assert langs == ["en", "es", "ru"], langs
assert all("Settings" in s["windows"] for s in states), [s["windows"] for s in states]
row = sqlite3.connect(sys.argv[2]).execute("select svalue from kv where key = 'localization'").fetchone()
assert row == ("ru",), f"the choice is stored as {row}"
P
python3 "$src/tests/gui/check_languages.py" "$out/en.png" "$out/es.png" "$out/ru.png"
