#include "game/templates/ShipModels.h"

#include <string>

#include "engine/core/RunContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/art/EffectsArt.h"
#include "game/art/ShipModel.h"
#include "game/combat/HPListenerObjects.h"
#include "game/combat/ShipCannon.h"
#include "game/combat/ShipCannonGroup.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipSail.h"

namespace gw::ShipModels {
namespace {
constexpr int kLevels = 16;

struct ModelAssets {
    bool made = false;
    ShipInfo infos[kLevels];
    ShipInfoSelector selector;
};

void Effect(GameObject& parent, const char* name, Vector3 at, ParticleSettings settings) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(at);
    go->AddComponent<ParticleSystem>([&](ParticleSystem& p) { p.settings = settings; });
}

void BuildModel(GameObject& root, int level) {
    ShipModelParts parts = ShipArt::BuildShipModel(&root.transform(), level);
    const ShipHullPlan& plan = parts.plan;
    // Guns: one cannon per port; the group's zone grows with the ship.
    for (ShipCannonAnchor& a : parts.cannonGroups) {
        GameObject* g = a.group.get();
        if (!g) continue;
        for (auto& gun : a.guns)
            if (gun) gun->AddComponent<ShipCannon>();
        bool broadside = a.name == "CannonsRight" || a.name == "CannonsLeft";
        g->AddComponent<ShipCannonGroup>([&](ShipCannonGroup& c) {
            c.fireDist = broadside ? 50.0f + 1.5f * static_cast<float>(level) : 36.0f;
            c.nearDist = broadside ? plan.length * 0.45f : plan.width * 0.6f;
            c.farDist = broadside ? 34.0f : 10.0f;
            c.reloadTimeout = broadside ? 1.8f : 1.5f;
        });
    }
    for (ShipSailParts& s : parts.sails) {
        if (!s.sail) continue;
        s.sail->AddComponent<ShipSail>([&](ShipSail& ss) {
            ss.stateOpened = s.opened;
            ss.stateClosed = s.closed;
        });
    }
    // Damage shows as smoke below 60 % and fire below 30 %.
    GameObject* damage = GameObject::Create("Damage", &root.transform());
    Effect(*damage, "Smoke", Vector3(0.3f, plan.deckHeight + 0.4f, -plan.length * 0.15f), EffectsArt::DamageSmoke());
    ParticleSettings fire = EffectsArt::Explosion();
    fire.looping = true;
    fire.destroyWhenDone = false;
    fire.emissionRate = 16.0f;
    fire.bursts.clear();
    fire.speed = {0.6f, 1.6f};
    fire.lifetime = {0.4f, 0.8f};
    fire.size = {0.5f, 0.9f};
    fire.direction = Vector3(0, 1, 0);
    fire.spreadAngle = 20.0f;
    Effect(*damage, "Fire", Vector3(-0.3f, plan.deckHeight + 0.3f, plan.length * 0.2f), fire);
    GameObject* smoke = &damage->transform().Find("Smoke")->gameObject();
    GameObject* flames = &damage->transform().Find("Fire")->gameObject();
    smoke->SetActive(false);
    flames->SetActive(false);
    damage->AddComponent<HPListenerObjects>(
        [&](HPListenerObjects& h) { h.objectsGroups = {{smoke, 0.6f}, {flames, 0.3f}}; });
}
}  // namespace

void Register() {
    ModelAssets& a = RunState<ModelAssets>();
    if (a.made) return;
    a.made = true;
    for (int level = 0; level < kLevels; ++level) {
        const Template& t = Templates::Register("sea_ship_model_" + std::to_string(level),
                                                [level](GameObject& root) { BuildModel(root, level); });
        a.infos[level].id = "sea_ship_" + std::to_string(level);
        a.infos[level].mesh = &t;
        a.infos[level].netOffset = Vector2(ShipArt::PlanForLevel(level).width * 0.5f + 1.5f, 0.0f);
        a.selector.ships.push_back(&a.infos[level]);
    }
}

const ShipInfoSelector* Selector() {
    ModelAssets* a = RunContext::Current().Find<ModelAssets>();
    return a && a->made ? &a->selector : nullptr;
}

}  // namespace gw::ShipModels
