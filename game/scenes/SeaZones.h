#pragma once
// SeaZones: puts fishing and the sea's dangers into a sea scene from data/world.json and
// data/monsters.json: the fishing grounds and the ship's fishing kit, the monster zones
// reporting to the mist layer, the rock zones under their switcher, the megalodon and
// what summons it, and the ambient sharks; and lists the zones for {"print": "zones"}.
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class GameObject;
class MonstersZone;
class SharkMegaladone;
struct MonsterZoneContent;
struct RockZoneContent;
class Transform;
class WeatherMistMaterial;
struct SeaSceneParts;

namespace SeaZones {
struct Options {
    bool fishing = true, monsterZones = true, rockZones = true, megalodon = true, sharks = true;
};
// islands: the parent of the scene's islands (fishing grounds take their island from it); may be null.
void Build(const SeaSceneParts& sea, WeatherMistMaterial* mist, Transform* islands, const Options& options = {});

// The pieces Build is made of, for scenes that lay out their own.
MonstersZone* MakeMonsterZone(const MonsterZoneContent& zone, GameObject* player, WeatherMistMaterial* mist,
                              Transform* parent);
GameObject* MakeRockZones(const std::vector<RockZoneContent>& zones, GameObject* player);   // under their switcher
// The megalodon, summoned now and then once the ship is `homeDistance` or more from `home`
// (x, z), which its kinds' distances are measured from too.
SharkMegaladone* MakeMegalodon(GameObject* player, int summonMin, int summonMax, float homeDistance,
                               Vector2 home = Vector2(0.0f));
void MakeSharks(int count, float walkZone);
}  // namespace SeaZones

}  // namespace gw
