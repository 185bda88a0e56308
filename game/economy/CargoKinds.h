#pragma once
// CargoKinds: the run's cargo kinds and loot tables, loaded once from data/cargo.json.
#include <memory>
#include <string>
#include <vector>

#include "game/economy/CargoDropCalculator.h"
#include "game/economy/CargoResource.h"

namespace gw {

class CargoKinds {
public:
    static constexpr const char* kFile = "cargo.json";

    static void Load();                                       // read the file; ContentError on bad content
    static void EnsureLoaded();                               // Load unless done in this run
    static CargoResource* Find(const std::string& id);        // may be null
    static const std::vector<CargoResource*>& All();          // in file order
    static const CargoDropCalculator* LootTable(const std::string& id);  // may be null

    struct State {
        bool loaded = false;
        std::vector<std::unique_ptr<CargoResource>> owned;
        std::vector<CargoResource*> all;
        std::vector<std::unique_ptr<CargoDropCalculator>> tables;
    };
    static State& Get();
};

}  // namespace gw
