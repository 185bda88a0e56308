#!/usr/bin/env bash
# Docking in a window: the ship starts at home's mooring and docks; the island menu opens
# beside the island, the market sells a cask of rum, the shipyard buys a hull step, and the
# ship sets sail again. Screenshots of the menu, the market, the shipyard and the sea after
# the slide back are checked for content.
source "$(dirname "$0")/window.bash" "$@"
export SDL_AUDIODRIVER=dummy

home_mooring
cat > "$out/s.jsonl" <<S
{"set": {"key": "isStartSceneShowed", "int": 1}}
{"set": {"key": "dailyTimer", "int": 2147483647}}
{"set": {"key": "res_gold", "int": 300}}
{"set": {"key": "res_rum", "int": 4}}
{"set": {"key": "sv_posX", "int": $MX}}
{"set": {"key": "sv_posY", "int": 0}}
{"set": {"key": "sv_posZ", "int": $MZ}}
{"wait": 0.5}
{"park": true}
{"wait": 1.6}
{"print": "state"}
{"screenshot": "$out/menu.png"}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/Market"}
{"wait": 1.6}
{"tap": "Windows/MarketWindow/Box/Body/Rows/rum/Sell"}
{"wait": 0.1}
{"print": "market"}
{"screenshot": "$out/market.png"}
{"tap": "Windows/MarketWindow/Box/Close"}
{"wait": 1.2}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/Shipyard"}
{"wait": 1.6}
{"tap": "Windows/ShipWindow/Box/Body/Rows/Hull/Upgrade"}
{"wait": 0.1}
{"print": "ship"}
{"print": "state"}
{"screenshot": "$out/ship.png"}
{"tap": "Windows/ShipWindow/Box/Close"}
{"wait": 1.2}
{"tap": "Windows/IslandMenu/Box/Body/Buttons/SetSail"}
{"wait": 1.8}
{"print": "state"}
{"screenshot": "$out/sea.png"}
S
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --fresh --data-dir "$out/d" --script "$out/s.jsonl" > "$out/lines.txt"
python3 - "$out/lines.txt" "$src/data/upgrade_costs.json" <<'P'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l[:1] in "[{"]
docked, market, ship, upgraded, sailed = lines
assert docked["parked"] == "i1" and docked["windows"] == ["IslandMenu"] and docked["paused"], docked
rum = next(r for r in market if r["id"] == "rum")
assert rum["hold"] == 3, rum
hull = next(r for r in ship if r["param"] == "hull")
assert hull["steps"] == 1, hull
step = json.load(open(sys.argv[2]))["hull"][0]["amount1"]
assert upgraded["gold"] == 300 + rum["sell"] - step, (upgraded["gold"], rum["sell"], step)
assert upgraded["levels"]["hull"] == 1 and upgraded["windows"] == ["ShipWindow"], upgraded
assert sailed["parked"] is None and sailed["windows"] == [] and not sailed["paused"], sailed
print("docked, sold, upgraded and sailed:", upgraded["gold"], "gold")
P
python3 "$src/tests/gui/check_island_menu.py" "$out/menu.png" "$out/market.png" "$out/ship.png" "$out/sea.png"
