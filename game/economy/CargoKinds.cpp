/*
 * Reads the cargo kinds and then the loot tables from JSON, checks them, and keeps them in the
 * run's State, which the lookups search. Load builds a fresh State and installs it only at the
 * end, so a ContentError leaves the previous one in place. The lookups don't load by themselves:
 * before a Load they find nothing. State owns the kinds and tables, so pointers handed out last
 * only until another Load replaces it.
 */
#include "game/economy/CargoKinds.h"

#include <set>

#include "engine/core/RunContext.h"
#include "game/core/Content.h"

namespace gw {

CargoKinds::State& CargoKinds::Get() { return RunState<State>(); }

void CargoKinds::EnsureLoaded() {
    if (!Get().loaded) Load();
}

CargoResource* CargoKinds::Find(const std::string& id) {
    for (CargoResource* r : Get().all)
        if (r->id == id) return r;
    return nullptr;
}

const std::vector<CargoResource*>& CargoKinds::All() { return Get().all; }

const CargoDropCalculator* CargoKinds::LootTable(const std::string& id) {
    for (auto& t : Get().tables)
        if (t->id == id) return t.get();
    return nullptr;
}

namespace {
constexpr Content::IntRange kPrice{0, 1000000};         // gold for one unit
constexpr Content::IntRange kHoldCount{0, 1000000};     // units of one kind a hold can take
constexpr Content::IntRange kLevel{1, 1000};            // ship level at which a table reaches its end
constexpr Content::IntRange kPicks{0, 50};              // loot kinds thrown out by one ship
constexpr Content::FloatRange kWeight{0.0f, 1000.0f};   // relative chance of a loot kind
constexpr Content::IntRange kAmount{0, 1000000};        // units (or gold) of one loot kind

// Kinds are looked up in st, the State being built, because Get() still holds the old one while
// Load runs.
ResourceProbInfo ReadProb(const nlohmann::json& e, const std::string& file, const std::string& p, bool needsResource,
                          const CargoKinds::State& st) {
    ResourceProbInfo r;
    if (needsResource) {
        std::string id = Content::String(e, "resource", file, p);
        for (CargoResource* k : st.all)
            if (k->id == id) r.resource = k;
        if (!r.resource) throw ContentError(file, Content::Join(p, "resource"), "no cargo kind '" + id + "'");
    }
    r.probStart = Content::Float(e, "probStart", kWeight, file, p);
    r.probEnd = Content::Float(e, "probEnd", kWeight, file, p);
    r.minCountStart = Content::Int(e, "minCountStart", kAmount, file, p);
    r.maxCountStart = Content::Int(e, "maxCountStart", kAmount, file, p);
    r.minCountEnd = Content::Int(e, "minCountEnd", kAmount, file, p);
    r.maxCountEnd = Content::Int(e, "maxCountEnd", kAmount, file, p);
    // The bounds must be in order at both ends because the draw interpolates between them; equal
    // bounds pass.
    if (r.maxCountStart < r.minCountStart)
        throw ContentError(file, Content::Join(p, "maxCountStart"), "must not be below minCountStart");
    if (r.maxCountEnd < r.minCountEnd)
        throw ContentError(file, Content::Join(p, "maxCountEnd"), "must not be below minCountEnd");
    return r;
}
}  // namespace

void CargoKinds::Load() {
    const std::string file = kFile;
    nlohmann::json root = Content::LoadFile(file);
    State fresh;
    const auto& kinds = Content::Array(root, "kinds", file, "");
    std::set<std::string> ids;
    for (size_t i = 0; i < kinds.size(); ++i) {
        std::string p = Content::Index("kinds", i);
        auto k = std::make_unique<CargoResource>();
        k->id = Content::String(kinds[i], "id", file, p);
        // StorageKey builds "res_" + id, so ids must keep the stored counts apart: a kind "gold"
        // would write to "res_gold", and two kinds with the same id would share one count.
        if (k->id.empty() || k->id == "gold")
            throw ContentError(file, Content::Join(p, "id"), "a cargo id must not be empty or \"gold\"");
        if (!ids.insert(k->id).second) throw ContentError(file, Content::Join(p, "id"), "'" + k->id + "' is used twice");
        // A kind that gives only the id "rum" gets the title "cargo_rum", the icon "icon_rum", a
        // price of 1 and a maxCount of 0, which means no capacity is shown.
        k->title = Content::StringOr(kinds[i], "title", "cargo_" + k->id, file, p);
        k->icon = Content::StringOr(kinds[i], "icon", "icon_" + k->id, file, p);
        k->priceInGold = Content::IntOr(kinds[i], "priceInGold", 1, kPrice, file, p);
        k->maxCountField = Content::IntOr(kinds[i], "maxCount", 0, kHoldCount, file, p);
        // The raw pointer must be taken before the move empties k. It stays valid afterwards,
        // since moving a unique_ptr doesn't move the object it owns.
        fresh.all.push_back(k.get());
        fresh.owned.push_back(std::move(k));
    }
    if (Content::Has(root, "lootTables")) {
        const auto& tables = Content::Array(root, "lootTables", file, "");
        for (size_t i = 0; i < tables.size(); ++i) {
            const auto& t = tables[i];
            std::string p = Content::Index("lootTables", i);
            auto calc = std::make_unique<CargoDropCalculator>();
            calc->id = Content::String(t, "id", file, p);
            calc->maxLevel = Content::IntOr(t, "maxLevel", 16, kLevel, file, p);
            calc->minCount = Content::IntOr(t, "minCount", 1, kPicks, file, p);
            calc->maxCount = Content::IntOr(t, "maxCount", 3, kPicks, file, p);
            if (calc->maxCount < calc->minCount)
                throw ContentError(file, Content::Join(p, "maxCount"), "must not be below minCount");
            // The gold entry names no kind, so its resource stays null. The cargo entries below
            // can name only kinds already read into fresh, which is why the kinds are read first.
            calc->gold = ReadProb(Content::Field(t, "gold", file, p), file, Content::Join(p, "gold"), false, fresh);
            const auto& rs = Content::Array(t, "resources", file, p);
            for (size_t j = 0; j < rs.size(); ++j)
                calc->resources.push_back(
                    ReadProb(rs[j], file, Content::Index(Content::Join(p, "resources"), j), true, fresh));
            fresh.tables.push_back(std::move(calc));
        }
    }
    fresh.loaded = true;
    // Moving the vectors keeps the addresses of the kinds and tables, so the pointers in all and
    // in the loot entries stay good. Those of the replaced State are destroyed here.
    Get() = std::move(fresh);
}

}  // namespace gw
