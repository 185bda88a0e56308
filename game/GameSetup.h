#pragma once
// The game's entry points for the executable and the tests.
#include <string>

namespace gw {

// Registers every scene and template of the game for the current run.
void RegisterGame();

// Loads the run's data assets from data/ (catalogues, factions, ...). On a content error
// returns false with one line naming the file and the field; start-up then exits with 2.
bool LoadGameContent(std::string& error);

// Applies the stored settings that act outside any scene (full screen), once the store is open.
void ApplyStoredSettings();

// Asks every holder of state to write it out, as the game ends.
void StoreOnQuit();

// Figures for --report, gathered by game code during the run.
struct GameStats {
    int shipsSunk = 0;       // hostile ships sunk by the player
    int deaths = 0;          // times the player's ship sank
};
GameStats& Stats();

// The JSON fields that game state adds to a report line (without braces).
std::string ReportFields();

}  // namespace gw
