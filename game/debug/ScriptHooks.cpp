/*
 * Keeps one set of hooks per run and the list of zone kinds behind the zones line.
 */
#include "game/debug/ScriptHooks.h"

#include "engine/core/RunContext.h"

namespace gw {
ScriptHooks& Hooks() { return RunState<ScriptHooks>(); }
}  // namespace gw

namespace gw {

void ScriptHooks::AddZoneKind(const std::string& kind, std::function<std::vector<Zone>()> list) {
    for (auto& k : zoneKinds)
        if (k.first == kind) {
            // Replaced in place, so the kind keeps its position in the output.
            k.second = std::move(list);
            return;
        }
    zoneKinds.emplace_back(kind, std::move(list));
}

// Calls each list anew, so the line shows the zones at the moment of printing.
nlohmann::json ScriptHooks::ZonesLine() const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [kind, list] : zoneKinds) {
        if (!list) continue;
        for (const Zone& z : list())
            out.push_back({{"kind", kind}, {"id", z.id}, {"pos", {z.pos.x, z.pos.y, z.pos.z}}, {"radius", z.radius}});
    }
    return out;
}

}  // namespace gw
