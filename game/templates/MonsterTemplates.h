#pragma once
// MonsterTemplates: the sea's dangers put together from the art and data/monsters.json:
// the tentacle monster (one template per zone level), the megalodon, the ambient shark,
// the crab guardian and the rock zone layouts with their spawn places and chests. Each
// creature's animations are built here as clips and state machines on the engine's
// animation layer.
#include <string>

namespace gw {

class Template;

namespace MonsterTemplates {
inline constexpr const char* kMegalodon = "megalodon";
inline constexpr const char* kShark = "ambient_shark";
inline constexpr const char* kCrab = "crab_guardian";
inline constexpr int kLayouts = 3;

void Register();                                 // every template below (once per run)
const Template* TentacleMonsterTemplate(int level);   // "tentacle_monster_<level>", made on first use
const Template* RocksLayout(int i);              // "rocks_layout_<i>", i in [0, kLayouts)
}  // namespace MonsterTemplates

}  // namespace gw
