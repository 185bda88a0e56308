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

std::shared_ptr<Mesh> BallMesh(float r, Color c) {
    auto m = Mesh::Create("ball");
    // An octahedron: a faceted ball that reads well at a distance.
    const Vector3 px{r, 0, 0}, nx{-r, 0, 0}, py{0, r, 0}, ny{0, -r, 0}, pz{0, 0, r}, nz{0, 0, -r};
    const Vector3 faces[8][3] = {{py, pz, px}, {py, px, nz}, {py, nz, nx}, {py, nx, pz},
                                 {ny, px, pz}, {ny, nz, px}, {ny, nx, nz}, {ny, pz, nx}};
    for (const auto& f : faces) m->AddFlatTriangle(f[0], f[1], f[2], c);
    m->MarkChanged();
    return m;
}

void Box(Mesh& m, Vector3 c, Vector3 s, Color col) {
    const Vector3 h = s * 0.5f;
    const Vector3 p[8] = {{c.x - h.x, c.y - h.y, c.z - h.z}, {c.x + h.x, c.y - h.y, c.z - h.z},
                          {c.x + h.x, c.y + h.y, c.z - h.z}, {c.x - h.x, c.y + h.y, c.z - h.z},
                          {c.x - h.x, c.y - h.y, c.z + h.z}, {c.x + h.x, c.y - h.y, c.z + h.z},
                          {c.x + h.x, c.y + h.y, c.z + h.z}, {c.x - h.x, c.y + h.y, c.z + h.z}};
    m.AddFlatQuad(p[0], p[3], p[2], p[1], col);   // back
    m.AddFlatQuad(p[4], p[5], p[6], p[7], col);   // front
    m.AddFlatQuad(p[0], p[4], p[7], p[3], col);   // left
    m.AddFlatQuad(p[1], p[2], p[6], p[5], col);   // right
    m.AddFlatQuad(p[3], p[7], p[6], p[2], col);   // top
    m.AddFlatQuad(p[0], p[1], p[5], p[4], col);   // bottom
}

MeshRenderer* AddMesh(GameObject& go, std::shared_ptr<Mesh> mesh, Color colour) {
    return go.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.material = Material::Create(colour, go.name);
    });
}

ParticleSettings Burst(Color from, Color to, float speedLo, float speedHi, float size, int count, float life) {
    ParticleSettings s;
    s.looping = false;
    s.duration = life;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, count}};
    s.lifetime = {life * 0.6f, life};
    s.speed = {speedLo, speedHi};
    s.size = {size * 0.6f, size};
    s.sizeOverLife = {1.0f, 1.8f};
    s.colorStart = from;
    s.colorEnd = to;
    s.spreadAngle = 180.0f;
    s.maxParticles = count + 4;
    return s;
}

void AddEffect(GameObject& root, const ParticleSettings& s) {
    root.AddComponent<ParticleSystem>([&](ParticleSystem& p) { p.settings = s; });
}

ParticleSettings SplashSettings() {
    ParticleSettings s = Burst({0.92f, 0.97f, 1.0f, 0.95f}, {0.8f, 0.9f, 1.0f, 0.0f}, 3.0f, 6.0f, 0.6f, 18, 0.9f);
    s.direction = {0, 1, 0};
    s.spreadAngle = 25.0f;
    s.gravity = 1.0f;
    return s;
}

ParticleSettings ExplosionSettings() {
    ParticleSettings s = Burst({1.0f, 0.75f, 0.25f, 1.0f}, {0.25f, 0.22f, 0.2f, 0.0f}, 1.5f, 4.0f, 1.1f, 24, 1.0f);
    s.additive = false;
    s.drag = 1.5f;
    return s;
}

ParticleSettings MuzzleSettings() {
    ParticleSettings s = Burst({1.0f, 0.9f, 0.6f, 1.0f}, {0.6f, 0.6f, 0.6f, 0.0f}, 2.0f, 5.0f, 0.7f, 10, 0.5f);
    s.direction = {0, 0, 1};
    s.spreadAngle = 20.0f;
    s.drag = 3.0f;
    return s;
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
        AddMesh(*visual, BallMesh(radius, colour), Color::White());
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

// A ship of length 7 with a mast, a sail set and furled, two guns on each side and the
// damage smoke and fire that show as its hit points fall.
void BuildShipModel(GameObject& root) {
    const Color wood{0.52f, 0.34f, 0.2f}, dark{0.32f, 0.2f, 0.12f}, cloth{0.95f, 0.92f, 0.82f};
    GameObject* hull = GameObject::Create("Hull", &root.transform());
    auto hm = Mesh::Create("hull");
    Box(*hm, {0, 0.35f, 0}, {2.2f, 1.3f, 6.0f}, wood);
    Box(*hm, {0, 0.55f, 3.3f}, {1.2f, 0.9f, 0.9f}, wood);   // bow
    Box(*hm, {0, 1.2f, -2.4f}, {2.0f, 0.6f, 1.2f}, dark);    // stern castle
    Box(*hm, {0, 3.0f, 0.4f}, {0.18f, 5.0f, 0.18f}, dark);   // mast
    hm->MarkChanged();
    AddMesh(*hull, hm, Color::White());

    GameObject* sail = GameObject::Create("Sail0", &root.transform());
    GameObject* opened = GameObject::Create("Opened", &sail->transform());
    auto om = Mesh::Create("sail_open");
    Box(*om, {0, 3.3f, 0.55f}, {3.0f, 2.8f, 0.08f}, cloth);
    om->MarkChanged();
    AddMesh(*opened, om, Color::White());
    GameObject* closed = GameObject::Create("Closed", &sail->transform());
    auto cm = Mesh::Create("sail_closed");
    Box(*cm, {0, 4.6f, 0.5f}, {3.0f, 0.3f, 0.3f}, cloth);
    cm->MarkChanged();
    AddMesh(*closed, cm, Color::White());
    sail->AddComponent<ShipSail>([&](ShipSail& s) {
        s.stateOpened = opened;
        s.stateClosed = closed;
    });

    const Template* muzzle = Templates::Find(kMuzzle);
    for (float side : {1.0f, -1.0f}) {
        GameObject* g = GameObject::Create(side > 0 ? "CannonsRight" : "CannonsLeft", &root.transform());
        g->transform().SetLocalPosition({side * 1.15f, 0.9f, 0.0f});
        g->transform().SetLocalEulerAngles({0, side * 90.0f, 0});
        for (int i = 0; i < 2; ++i) {
            GameObject* gun = GameObject::Create("Gun" + std::to_string(i), &g->transform());
            gun->transform().SetLocalPosition({(static_cast<float>(i) - 0.5f) * 2.4f, 0.0f, 0.1f});
            auto gm = Mesh::Create("gun");
            Box(*gm, {0, 0, 0}, {0.3f, 0.3f, 0.7f}, {0.15f, 0.15f, 0.17f});
            gm->MarkChanged();
            AddMesh(*gun, gm, Color::White());
            auto* cannon = gun->AddComponent<ShipCannon>();
            if (muzzle) {
                Ref<GameObject> at(gun);
                const Template* t = muzzle;
                cannon->onFired.Subscribe([at, t] {
                    if (!at) return;
                    if (GameObject* fx = Instantiate(*t, at->transform().position(), at->transform().rotation()))
                        Destroy(fx, 1.0f);
                });
            }
        }
        g->AddComponent<ShipCannonGroup>();
    }

    GameObject* damage = GameObject::Create("Damage", &root.transform());
    GameObject* smoke = GameObject::Create("Smoke", &damage->transform());
    smoke->transform().SetLocalPosition({0.3f, 1.4f, -0.8f});
    AddEffect(*smoke, LoopSmoke({0.25f, 0.24f, 0.24f, 0.7f}, 10.0f, 1.0f));
    GameObject* fire = GameObject::Create("Fire", &damage->transform());
    fire->transform().SetLocalPosition({-0.4f, 1.3f, 1.2f});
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

void Register() {
    Templates::Register(kSplash, [](GameObject& root) { AddEffect(root, SplashSettings()); });
    Templates::Register(kExplosion, [](GameObject& root) { AddEffect(root, ExplosionSettings()); });
    Templates::Register(kMuzzle, [](GameObject& root) { AddEffect(root, MuzzleSettings()); });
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
    Templates::Register(kShipModel, BuildShipModel);
}

}  // namespace gw::CombatTemplates
