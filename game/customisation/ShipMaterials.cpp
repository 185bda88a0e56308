/*
 * Draws each known material once per run, on first request, and keeps it in the run's state. Find
 * hands out that shared instance as const, and Copy clones it for a caller that wants to change
 * its colour.
 */
#include "game/customisation/ShipMaterials.h"

#include <map>

#include "engine/core/RunContext.h"
#include "engine/render/Material.h"
#include "game/art/ClothArt.h"

namespace gw {
namespace {

struct Library {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};

std::shared_ptr<Material> Make(const std::string& name) {
    auto m = Material::Create(Color::White(), name);
    if (name == ShipMaterials::kSailsCloth) {
        m->texture = ClothArt::SailCanvas(Color(0.96f, 0.96f, 0.95f, 1.0f));
    } else if (name == ShipMaterials::kFlagCloth) {
        m->texture = ClothArt::FlagCloth();
    } else {
        return nullptr;
    }
    return m;
}

}  // namespace

bool ShipMaterials::IsKnown(const std::string& name) { return name == kSailsCloth || name == kFlagCloth; }

std::shared_ptr<const Material> ShipMaterials::Find(const std::string& name) {
    // Unknown names leave before the map is touched, so they add no entries. A name accepted by
    // IsKnown needs a branch in Make as well, or a null would be stored for it and returned from
    // then on.
    if (!IsKnown(name)) return nullptr;
    auto& lib = RunState<Library>().byName;
    auto it = lib.find(name);
    if (it == lib.end()) it = lib.emplace(name, Make(name)).first;   // drawn on first use in a run
    return it->second;
}

std::shared_ptr<Material> ShipMaterials::Copy(const std::string& name) {
    std::shared_ptr<const Material> m = Find(name);
    return m ? m->Clone() : nullptr;
}

}  // namespace gw
