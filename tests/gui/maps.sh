#!/usr/bin/env bash
# The maps in a real window: the minimap at sea, then the world map before and after the
# ship sails across two more islands' waters; the fog must lift where it sailed.
source "$(dirname "$0")/window.bash" "$@"

# Start by the point where the waters of home, Saltmarsh Key and Mistral Rock meet, and sail
# east straight across Mistral Rock's into Saltmarsh Key's.
# The daily reward window is kept away: M opens the map over no other window. The sea is
# started directly, and the minimap taken twice: the fog drawn at the start must still be
# there seconds later, once the idle work has painted the scene's pictures.
cat > "$out/maps.jsonl" <<JSON
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"set": {"key": "sv_posX", "int": 205}}
{"set": {"key": "sv_posY", "int": 0}}
{"set": {"key": "sv_posZ", "int": -115}}
{"set": {"key": "sv_rotX", "int": 0}}
{"set": {"key": "sv_rotY", "int": 90}}
{"set": {"key": "sv_rotZ", "int": 0}}
{"set": {"key": "pp_sails", "int": 75}}
{"wait": 0.6}
{"screenshot": "$out/minimap.png"}
{"wait": 4}
{"screenshot": "$out/minimap_later.png"}
{"key": "m"}
{"wait": 0.6}
{"screenshot": "$out/map_before.png"}
{"key": "m"}
{"wait": 0.5}
{"sail_to": [310, -115]}
{"print": "state"}
{"key": "m"}
{"wait": 0.6}
{"screenshot": "$out/map_after.png"}
JSON
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene main --fresh --data-dir "$out/data" --script "$out/maps.jsonl" \
  > "$out/state.txt"
for f in minimap minimap_later map_before map_after; do test -s "$out/$f.png" || { echo "no $f screenshot"; exit 1; }; done
grep -q '"explored":3' "$out/state.txt" || { echo "the ship did not explore three islands' waters"; cat "$out/state.txt"; exit 1; }
python3 "$src/tests/gui/check_maps.py" "$out/minimap.png" "$out/map_before.png" "$out/map_after.png" "$out/minimap_later.png"
