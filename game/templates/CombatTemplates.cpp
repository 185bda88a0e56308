/*
 * Registers the templates combat draws on: effects, the three kinds of shot, the fire zone and the
 * hit point bars. Register runs once before anything here is looked up by name; the builders it
 * stores run later, each time an object is made from a template. What all copies share, such as a
 * shot's mesh and material, is made at registration, while tuning values and links to other
 * templates are read when a copy is built. AddScreenBar then joins a bar to the ship whose damage
 * it shows.
 */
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
#include "engine/ui/UiFactory.h"
#include "game/art/EffectsArt.h"
#include "game/combat/BulletFireController.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/HPBar2D.h"
#include "game/combat/HPBar2DIndicator.h"
#include "game/combat/ShipCannonBulletFire.h"
#include "game/combat/ShipCannonBulletKnippel.h"
#include "game/combat/ShipFireZoneRenderer.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/templates/FlagPreviewTemplates.h"
#include "game/templates/Tunables.h"

namespace gw::CombatTemplates {

namespace {

void AddEffect(GameObject& root, const ParticleSettings& s) {
    root.AddComponent<ParticleSystem>([&](ParticleSystem& p) { p.settings = s; });
}

// How a projectile looks and sounds: the iron ball, the glowing fire ball with its trail
// of flame, the chain shot's two balls on a chain.
enum class Look { Ball, FireBall, ChainShot };

// B is the bullet component to put on the root. The result is a builder, not an object, so the
// code before the return runs once per kind and the code inside it once per shot.
template <typename B>
Template::Builder Projectile(float radius, Color colour, float damage, Look look, const char* fireClip) {
    // One mesh and one material for every ball of a kind: made here, not per shot, so a
    // broadside builds no geometry and the window uploads each kind once.
    std::shared_ptr<Mesh> ballMesh = look == Look::ChainShot  ? EffectsArt::ChainShotMesh(radius)
                                     : look == Look::FireBall ? EffectsArt::CannonBallMesh(radius, Color::White())
                                                              : EffectsArt::CannonBallMesh(radius);
    std::shared_ptr<Material> ballMaterial = Material::Create(colour, "Ball");
    if (look == Look::FireBall) ballMaterial->unlit = true;   // it glows
    // Captured by copy because the builder outlives this call: it shares ownership of the mesh and
    // material and so keeps them alive. The clip name is copied as a bare pointer, so callers must
    // pass text that lasts, such as a literal.
    return [=](GameObject& root) {
        root.SetLayer(Layers::Projectiles);
        // A kinematic body with a trigger collider notices what it touches but is not pushed about
        // by the physics; its flight is left to the bullet component.
        root.AddComponent<Rigidbody>([](Rigidbody& rb) { rb.isKinematic = true; });
        root.AddComponent<CircleCollider>([&](CircleCollider& c) {
            c.radius = radius;
            c.isTrigger = true;
        });
        // The looks live on a child, so the bullet component can handle them apart from the body
        // and collider on the root.
        GameObject* visual = GameObject::Create("Ball", &root.transform());
        visual->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            r.mesh = ballMesh;
            r.material = ballMaterial;
        });
        if (look == Look::FireBall) {
            // A child of the ball, not of the root, so the flames follow the ball wherever it is
            // moved.
            GameObject* trail = GameObject::Create("Trail", &visual->transform());
            AddEffect(*trail, EffectsArt::FireTrail());
        }
        // Looked up when a shot is built, so these templates need not be registered before the
        // shot's own.
        const Template* splash = Templates::Find(kSplash);
        const Template* explosion = Templates::Find(kExplosion);
        root.AddComponent<B>([&](B& b) {
            b.islandsMask = Layers::Mask(Layers::Islands);
            b.bulletObject = visual;
            b.damage = damage;
            b.waterSplashTemplate = splash;
            b.explosionTemplate = explosion;
            b.fireClip = fireClip;
            b.waterSplashClip = "splash";
            b.explosionClip = "explosion";
            b.delayedDestroyOnLand = true;
            // Fast enough to reach a sailing ship at broadside range: the gunners lead their aim by a second.
            const ShipsTuning& t = Tunables::Ships();
            b.flySpeed = t.ballSpeed;
            b.flyHeightMin = t.ballHeightMin;
            b.flyHeightMax = t.ballHeightMax;
            // Settled at compile time: with a plain if, each B would need a controllerTemplate
            // field to compile.
            if constexpr (std::is_same_v<B, ShipCannonBulletFire>) {
                b.controllerTemplate = Templates::Find(kFire);
            }
        });
    };
}

void BuildHPBar2D(GameObject& root, Color fillColour) {
    auto* rt = root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {90, 12}; });
    (void)rt;
    root.AddComponent<Image>([](Image& i) {
        i.sprite = ProceduralSprites::RoundedRect(4);
        i.type = Image::Type::Sliced;
        i.color = {0.08f, 0.08f, 0.1f, 0.8f};
        i.raycastTarget = false;   // a bar over a ship never swallows a tap meant for a button
    });
    GameObject* fill = GameObject::Create("Fill", &root.transform());
    fill->AddComponent<RectTransform>([](RectTransform& r) {
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        // Four units smaller than the frame both ways, which leaves a rim of 2: the fill is 86 by
        // 8 inside 90 by 12.
        r.sizeDelta = {-4, -4};
    });
    auto* img = fill->AddComponent<Image>([&](Image& i) {
        // A filled image is cut off along its width, so the bar can shorten without its rectangle
        // being resized.
        i.type = Image::Type::Filled;
        i.fillMethod = Image::FillMethod::Horizontal;
        i.color = fillColour;
        i.raycastTarget = false;
    });
    // The ship's flag at the bar's left end (HPBar2D puts the ship's faction on it).
    FlagPreviewTemplates::Image(&root.transform(), "Flag", UiAnchors::At({0, 0.5f}, {-24, 0}), {22, 15}, false, true)
        ->gameObject()
        .SetActive(false);
    // Added last, since it needs the fill image made above.
    root.AddComponent<HPBar2DIndicator>([&](HPBar2DIndicator& h) { h.filler = img; });
}

}  // namespace

HPBar2D* AddScreenBar(GameObject& root, DamageReciever& r, const char* look, bool withFlag) {
    auto* bar = root.AddComponent<HPBar2D>([&](HPBar2D& b) {
        // The look is a template name, so Register must have run before a ship gets its bar.
        b.visualsTemplate = Templates::Find(look);
        b.tryAssignFlagToHB = withFlag;
    });
    // The ship's event keeps this handler even if the bar goes first; the Ref then tests as empty
    // and the change is ignored.
    Ref<HPBar2D> ref(bar);
    r.onHPModified.Subscribe([ref](float h) {
        if (ref) ref->SetHP(h);
    });
    return bar;
}

void Register() {
    Templates::Register(kSplash, [](GameObject& root) { AddEffect(root, EffectsArt::Splash()); });
    Templates::Register(kExplosion, [](GameObject& root) { AddEffect(root, EffectsArt::Explosion()); });
    Templates::Register(kMuzzle, [](GameObject& root) {
        AddEffect(root, EffectsArt::MuzzleFlash());
        // Flash and smoke have settings of their own, so the smoke gets a second particle system
        // on a child.
        GameObject* smoke = GameObject::Create("Smoke", &root.transform());
        AddEffect(*smoke, EffectsArt::CannonSmoke());
    });
    Templates::Register(kFire, [](GameObject& root) {
        AddEffect(root, EffectsArt::Flames({1.0f, 0.5f, 0.1f, 0.95f}, 20.0f, 0.8f));
        root.AddComponent<BulletFireController>();
    });
    // The three shots carry the same damage of 10; they differ in bullet component, radius,
    // colour, look and firing sound.
    Templates::Register(kBall, Projectile<ShipCannonBullet>(0.25f, {0.12f, 0.12f, 0.13f}, 10.0f, Look::Ball, "cannon_fire"));
    Templates::Register(kFireBall, Projectile<ShipCannonBulletFire>(0.32f, {1.0f, 0.55f, 0.15f}, 10.0f, Look::FireBall,
                                                                    "fire_ball_fire"));
    Templates::Register(kChainShot, Projectile<ShipCannonBulletKnippel>(0.22f, {0.35f, 0.35f, 0.4f}, 10.0f,
                                                                        Look::ChainShot, "chain_shot_fire"));
    // Registered under the name the renderer class itself declares, so the two cannot drift apart.
    Templates::Register(ShipFireZoneRenderer::kTemplateName, [](GameObject& root) {
        root.AddComponent<MeshRenderer>();
        root.AddComponent<ShipFireZoneRenderer>();
    });
    // Enemies' bars are red; the player's own is green, so it is never taken for a foe's.
    Templates::Register(kHPBar2D, [](GameObject& root) { BuildHPBar2D(root, {0.85f, 0.18f, 0.14f, 1.0f}); });
    Templates::Register(kHPBar2DPlayer, [](GameObject& root) { BuildHPBar2D(root, {0.25f, 0.82f, 0.35f, 1.0f}); });
}

}  // namespace gw::CombatTemplates
