/*
 * Registers one template per hull level and lists them in a selector that ships use to pick their
 * model. Nothing is built at registration: BuildModel runs when a template is instantiated, takes
 * the art's meshes and anchors, and adds guns, sails, colours, cloth and damage effects to them.
 * The assets belong to the run, so Register must have been called in the current run before
 * Selector gives anything but null.
 */
#include "game/templates/EnvironmentTemplates.h"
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
#include "game/core/PlayerSettings.h"
#include "game/customisation/ShipFlagMaterial.h"
#include "game/customisation/ShipSailsMaterial.h"
#include "game/customisation/ShipWoodMaterial.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipSail.h"
#include "game/templates/CombatTemplates.h"

namespace gw::ShipModels {
namespace {

// The selector keeps pointers into infos, so this struct must stay where it is once filled; a copy
// would still point into the old array.
struct ModelAssets {
    bool made = false;
    ShipInfo infos[kLevels];
    ShipInfoSelector selector;
};

void AddEffect(GameObject& go, const ParticleSettings& s) {
    go.AddComponent<ParticleSystem>([&](ParticleSystem& p) { p.settings = s; });
}

// A cannon group on each anchor, with the reach and reload of the hull level; every gun
// shows the muzzle flash when it fires.
void AddCannons(const ShipModelParts& parts, const ShipsTuning& t) {
    // The level comes from the plan the model was built with, so the guns' tuning matches the
    // hull.
    const ShipLevelTuning& lv = t.Level(parts.plan.level);
    // Without this template the guns still get their ShipCannon and only the flash is left out.
    // Register calls CombatTemplates::Register first so that it can be found.
    const Template* muzzle = Templates::Find(CombatTemplates::kMuzzle);
    for (const ShipCannonAnchor& a : parts.cannonGroups) {
        GameObject* g = a.group.get();
        if (!g) continue;
        for (const Ref<GameObject>& gunRef : a.guns) {
            GameObject* gun = gunRef.get();
            if (!gun) continue;
            auto* cannon = gun->AddComponent<ShipCannon>();
            if (!muzzle) continue;
            Ref<GameObject> at(gun);
            // The flash takes the gun's place and heading at the moment of the shot. It is given
            // no parent, so it does not sail on with the ship, and it is destroyed after 2
            // seconds.
            cannon->onFired.Subscribe([at, muzzle] {
                if (!at) return;
                if (GameObject* fx = Instantiate(*muzzle, at->transform().position(), at->transform().rotation()))
                    Destroy(fx, 2.0f);
            });
        }
        // The anchor's name decides: any group not called "CannonsRight" or "CannonsLeft" gets the
        // chaser values.
        const bool broadside = a.name == "CannonsRight" || a.name == "CannonsLeft";
        g->AddComponent<ShipCannonGroup>([&](ShipCannonGroup& c) {
            c.fireDist = broadside ? lv.broadsideRange : lv.chaserRange;
            // The near width grows with the hull, by length for a broadside and by beam for a
            // chaser, while the far width is a fixed tuning value. With a length of 20 and a share
            // of 0.5, a broadside starts 10 wide.
            c.nearDist = broadside ? parts.plan.length * t.broadsideNearShare : parts.plan.width * t.chaserNearShare;
            c.farDist = broadside ? t.broadsideFarWidth : t.chaserFarWidth;
            c.reloadTimeout = broadside ? lv.broadsideReload : lv.chaserReload;
        });
    }
}

// Each part the art may leave out (gun, sail, flag, renderer) is tested before a component goes on
// it, so a model without it still builds.
void BuildModel(GameObject& root, int level) {
    const ShipsTuning& t = Tunables::Ships();
    ShipModelParts parts = ShipArt::BuildShipModel(&root.transform(), PlanForLevel(level));
    AddCannons(parts, t);
    for (const ShipSailParts& sp : parts.sails) {
        if (!sp.sail) continue;
        sp.sail->AddComponent<ShipSail>([&](ShipSail& s) {
            s.stateOpened = sp.opened;
            s.stateClosed = sp.closed;
        });
        // Both states of a sail take the faction's cloth, or the player's colour.
        for (const Ref<GameObject>& state : {sp.opened, sp.closed})
            if (GameObject* go = state.get()) go->AddComponent<ShipSailsMaterial>();
    }
    // The hull's planks and its stripe take the player's two hull colours.
    const std::pair<Ref<MeshRenderer>, int> wood[] = {{parts.hull, PlayerSettings::PT_SHIP_COLOUR_HULL1},
                                                     {parts.trim, PlayerSettings::PT_SHIP_COLOUR_HULL2}};
    for (const auto& [r, type] : wood)
        if (MeshRenderer* renderer = r.get())
            renderer->gameObject().AddComponent<ShipWoodMaterial>([&](ShipWoodMaterial& w) { w.paramType = type; });
    if (GameObject* flag = parts.flag.get())
        flag->AddComponent<ShipFlagMaterial>([&](ShipFlagMaterial& f) {
            f.renderer = parts.flagRenderer;
            f.emblemRenderers = parts.flagEmblems;
        });
    EnvironmentTemplates::AddCloth(parts);   // sails and the flag in the wind
    // Smoke below 60 % of the hit points, fire below 30 %. The smoke rises over the rail, off
    // the line the camera behind looks along the deck, so the ship stays in sight through it.
    const float len = parts.plan.length, deck = parts.plan.deckHeight, beam = parts.plan.width;
    // The listener sits on this parent and not on the effects, so hiding smoke or fire does not
    // switch off the listener itself.
    GameObject* damage = GameObject::Create("Damage", &root.transform());
    GameObject* smoke = GameObject::Create("Smoke", &damage->transform());
    // Smoke and fire stand on opposite sides and ends of the ship. With a beam of 4, a length of
    // 20 and a deck at 1, smoke is at (2, 1.4, -2) and fire at (-1.6, 1.3, 4).
    smoke->transform().SetLocalPosition({0.5f * beam, deck + 0.4f, -0.1f * len});
    AddEffect(*smoke, EffectsArt::DamageSmoke());
    GameObject* fire = GameObject::Create("Fire", &damage->transform());
    fire->transform().SetLocalPosition({-0.4f * beam, deck + 0.3f, 0.2f * len});
    AddEffect(*fire, EffectsArt::Flames({1.0f, 0.55f, 0.15f, 0.9f}, 16.0f, 0.7f));
    // At half the hit points only the smoke shows; at a quarter, both do.
    damage->AddComponent<HPListenerObjects>(
        [&](HPListenerObjects& h) { h.objectsGroups = {{smoke, 0.6f}, {fire, 0.3f}}; });
}
}  // namespace

std::string ModelName(int level) { return std::string(kModel) + "_" + std::to_string(level); }

// Only the three gun counts are replaced. Sizes stay the art's, which is why Register can read
// them from ShipArt::PlanForLevel directly.
ShipHullPlan PlanForLevel(int level) {
    ShipHullPlan plan = ShipArt::PlanForLevel(level);
    const ShipLevelTuning& lv = Tunables::Ships().Level(plan.level);
    plan.gunsPerSide = lv.gunsPerSide;
    plan.bowGuns = lv.bowGuns;
    plan.sternGuns = lv.sternGuns;
    return plan;
}

void Register() {
    ModelAssets& a = RunState<ModelAssets>();
    // Later calls in the same run stop here, so no level is listed twice in the selector.
    if (a.made) return;
    CombatTemplates::Register();
    a.made = true;
    for (int level = 0; level < kLevels; ++level) {
        // The level is captured by value because the builder runs long after this loop has ended.
        const Template& t = Templates::Register(ModelName(level), [level](GameObject& root) { BuildModel(root, level); });
        ShipHullPlan plan = ShipArt::PlanForLevel(level);
        a.infos[level].id = ModelName(level);
        a.infos[level].mesh = &t;
        // Half the beam plus 1, and half the length: a hull 4 wide and 20 long gives (3, 10).
        a.infos[level].netOffset = Vector2(plan.width * 0.5f + 1.0f, plan.length * 0.5f);
        // Pushed in rising order, so an entry's index in the selector is its hull level.
        a.selector.ships.push_back(&a.infos[level]);
    }
}

// Find does not create the assets as RunState would, so asking too early gives null and leaves no
// empty entry behind.
const ShipInfoSelector* Selector() {
    ModelAssets* a = RunContext::Current().Find<ModelAssets>();
    return a && a->made ? &a->selector : nullptr;
}

}  // namespace gw::ShipModels
