/*
 * Connects the executable and the tests to the game's own systems, from registration through
 * content loading and stored settings to the last write on quit. RegisterGame also installs the
 * hook that lets scripts find interface objects on screen. Game code raises the counters through
 * Stats(), which returns the run's shared GameStats, and ReportFields reads them back beside live
 * gold and island figures.
 */
#include "game/core/AccessSettings.h"
#include "game/GameSetup.h"

#include <fmt/format.h>

#include "engine/core/RunContext.h"
#include "game/ads/AdsContent.h"
#include "game/ai/Factions.h"
#include "game/combat/CombatScriptFields.h"
#include "game/core/Content.h"
#include "game/core/Difficulty.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandCapturable.h"
#include "game/core/PlayersResources.h"
#include "game/customisation/Catalogues.h"
#include "game/economy/CargoKinds.h"
#include "game/environment/WeatherContent.h"
#include "game/maps/MapsContent.h"
#include "game/localisation/Texts.h"
#include "game/scenes/SeaZonesContent.h"
#include "game/scenes/TeleportsContent.h"
#include "game/rewards/RewardsContent.h"
#include "game/scenes/AssaultContent.h"
#include "game/scenes/WorldContent.h"
#include "game/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/DebugTools.h"
#include "game/debug/ScriptHooks.h"
#include "game/ship/UpgradeCosts.h"
#include "game/templates/LootTemplates.h"
#include "game/templates/DangerTunables.h"
#include "game/templates/Tunables.h"
#include "game/ui/FullScreenSwitch.h"
#include "game/ui/UiContent.h"

namespace gw {

void RegisterGame() {
    RegisterScenes();
    LootTemplates::Register();
    AddCombatScriptFields();
    // Scripts tap an interface object at the centre of its rectangle on screen.
    Hooks().screenPointOf = [](GameObject& g) -> std::optional<Vector2> {
        // An object without a RectTransform gives no point at all, so it can't be mistaken for one
        // whose centre lies at the origin.
        const RectTransform* rt = g.GetComponent<RectTransform>();
        if (!rt) return std::nullopt;
        return rt->ScreenRect().center();
    };
}

bool LoadGameContent(std::string& error) {
    try {
        // The guard lives to the end of the try block, so it spans all the loaders below and is
        // released on a throw too.
        const Content::ParseOnce once;   // world.json and the like parsed once for all their readers
        Catalogues::Load();
        Factions::Load();
        CargoKinds::Load();
        WorldContent::Load();
        WeatherContent::Load();
        SeaZonesContent::Load();
        DangerTunables::Load();
        Texts::Load();
        UpgradeCosts::Load();
        Tunables::Load();
        UiContent::Load();
        MapsContent::Load();
        RewardsContent::Load();
        TeleportsContent::Load();
        AdsContent::Load();
        AssaultContent::Load();
        DifficultyContent::Load();
    } catch (const ContentError& e) {
        // Only ContentError becomes a false return; other exceptions pass to the caller. Loaders
        // that finished before the throw are not undone.
        error = e.what();
        return false;
    }
    return true;
}

void ApplyStoredSettings() {
    FullScreenSwitch::ApplyStored();
    AccessSettings::ApplyToInput();
}

// When FinishWipe returns true the store step is skipped, so the ended game's variables are not
// written back over the wipe.
void StoreOnQuit() {
    // A wipe asked for in the debug panel happens now, after the last write of the game.
    if (!DebugTools::FinishWipe()) SceneInfo::StoreVariables();
}

GameStats& Stats() { return RunState<GameStats>(); }

std::string ReportFields() {
    const GameStats& s = Stats();
    int held = 0;
    for (IslandCapturable* i : IslandCapturable::worldIslandsList()) held += i->IsCaptured() ? 1 : 0;
    // With 250 gold, 2 islands held, 3 ships sunk and 1 death this gives
    // "gold":250,"islands_held":2,"ships_sunk":3,"deaths":1.
    return fmt::format("\"gold\":{0},\"islands_held\":{1},\"ships_sunk\":{2},\"deaths\":{3}",
                       PlayersResources::gold().value(), held, s.shipsSunk, s.deaths);
}

}  // namespace gw
