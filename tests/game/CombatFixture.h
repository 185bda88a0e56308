/*
 * Puts both ends of a shot into the scene: a gun group on a ship, a ball to launch and a receiver
 * to be hit. Balls and receivers carry kinematic bodies with trigger circles, so a hit shows as an
 * overlap, not a push. The scene builders return bare pointers to components, while a faction
 * belongs to the test that asked for it.
 */
#pragma once
// Small builders shared by the combat tests: factions, receivers, cannon groups, balls.
#include <memory>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipCannon.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/combat/ShipCannonGroup.h"
#include "support/TestWorld.h"

namespace gw::testing {

inline std::unique_ptr<Faction> MakeFaction(int id) {
    auto f = std::make_unique<Faction>();
    f->id = id;
    return f;
}

// A receiver with a trigger footprint of the given radius, 6 units tall around y = 0.
inline DamageReciever* MakeTarget(const char* name, Faction* f, Vector3 pos, float radius = 2.0f) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    go->AddComponent<Rigidbody>([](Rigidbody& rb) { rb.isKinematic = true; });
    go->AddComponent<CircleCollider>([&](CircleCollider& c) {
        c.radius = radius;
        c.height = 6.0f;
        c.isTrigger = true;
    });
    return go->AddComponent<DamageReciever>([&](DamageReciever& r) { r.SetFaction(f); });
}

// A ball template; counts its explosions and splashes through the effect templates.
struct BallTemplates {
    int explosions = 0, splashes = 0;
    // The lambdas hold this, and balls point at these two members, so the object must stay where
    // it is and outlive its templates. A copy's templates would still count into the original.
    Template explosion{"Explosion", [this](GameObject&) { ++explosions; }};
    Template splash{"Splash", [this](GameObject&) { ++splashes; }};
    template <typename B = ShipCannonBullet, typename F>
    Template Make(F&& tweak) {
        // The tweak is copied into the template because it runs later, when a ball is built.
        return Template("Ball", [this, tweak](GameObject& root) {
            root.SetLayer(Layers::Projectiles);
            root.AddComponent<Rigidbody>([](Rigidbody& rb) { rb.isKinematic = true; });
            root.AddComponent<CircleCollider>([](CircleCollider& c) {
                c.radius = 0.3f;
                c.isTrigger = true;
            });
            root.AddComponent<B>([&](B& b) {
                b.islandsMask = Layers::Mask(Layers::Islands);
                b.explosionTemplate = &explosion;
                b.waterSplashTemplate = &splash;
                b.doCamShake = true;
                // Runs after the defaults above, so a test can override the mask, the effects or
                // the camera shake.
                tweak(b);
            });
        });
    }
    Template Make() {
        return Make([](ShipCannonBullet&) {});
    }
};

// A cannon group facing +z at pos with n guns spread across it.
inline ShipCannonGroup* MakeGroup(Faction* f, Vector3 pos = {}, int guns = 2, float yaw = 0.0f) {
    GameObject* ship = GameObject::Create("Ship");
    ship->transform().SetPosition(pos);
    GameObject* holder = GameObject::Create("Holder", &ship->transform());
    GameObject* model = GameObject::Create("Model", &holder->transform());
    // The group stays inactive until its guns are attached, so whatever it does on activation
    // finds the full set; the faction is passed on only after that.
    GameObject* g = GameObject::CreateInactive("Group", &model->transform());
    g->transform().SetLocalEulerAngles({0, yaw, 0});
    for (int i = 0; i < guns; ++i) {
        GameObject* gun = GameObject::Create("Gun", &g->transform());
        // Guns stand one unit apart, centred on the group: two sit at x -0.5 and 0.5, three at -1,
        // 0 and 1.
        gun->transform().SetLocalPosition({static_cast<float>(i) - 0.5f * static_cast<float>(guns - 1), 1.0f, 0.0f});
        gun->AddComponent<ShipCannon>();
    }
    auto* group = g->AddComponent<ShipCannonGroup>();
    g->SetActive(true);
    group->OnShipFactionChanged(f);
    return group;
}

}  // namespace gw::testing
