#pragma once
namespace gw {
class Scene;
// "battle-test": the player's ship with auto-fire and the four fire buttons between two
// hostile ships that lie still.
void BuildBattleTestScene(Scene& scene);
}  // namespace gw
