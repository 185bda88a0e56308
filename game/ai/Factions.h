#pragma once
// Factions: the run's faction assets, loaded once from data/factions.json.
//
// The registry owns every faction for the whole run. Exactly one entry is the player's
// faction (a FactionPlayer); it reads its catalogues from Catalogues, which load first.
#include <memory>
#include <string>
#include <vector>

#include "game/ai/FactionPlayer.h"
#include "game/ai/FactionsList.h"

namespace gw {

class Factions {
public:
    static constexpr const char* kFile = "factions.json";

    static void Load();                                 // read the file; ContentError on bad content
    static bool IsLoaded();
    static void EnsureLoaded();                         // Load (catalogues first) unless done in this run
    static Faction* Find(const std::string& name);      // by asset name, may be null
    static FactionPlayer* Player();                     // the player's faction, may be null before loading
    static const FactionsList& List();                  // every faction in file order

    struct State {
        bool loaded = false;
        std::vector<std::unique_ptr<Faction>> owned;
        FactionsList list;
        FactionPlayer* player = nullptr;
    };
    static State& Get();
};

}  // namespace gw
