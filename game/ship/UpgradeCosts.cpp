/*
 * Turns the price file into six tables of upgrade records and picks the table that prices a given
 * ship parameter. The tables sit in one state per run, and both lookups load them on demand, so
 * callers need no set-up call. A load checks each record and each table's step total before it
 * replaces the state. The pointers handed out lead into that state, so a later Load changes what
 * they show.
 */
#include "game/ship/UpgradeCosts.h"

#include <fmt/format.h>

#include "engine/core/RunContext.h"
#include "game/core/Content.h"
#include "game/core/PlayerSettings.h"
#include "game/economy/CargoKinds.h"

namespace gw {

UpgradeCosts::State& UpgradeCosts::Get() { return RunState<State>(); }

void UpgradeCosts::EnsureLoaded() {
    if (!Get().loaded) Load();
}

namespace {
CargoResource* ReadResource(const nlohmann::json& e, const char* key, const std::string& file, const std::string& p) {
    if (!Content::Has(e, key)) return nullptr;
    std::string id = Content::String(e, key, file, p);
    // Null stands for gold here, and UpgradesCost adds such an amount to the gold price; an
    // unknown id throws instead of turning into gold.
    if (id.empty() || id == "gold") return nullptr;
    CargoResource* r = CargoKinds::Find(id);
    if (!r) throw ContentError(file, Content::Join(p, key), "no cargo kind '" + id + "'");
    return r;
}

// A step's price is amount + k * delta for its k-th step; with these ranges the dearest step of a
// 75-step table, gold of both columns added, stays far inside 32 bits.
constexpr Content::IntRange kAmount{0, 100000000};
constexpr Content::IntRange kDelta{0, 1000000};

int32_t ReadAmount(const nlohmann::json& e, const char* key, Content::IntRange range, const std::string& file,
                   const std::string& p) {
    return Content::IntOr(e, key, 0, range, file, p);
}
}  // namespace

void UpgradeCosts::Load() {
    const std::string file = kFile;
    // ReadResource looks ids up among the cargo kinds, so these have to be there first.
    CargoKinds::EnsureLoaded();
    nlohmann::json root = Content::LoadFile(file);
    // Filled aside and moved in at the end: a ContentError on the way leaves the current tables as
    // they were.
    State fresh;
    for (int t = 0; t < kTables; ++t) {
        const char* name = kNames[t];
        const auto& records = Content::Array(root, name, file, "");
        int32_t steps = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            std::string p = Content::Index(name, i);
            const auto& e = records[i];
            if (!e.is_object()) throw ContentError(file, p, "must be an object");
            UpgradeLevel l;
            l.levelsCount = Content::IntOr(e, "levelsCount", 1, {1, UpgradesCost::GetUpgradesLength()}, file, p);
            l.resource1 = ReadResource(e, "resource1", file, p);
            l.amount1 = ReadAmount(e, "amount1", kAmount, file, p);
            l.delta1 = ReadAmount(e, "delta1", kDelta, file, p);
            l.resource2 = ReadResource(e, "resource2", file, p);
            l.amount2 = ReadAmount(e, "amount2", kAmount, file, p);
            l.delta2 = ReadAmount(e, "delta2", kDelta, file, p);
            steps += l.levelsCount;
            fresh.tables[t].levels.push_back(l);
        }
        // The counts must add up to 75 exactly: records of 25, 25 and 25 pass, 25 and 49 throw.
        if (steps != UpgradesCost::GetUpgradesLength())
            throw ContentError(file, name,
                               fmt::format("prices {0} steps; every table prices {1}", steps,
                                           UpgradesCost::GetUpgradesLength()));
    }
    fresh.loaded = true;
    Get() = std::move(fresh);
}

const UpgradesCost* UpgradeCosts::Find(const std::string& name) {
    EnsureLoaded();
    for (int t = 0; t < kTables; ++t)
        if (name == kNames[t]) return &Get().tables[t];
    return nullptr;
}

const UpgradesCost* UpgradeCosts::ForParamType(int paramType) {
    if (paramType == PlayerSettings::PT_HELPER1_HULL || paramType == PlayerSettings::PT_HELPER2_HULL) {
        EnsureLoaded();
        return &Get().tables[5];
    }
    if (paramType < 20 || paramType > 24) return nullptr;
    EnsureLoaded();
    // Type 20 gives table 0 (hull) and 24 gives table 4 (fishing), so kNames must keep the order
    // of the parameter types.
    return &Get().tables[paramType - 20];
}

}  // namespace gw
