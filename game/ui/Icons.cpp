/*
 * Holds a per-run table from name to picture, where an entry has either a finished sprite or a
 * function that makes one. Find swaps the function for its result, so later lookups only copy the
 * sprite.
 */
#include "game/ui/Icons.h"

#include <unordered_map>

#include "engine/core/RunContext.h"

namespace gw::Icons {
namespace {
struct Entry {
    UiSprite sprite;
    std::function<UiSprite()> draw;   // set until the picture is made
};
struct IconTable {
    std::unordered_map<std::string, Entry> byName;
};
}  // namespace

void Register(const std::string& name, const UiSprite& sprite) { RunState<IconTable>().byName[name] = {sprite, {}}; }

void RegisterDrawn(const std::string& name, std::function<UiSprite()> draw) {
    RunState<IconTable>().byName[name] = {UiSprite{}, std::move(draw)};
}

UiSprite Find(const std::string& name) {
    auto& m = RunState<IconTable>().byName;
    auto it = m.find(name);
    if (it == m.end()) return UiSprite{};
    if (it->second.draw) {
        // The function is taken out of the entry before it runs, so a drawing that looks up its
        // own name gets the empty sprite instead of calling itself without end.
        auto draw = std::move(it->second.draw);
        it->second.draw = nullptr;
        it->second.sprite = draw();
    }
    return it->second.sprite;
}

bool Has(const std::string& name) { return RunState<IconTable>().byName.count(name) > 0; }
}  // namespace gw::Icons
