#include "game/GameSetup.h"

#include <fmt/format.h>

#include "engine/core/RunContext.h"
#include "game/core/PlayersResources.h"
#include "game/scenes/Scenes.h"

namespace gw {

void RegisterGame() { RegisterScenes(); }

GameStats& Stats() { return RunState<GameStats>(); }

std::string ReportFields() {
    const GameStats& s = Stats();
    return fmt::format("\"gold\":{0},\"ships_sunk\":{1},\"deaths\":{2}", PlayersResources::gold().value(), s.shipsSunk,
                       s.deaths);
}

}  // namespace gw
