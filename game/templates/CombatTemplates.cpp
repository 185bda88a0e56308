#include "game/templates/CombatTemplates.h"

#include <memory>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "game/art/EffectsArt.h"
#include "game/art/ShipModel.h"
#include "game/combat/BulletFireController.h"
#include "game/combat/HPBar2DIndicator.h"
#include "game/combat/HPListenerObjects.h"
#include "game/combat/ShipCannon.h"
#include "game/combat/ShipCannonBulletFire.h"
#include "game/combat/ShipCannonBulletKnippel.h"
#include "game/combat/ShipCannonGroup.h"
#include "game/combat/ShipFireZoneRenderer.h"
#include "game/ship/ShipSail.h"

namespace gw::CombatTemplates {

namespace {



MeshRenderer* AddMesh(GameObject& go, std::shared_ptr<Mesh> mesh, Color colour) {
    return go.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.material = Material::Create(colour, go.name);
    });
}


void AddEffect(GameObject& root, const ParticleSettings& s) {
    root.AddComponent<ParticleSystem>([&](ParticleSystem& p) { p.settings = s; });
}




ParticleSettings LoopSmoke(Color c, float rate, float size) {
    ParticleSettings s;
    s.looping = true;
    s.emissionRate = rate;
    s.lifetime = {1.2f, 2.0f};
    s.speed = {1.0f, 2.0f};
    s.size = {size * 0.7f, size};
    s.sizeOverLife = {0.8f, 2.2f};
    s.colorStart = c;
    s.colorEnd = c.WithAlpha(0.0f);
    s.direction = {0, 1, 0};
    s.spreadAngle = 15.0f;
    s.maxParticles = 64;
    return s;
}

template <typename B>
Template::Builder Projectile(float radius, Color colour, float damage) {
    return [=](GameObject& root) {
        root.SetLayer(Layers::Projectiles);
        root.AddComponent<Rigidbody>([](Rigidbody& rb) { rb.isKinematic = true; });
        root.AddComponent<CircleCollider>([&](CircleCollider& c) {
            c.radius = radius;
            c.isTrigger = true;
        });
        GameObject* visual = GameObject::Create("Ball", &root.transform());
        AddMesh(*visual, EffectsArt::CannonBallMesh(radius), colour);
        const Template* splash = Templates::Find(kSplash);
        const Template* explosion = Templates::Find(kExplosion);
        root.AddComponent<B>([&](B& b) {
            b.islandsMask = Layers::Mask(Layers::Islands);
            b.bulletObject = visual;
            b.damage = damage;
            b.waterSplashTemplate = splash;
            b.explosionTemplate = explosion;
            b.fireClip = "cannon_fire";
            b.waterSplashClip = "splash";
            b.explosionClip = "explosion";
            b.delayedDestroyOnLand = true;
            if constexpr (std::is_same_v<B, ShipCannonBulletFire>) {
                b.controllerTemplate = Templates::Find(kFire);
            }
        });
    };
}

// The art's ship for a hull level, with a cannon group on each anchor, a sail component
// on each mast, and the damage smoke and fire that show as its hit points fall.
void BuildShipModel(GameObject& root, int level) {
    ShipModelParts parts = ShipArt::BuildShipModel(&root.transform(), level);
    const Template* muzzle = Templates::Find(kMuzzle);
    for (const ShipCannonAnchor& a : parts.cannonGroups) {
        GameObject* g = a.group.get();
        if (!g) continue;
        for (const Ref<GameObject>& gunRef : a.guns) {
            GameObject* gun = gunRef.get();
            if (!gun) continue;
            auto* cannon = gun->AddComponent<ShipCannon>();
            if (!muzzle) continue;
            Ref<GameObject> at(gun);
            cannon->onFired.Subscribe([at, muzzle] {
                if (!at) return;
                if (GameObject* fx = Instantiate(*muzzle, at->transform().position(), at->transform().rotation()))
                    Destroy(fx, 2.0f);
            });
        }
        g->AddComponent<ShipCannonGroup>();
    }
    for (const ShipSailParts& sp : parts.sails) {
        if (!sp.sail) continue;
        sp.sail->AddComponent<ShipSail>([&](ShipSail& s) {
            s.stateOpened = sp.opened;
            s.stateClosed = sp.closed;
        });
    }
    const float len = parts.plan.length, deck = parts.plan.deckHeight;
    GameObject* damage = GameObject::Create("Damage", &root.transform());
    GameObject* smoke = GameObject::Create("Smoke", &damage->transform());
    smoke->transform().SetLocalPosition({0.3f, deck + 0.4f, -0.15f * len});
    AddEffect(*smoke, EffectsArt::DamageSmoke());
    GameObject* fire = GameObject::Create("Fire", &damage->transform());
    fire->transform().SetLocalPosition({-0.4f, deck + 0.3f, 0.2f * len});
    AddEffect(*fire, LoopSmoke({1.0f, 0.55f, 0.15f, 0.9f}, 16.0f, 0.7f));
    damage->AddComponent<HPListenerObjects>(
        [&](HPListenerObjects& h) { h.objectsGroups = {{smoke, 0.6f}, {fire, 0.3f}}; });
}

void BuildHPBar2D(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {90, 12}; });
    (void)rt;
    root.AddComponent<Image>([](Image& i) {
        i.sprite = ProceduralSprites::RoundedRect(4);
        i.type = Image::Type::Sliced;
        i.color = {0.08f, 0.08f, 0.1f, 0.8f};
    });
    GameObject* fill = GameObject::Create("Fill", &root.transform());
    fill->AddComponent<RectTransform>([](RectTransform& r) {
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {-4, -4};
    });
    auto* img = fill->AddComponent<Image>([](Image& i) {
        i.type = Image::Type::Filled;
        i.fillMethod = Image::FillMethod::Horizontal;
        i.color = {0.85f, 0.18f, 0.14f, 1.0f};
    });
    root.AddComponent<HPBar2DIndicator>([&](HPBar2DIndicator& h) { h.filler = img; });
}

}  // namespace

std::string ShipModelName(int level) { return std::string(kShipModel) + "_" + std::to_string(level); }

void Register() {
    Templates::Register(kSplash, [](GameObject& root) { AddEffect(root, EffectsArt::Splash()); });
    Templates::Register(kExplosion, [](GameObject& root) { AddEffect(root, EffectsArt::Explosion()); });
    Templates::Register(kMuzzle, [](GameObject& root) {
        AddEffect(root, EffectsArt::MuzzleFlash());
        GameObject* smoke = GameObject::Create("Smoke", &root.transform());
        AddEffect(*smoke, EffectsArt::CannonSmoke());
    });
    Templates::Register(kFire, [](GameObject& root) {
        AddEffect(root, LoopSmoke({1.0f, 0.5f, 0.1f, 0.95f}, 20.0f, 0.8f));
        root.AddComponent<BulletFireController>();
    });
    Templates::Register(kBall, Projectile<ShipCannonBullet>(0.25f, {0.12f, 0.12f, 0.13f}, 10.0f));
    Templates::Register(kFireBall, Projectile<ShipCannonBulletFire>(0.3f, {1.0f, 0.45f, 0.1f}, 10.0f));
    Templates::Register(kChainShot, Projectile<ShipCannonBulletKnippel>(0.28f, {0.35f, 0.35f, 0.4f}, 10.0f));
    Templates::Register(ShipFireZoneRenderer::kTemplateName, [](GameObject& root) {
        root.AddComponent<MeshRenderer>();
        root.AddComponent<ShipFireZoneRenderer>();
    });
    Templates::Register(kHPBar2D, BuildHPBar2D);
    for (int level = 0; level < kShipLevels; ++level)
        Templates::Register(ShipModelName(level), [level](GameObject& root) { BuildShipModel(root, level); });
}

}  // namespace gw::CombatTemplates
