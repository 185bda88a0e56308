#pragma once
// UpgradeCosts: the run's upgrade cost tables (hull, sails, controls, cannons, fishing, and
// the escorts' hull), loaded once from data/upgrade_costs.json after the cargo kinds.
#include <string>

#include "game/ship/UpgradesCost.h"

namespace gw {

class UpgradeCosts {
public:
    static constexpr const char* kFile = "upgrade_costs.json";
    static constexpr int kTables = 6;
    static constexpr const char* kNames[kTables] = {"hull", "sails", "controls", "cannons", "fishing", "escort"};

    static void Load();                                    // ContentError naming file and field on bad content
    static void EnsureLoaded();                            // Load unless done in this run
    static const UpgradesCost* Find(const std::string& name);   // "hull" ... "fishing"; may be null
    static const UpgradesCost* ForParamType(int paramType);     // PT_SHIP_HULL (20) .. PT_SHIP_FISHING (24), the escorts' hulls (61, 62); may be null

    struct State {
        bool loaded = false;
        UpgradesCost tables[kTables];
    };
    static State& Get();
};

}  // namespace gw
