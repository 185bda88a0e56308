#include "game/ui/Icons.h"

#include <unordered_map>

#include "engine/core/RunContext.h"

namespace gw::Icons {
namespace {
struct IconTable {
    std::unordered_map<std::string, UiSprite> byName;
};
}  // namespace

void Register(const std::string& name, const UiSprite& sprite) { RunState<IconTable>().byName[name] = sprite; }

UiSprite Find(const std::string& name) {
    auto& m = RunState<IconTable>().byName;
    auto it = m.find(name);
    return it == m.end() ? UiSprite{} : it->second;
}

bool Has(const std::string& name) { return RunState<IconTable>().byName.count(name) > 0; }
}  // namespace gw::Icons
