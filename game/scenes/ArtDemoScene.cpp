/*
 * Lays out a showcase of the game's models and effects and keeps it moving. The scene is built
 * once, from light, camera and sea to the corner map, ships, islands, effects and a sample of the
 * interface. After that the small components defined here do the work: they rock the hulls, circle
 * a cannon ball and request map pictures. Both motions are computed from the level's clock rather
 * than added up per frame, so they do not drift with the frame rate.
 */
#include "game/scenes/ArtDemoScene.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/art/ArtPalette.h"
#include "game/art/EffectsArt.h"
#include "game/art/IslandModel.h"
#include "game/art/SeaArt.h"
#include "game/art/ShipModel.h"
#include "game/art/SpriteArt.h"
#include "game/art/TowerModel.h"
#include "game/templates/ShipModels.h"
#include "game/scenes/UiDemoScene.h"

namespace gw {
namespace {

constexpr int kWaterLayer = 4;        // left out of the map camera
constexpr int kScreenQuadLayer = 5;   // the map's own quad

// Rocks a model on the swell so the demo shows ships afloat rather than nailed down.
class DemoRocking : public Component {
public:
    // Seconds added to the clock, so that ships with different phases do not rock in unison.
    float phase = 0.0f;
    void Update() override {
        float t = static_cast<float>(Time::timeSinceLevelLoadD()) + phase;
        // Overwrites the local rotation and position on each update, so this belongs on a child
        // object whose parent holds the real place and heading.
        transform().SetLocalRotation(Quat::Euler(std::sin(t * 0.9f) * 2.0f, 0.0f, std::sin(t * 1.3f) * 4.0f));
        transform().SetLocalPosition({0.0f, std::sin(t * 1.1f) * 0.12f, 0.0f});
    }
};

// Carries a cannon ball round a circle, trailing smoke.
class DemoCircling : public Component {
public:
    Vector3 center{0.0f};
    float radius = 8.0f;
    void Update() override {
        float t = static_cast<float>(Time::timeSinceLevelLoadD()) * 1.4f;
        // An ellipse, flattened to 0.4 in depth: radius 8 gives 8 units either way in x and 3.2 in
        // z. The height swings between 0.5 and 2.5 above the center, twice per round.
        transform().SetPosition(center + Vector3(std::sin(t) * radius, 1.5f + std::sin(t * 2.0f) * 1.0f, std::cos(t) * radius * 0.4f));
    }
};

// Asks the map camera for a new picture every few frames (render on request).
class DemoMapRefresh : public Component {
public:
    Ref<Camera> camera;
    int every = 10;
    void Update() override {
        // With 10 this asks on frames 1, 11, 21 and so on. The value must be at least 2: a
        // remainder by 1 is never 1, and 0 cannot divide.
        if (camera && Time::frameCount() % every == 1) camera->Render();
    }
};

// Creates an object with a particle system. The position is local when a parent is given and in
// world space otherwise. The settings arrive by value, so changing the loop and duration leaves
// the caller's copy alone.
GameObject* Effect(const char* name, ParticleSettings s, const Vector3& at, float period, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    if (parent)
        go->transform().SetLocalPosition(at);
    else
        go->transform().SetPosition(at);
    // One-shot presets repeat in the demo, once per period.
    s.looping = true;
    s.duration = period;
    go->AddComponent<ParticleSystem>([&](ParticleSystem& p) { p.settings = s; });
    return go;
}

// Draws a health bar as two sprites at the same spot: a dark back and a coloured fill, green above
// half and orange from half down.
void AddBar(Transform* ship, float height, float fill, const std::shared_ptr<Texture>& bar) {
    GameObject* back = GameObject::Create("HpBarBack", ship);
    back->transform().SetLocalPosition({0, height, 0});
    back->AddComponent<SpriteRenderer>([&](SpriteRenderer& s) {
        s.texture = bar;
        s.color = Color(0.1f, 0.08f, 0.06f, 0.75f);
        s.size = {4.2f, 0.6f};
    });
    GameObject* front = GameObject::Create("HpBarFill", ship);
    front->transform().SetLocalPosition({0, height, 0});
    front->AddComponent<SpriteRenderer>([&](SpriteRenderer& s) {
        s.texture = bar;
        s.color = fill > 0.5f ? Color(0.35f, 0.85f, 0.3f, 1.0f) : Color(0.95f, 0.45f, 0.2f, 1.0f);
        s.size = {4.0f * fill, 0.42f};
        // Pivot times width stays at 2 units: a fill of 0.5 is 2 wide with pivot 1.0 and so spans
        // -2 to 0, while a full bar spans -2 to 2. The floor of 0.01 avoids dividing by zero for
        // an empty bar.
        s.pivot = {0.5f / std::max(fill, 0.01f), 0.5f};   // the bar's left end stays put as it empties
        s.sortingOrder = 1;
    });
}

}  // namespace

void BuildArtDemoScene(Scene& /*scene*/) {
    SeaArt::ApplySkyAndFog(160.0f, 720.0f);

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quat::Euler(48.0f, -35.0f, 0.0f));
    sun->AddComponent<Light>();

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().SetPosition({0.0f, 30.0f, -80.0f});
    camGo->transform().SetRotation(Quat::Euler(19.0f, 0.0f, 0.0f));
    camGo->AddComponent<Camera>([](Camera& c) {
        c.fieldOfView = 55.0f;
        c.farClipPlane = 1500.0f;
        c.backgroundColor = SeaArt::SkyColor();
    });

    GameObject* sea = SeaArt::BuildSea(nullptr, 1400.0f, 64);
    sea->SetLayer(kWaterLayer);

    // A map in the corner: a top-down camera that leaves out the water, drawn on request
    // into a texture, shown on a quad in front of the main camera.
    auto mapPicture = Texture::Create(256, 256, "demo map");
    GameObject* mapCamGo = GameObject::Create("Map Camera");
    mapCamGo->transform().SetPosition({0.0f, 200.0f, 50.0f});
    mapCamGo->transform().SetRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
    Camera* mapCam = mapCamGo->AddComponent<Camera>([&](Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 100.0f;
        c.depth = -1.0f;   // before the main camera, which shows its picture
        // Clears the bits of layers 4 and 5. Leaving out the quad also keeps the map from drawing
        // its own picture into itself.
        c.cullingMask = ~((1u << kWaterLayer) | (1u << kScreenQuadLayer));
        c.backgroundColor = Color(0.06f, 0.12f, 0.32f, 1.0f);
        c.targetTexture = mapPicture;
        c.renderOnRequest = true;
        c.farClipPlane = 400.0f;
    });
    mapCamGo->AddComponent<DemoMapRefresh>([&](DemoMapRefresh& r) { r.camera = mapCam; });
    GameObject* mapQuad = GameObject::Create("Map", &camGo->transform());
    mapQuad->SetLayer(kScreenQuadLayer);
    // Local to the main camera, so the map keeps its place on the screen wherever the camera goes.
    mapQuad->transform().SetLocalPosition({14.5f, -6.5f, 20.0f});
    mapQuad->AddComponent<SpriteRenderer>([&](SpriteRenderer& s) {
        s.texture = mapPicture;
        s.size = {6.0f, 6.0f};
        s.sortingOrder = 10;
    });

    // Every hull level, broadside to the camera: 0..7 in front, 8..15 behind.
    GameObject* ships = GameObject::Create("Ships");
    auto bar = SpriteArt::Bar();
    std::shared_ptr<Texture> flags[] = {
        SpriteArt::Flag(ArtPalette::FlagRed, ArtPalette::Gold, SpriteArt::Emblem::Star, ArtPalette::Gold),
        SpriteArt::Flag(Color(0.15f, 0.3f, 0.65f, 1), Color::White(), SpriteArt::Emblem::Cross, Color::White()),
        SpriteArt::Flag(Color(0.1f, 0.1f, 0.1f, 1), Color(0.1f, 0.1f, 0.1f, 1), SpriteArt::Emblem::Skull, Color::White()),
    };
    for (int level = 0; level < 16; ++level) {
        // Level 0 lands in the front row at x = -3.5 * 14.5 = -50.75, level 15 in the back row at
        // x = 3.5 * 21 = 73.5.
        int row = level / 8, col = level % 8;
        float spacing = row == 0 ? 14.5f : 21.0f;
        Vector3 at((static_cast<float>(col) - 3.5f) * spacing, 0.0f, row == 0 ? -14.0f : 16.0f);
        GameObject* ship = GameObject::Create("Ship" + std::to_string(level), &ships->transform());
        ship->transform().SetPosition(at);
        ship->transform().SetRotation(Quat::Euler(0.0f, 62.0f, 0.0f));   // three-quarter view: hull and sails
        // The holder takes the rocking, and the ship object above it keeps its position and
        // heading. The bar hangs from the ship itself and so does not sway with the hull.
        GameObject* holder = GameObject::Create("Holder", &ship->transform());
        holder->AddComponent<DemoRocking>([&](DemoRocking& r) { r.phase = static_cast<float>(level) * 0.7f; });
        ShipModelParts parts = ShipArt::BuildShipModel(&holder->transform(), ShipModels::PlanForLevel(level));
        // Levels 3, 7, 11 and 15 are passed false, so both sail states can be seen.
        ShipArt::SetSailsOpen(parts, level % 4 != 3);
        if (parts.flagRenderer) {
            auto& m = parts.flagRenderer->OwnMaterial();
            // The remainder must match the number of flags in the array above, which is three.
            m.texture = flags[level % 3];
            m.color = Color::White();
            m.unlit = true;
        }
        if (level % 3 == 2) parts.hull->OwnMaterial().color = ArtPalette::Shade(ArtPalette::Wood, 0.7f);
        // Fill drops by 0.055 per level, from 1.0 at level 0 to 0.175 at level 15. Level 9 is
        // still green at 0.505; level 10, at 0.45, is the first orange one.
        AddBar(&ship->transform(), parts.plan.mastHeight + parts.plan.deckHeight + 1.4f, 1.0f - 0.055f * static_cast<float>(level),
               bar);
        if (level == 6) {
            // Taken without a check: the plan for level 6 must yield a first cannon group with at
            // least one gun. Flash and smoke share the gun and the period of 1.6, so they repeat
            // in step.
            auto& right = parts.cannonGroups[0];
            Effect("MuzzleFlash", EffectsArt::MuzzleFlash(), Vec::Zero, 1.6f, &right.guns[0]->transform());
            Effect("CannonSmoke", EffectsArt::CannonSmoke(), Vec::Zero, 1.6f, &right.guns[0]->transform());
        }
        if (level == 12) Effect("DamageSmoke", EffectsArt::DamageSmoke(), {0, 2.0f, -3.0f}, 1.0f, &ship->transform());
    }

    // An island with a village, and a rock with the cannon tower.
    GameObject* isle = GameObject::Create("IslandRoot");
    isle->transform().SetPosition({15.0f, 0.0f, 130.0f});
    IslandArt::BuildIsland(&isle->transform(), IslandArt::RoundOutline(40.0f, 16, 7), 7);
    GameObject* rock = GameObject::Create("TowerRock");
    rock->transform().SetPosition({-62.0f, 0.0f, 62.0f});
    IslandArt::BuildIsland(&rock->transform(), IslandArt::RoundOutline(11.0f, 9, 3), 3);
    TowerModelParts tower = TowerArt::BuildTowerModel(&rock->transform());
    // Local to the rock, so moving the rock takes its tower along.
    tower.root->transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
    tower.root->transform().SetLocalRotation(Quat::Euler(0.0f, 160.0f, 0.0f));

    // Battle effects between the rows.
    Effect("Splash", EffectsArt::Splash(), {-30.0f, 0.0f, 1.0f}, 1.3f);
    // A different period from the first splash, so the two do not keep going off together.
    Effect("Splash2", EffectsArt::Splash(), {8.0f, 0.0f, 4.0f}, 1.7f);
    Effect("Explosion", EffectsArt::Explosion(), {36.0f, 2.0f, 3.0f}, 2.0f);
    GameObject* ball = GameObject::Create("FlyingBall");
    auto ballMesh = EffectsArt::CannonBallMesh(0.45f);
    ball->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = ballMesh;
        r.material = Material::Create(Color::White(), "ball");
    });
    ball->AddComponent<DemoCircling>([](DemoCircling& c) { c.center = {-8.0f, 1.0f, 1.0f}; });
    // A child of the ball at zero offset, so the emitter travels with it.
    Effect("SmokeTrail", EffectsArt::SmokeTrail(), Vec::Zero, 1.0f, &ball->transform());

    AddInterfaceSample();
}

}  // namespace gw
