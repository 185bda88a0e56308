/*
 * On the first request in a run, registers a template for each hull level and fills a selector
 * with them; later requests return the same selector. The models are built when a template is
 * instantiated, and carry the art's ship with working sails but no guns or effects.
 */
#include "game/templates/ShipTemplates.h"

#include <string>

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/art/ShipModel.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipSail.h"

namespace gw {
namespace {

constexpr int kLevels = 16;

// The selector points into infos, so the struct must not be copied or moved once filled.
struct ShipModelAssets {
    bool made = false;
    ShipInfo infos[kLevels];
    ShipInfoSelector selector;
};

void BuildModel(GameObject& root, int level) {
    ShipModelParts parts = ShipArt::BuildShipModel(&root.transform(), level);
    for (const ShipSailParts& s : parts.sails) {
        GameObject* sail = s.sail.get();
        // A sail entry whose object is gone is skipped, and the others are still wired.
        if (!sail) continue;
        sail->AddComponent<ShipSail>([&](ShipSail& c) {
            c.stateOpened = s.opened;
            c.stateClosed = s.closed;
        });
    }
}

}  // namespace

const ShipInfoSelector& ShipTemplates::Selector() {
    ShipModelAssets& a = RunState<ShipModelAssets>();
    if (a.made) return a.selector;
    a.made = true;
    for (int level = 0; level < kLevels; ++level) {
        std::string name = kModelPrefix + std::to_string(level);
        // The level is captured by value, as the builder runs after the loop is over.
        const Template& t = Templates::Register(name, [level](GameObject& root) { BuildModel(root, level); });
        a.infos[level].id = name;
        a.infos[level].mesh = &t;
        ShipHullPlan plan = ShipArt::PlanForLevel(level);
        // Half the beam plus 1 and half the length, so 6 by 24 gives (4, 12).
        a.infos[level].netOffset = Vector2(plan.width * 0.5f + 1.0f, plan.length * 0.5f);
        a.selector.ships.push_back(&a.infos[level]);
    }
    return a.selector;
}

}  // namespace gw
