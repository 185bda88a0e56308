#pragma once
// The game's entry points for the executable and the tests.
#include <string>

namespace gw {

// Registers every scene and template of the game for the current run.
void RegisterGame();

// Figures for --report, gathered by game code during the run.
struct GameStats {
    int shipsSunk = 0;       // hostile ships sunk by the player
    int deaths = 0;          // times the player's ship sank
};
GameStats& Stats();

// The JSON fields that game state adds to a report line (without braces).
std::string ReportFields();

}  // namespace gw
