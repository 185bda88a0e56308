#include "game/templates/ShipModels.h"

#include <string>

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/art/ShipModel.h"
#include "game/combat/ShipCannonGroup.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/templates/CombatTemplates.h"

namespace gw::ShipModels {
namespace {

struct ModelAssets {
    bool made = false;
    ShipInfo infos[CombatTemplates::kShipLevels];
    ShipInfoSelector selector;
};

// The battle model of the hull level (guns, sails, damage smoke), with fire zones and
// reloads sized for the open sea: broadsides reach further as the ship grows.
void BuildModel(GameObject& root, int level) {
    if (const Template* battle = Templates::Find(CombatTemplates::ShipModelName(level))) battle->Build(root);
    const ShipHullPlan plan = ShipArt::PlanForLevel(level);
    for (ShipCannonGroup* c : root.GetComponentsInChildren<ShipCannonGroup>(true)) {
        const std::string& name = c->gameObject().name;
        bool broadside = name == "CannonsRight" || name == "CannonsLeft";
        c->fireDist = broadside ? 50.0f + 1.5f * static_cast<float>(level) : 36.0f;
        c->nearDist = broadside ? plan.length * 0.45f : plan.width * 0.6f;
        c->farDist = broadside ? 34.0f : 10.0f;
        c->reloadTimeout = broadside ? 1.8f : 1.5f;
    }
}
}  // namespace

void Register() {
    ModelAssets& a = RunState<ModelAssets>();
    if (a.made) return;
    a.made = true;
    for (int level = 0; level < CombatTemplates::kShipLevels; ++level) {
        const Template& t = Templates::Register("sea_ship_model_" + std::to_string(level),
                                                [level](GameObject& root) { BuildModel(root, level); });
        ShipHullPlan plan = ShipArt::PlanForLevel(level);
        a.infos[level].id = "sea_ship_" + std::to_string(level);
        a.infos[level].mesh = &t;
        a.infos[level].netOffset = Vector2(plan.width * 0.5f + 1.0f, plan.length * 0.5f);
        a.selector.ships.push_back(&a.infos[level]);
    }
}

const ShipInfoSelector* Selector() {
    ModelAssets* a = RunContext::Current().Find<ModelAssets>();
    return a && a->made ? &a->selector : nullptr;
}

}  // namespace gw::ShipModels
