#!/usr/bin/env python3
"""Writes the balance scenario's script: a new player hunts pirates round home, docks, sells the
loot, buys upgrades in the shipyard by tapping its buttons, and takes the nearest enemy island.

usage: balance_script.py WORLD_JSON > script.jsonl
No stored value is set: the run starts from a fresh store."""
import json
import math
import sys

world = json.load(open(sys.argv[1]))
sx, sz = world["start"]["pos"]
home = next(i for i in world["islands"] if i["id"] == "i1")
hx, hz = home["pos"]
px, pz = hx + home["parking"][0], hz + home["parking"][1]
target = min((i for i in world["islands"] if not i.get("capturedByDefault")),
             key=lambda i: math.hypot(i["pos"][0] - sx, i["pos"][1] - sz))

out = []
def cmd(**kw):
    out.append(json.dumps(kw))

def tap(path, times=1):
    for _ in range(times):
        cmd(tap=path)

DEATH = "Windows/DeathPanel/Box/Body/Second"     # "Return to port" should the ship sink
MENU = "Windows/IslandMenu/Box/Body/Buttons/"

# 1. Hunt pirates on a ring round home, well inside the first ring of islands.
ring = [(-260, -150), (-230, 200), (130, 250), (250, -120), (20, -260)]
for lap in range(2):
    for x, z in ring:
        cmd(sail_to=[x, z])
        cmd(fight=50)
cmd(print="state")

# 2. Home: round the island to the mooring's sea side and dock.
out_dir = (home["parking"][0], home["parking"][1])
d = math.hypot(*out_dir)
ox, oz = out_dir[0] / d, out_dir[1] / d
cmd(sail_to=[round(px + ox * 60 - oz * 60, 1), round(pz + oz * 60 + ox * 60, 1)])
cmd(sail_to=[round(px, 1), round(pz, 1)])
cmd(park=True)
cmd(wait=1)
cmd(print="state")

# 3. Market: sell everything the island buys.
tap(MENU + "Market")
cmd(wait=1)
for g in home["market"]:
    tap("Windows/MarketWindow/Box/Body/Rows/%s/Sell" % g["resource"], 25)
cmd(print="market")
tap("Windows/MarketWindow/Box/Close")
cmd(wait=1)

# 4. Shipyard: the hull first (the others may be one level ahead of it at most), then
#    cannons and sails while the gold lasts. A press that cannot be paid buys nothing.
tap(MENU + "Shipyard")
cmd(wait=1)
rows = "Windows/ShipWindow/Box/Body/Rows/"
tap(rows + "Hull/Upgrade", 6)
tap(rows + "Cannons/Upgrade", 3)
tap(rows + "Sails/Upgrade", 3)
cmd(print="ship")
cmd(print="state")
tap("Windows/ShipWindow/Box/Close")
cmd(wait=1)
tap(MENU + "SetSail")
cmd(wait=2)

# 5. The nearest enemy island: into its capture zone on the near side, and fight for it.
tx, tz = target["pos"]
dx, dz = px - tx, pz - tz
d = math.hypot(dx, dz)
r = target["zoneRadius"] - 25
cmd(sail_to=[round(tx + dx / d * r, 1), round(tz + dz / d * r, 1)])
for _ in range(6):
    cmd(fight=60)
    cmd(print="state")
cmd(print="islands")
print("\n".join(out))
