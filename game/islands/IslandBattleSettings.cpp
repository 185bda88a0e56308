/*
 * Carries the chosen island's id and skill across scene changes in run state, turns the battle's
 * result into a stored flag under that id, and loads the main scene again.
 */
#include "game/islands/IslandBattleSettings.h"

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameCommon.h"
#include "game/core/PlayerDataValueBool.h"
#include "game/islands/IslandCapturable.h"

namespace gw {
namespace {
struct BattleSettings {
    std::string islandId = "tst";
    int32_t defendersSkill = 0;
};
BattleSettings& Settings() { return RunState<BattleSettings>(); }
}  // namespace

const std::string& IslandBattleSettings::islandId() { return Settings().islandId; }
void IslandBattleSettings::SetIslandId(const std::string& id) { Settings().islandId = id; }
int32_t IslandBattleSettings::defendersSkill() { return Settings().defendersSkill; }
void IslandBattleSettings::SetDefendersSkill(int32_t skill) { Settings().defendersSkill = skill; }

void IslandBattleSettings::SetSuccessFlag(bool success) {
    // The key comes from the same function IslandCapturable uses for isIslandAttacked, so the
    // island reads back what is written here: id "tst" gives "island_a_tst".
    PlayerDataValueBool flag(IslandCapturable::GetIslandAttackFlagId(Settings().islandId));
    flag.SetValue(success);
}

void IslandBattleSettings::LoadMainScene() {
    // Pause and time scale are reset before the load, so that a paused or slowed battle does not
    // carry over into the main scene.
    GameCommon::Unpause();
    Time::SetTimeScale(1.0f);
    SceneManager::LoadScene("main");
}

}  // namespace gw
