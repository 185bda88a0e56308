#pragma once
// The island assault scene "island_01": a battle at the beach of the island whose attack
// button was pressed at sea (IslandBattleSettings), against its towers and defenders at the
// stored skill, with the player's own ship (its upgrades), HUD and escorts. Winning stores
// the island's success flag and offers the way back; losing or leaving returns with the flag
// false; both reload "main" through the curtain. Started directly (--scene island_01) it
// takes the island last handed to it, or the nearest island the player does not hold.
namespace gw {

class Scene;
struct IslandContent;

inline constexpr const char* kIslandAssaultScene = "island_01";
void BuildIslandAssaultScene(Scene& scene);
// The island the assault is fought at: IslandBattleSettings' island when the world has it,
// else the nearest one not held to the stored ship (or the start). Settles the settings on it.
const IslandContent* ResolveAssaultIsland();

}  // namespace gw
