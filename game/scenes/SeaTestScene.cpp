#include "game/scenes/SeaTestScene.h"

#include <cmath>
#include <string>

#include "engine/core/RunContext.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/SceneInfo.h"
#include "game/maps/WorldBorder.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/ControlStick.h"
#include "game/ship/ControlStickStateSwitcher.h"
#include "game/ship/ControlledByPlayerShip.h"
#include "game/ship/EffectParamUpgraded.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipMovement.h"
#include "game/ship/ShipParams.h"
#include "game/ship/ShipSail.h"

namespace gw {
namespace {

constexpr int kModels = 4;   // hull levels 0..15 share four sizes here; longer hulls from level 4 on

// The scene's ship models, one per size, kept for the run so the selector can point at them.
struct SeaTestAssets {
    bool made = false;
    ShipInfo infos[kModels];
    ShipInfoSelector selector;
};

void Draw(GameObject* go, std::shared_ptr<Mesh> mesh, Color c) {
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.material = Material::Create(c);
    });
}

// A box from min to max as flat quads.
std::shared_ptr<Mesh> BoxMesh(Vector3 lo, Vector3 hi, Color c) {
    auto m = Mesh::Create("box");
    Vector3 p[8];
    for (int i = 0; i < 8; ++i) p[i] = Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    m->AddFlatQuad(p[0], p[4], p[6], p[2], c);  // -x
    m->AddFlatQuad(p[1], p[3], p[7], p[5], c);  // +x
    m->AddFlatQuad(p[0], p[1], p[5], p[4], c);  // -y
    m->AddFlatQuad(p[2], p[6], p[7], p[3], c);  // +y
    m->AddFlatQuad(p[0], p[2], p[3], p[1], c);  // -z
    m->AddFlatQuad(p[4], p[5], p[7], p[6], c);  // +z
    return m;
}

// A hull: a pointed prism along +z, wider at the deck than at the keel.
std::shared_ptr<Mesh> HullMesh(float length, float beam, float depth, Color side, Color deck) {
    auto m = Mesh::Create("hull");
    float h = length * 0.5f, w = beam * 0.5f;
    // Deck outline (y = depth) and keel outline (y = 0), from the stern round to the bow.
    const Vector2 outline[] = {{-w, -h}, {w, -h}, {w, h * 0.45f}, {0, h}, {-w, h * 0.45f}};
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % n];
        Vector3 ta(a.x, depth, a.y), tb(b.x, depth, b.y);
        Vector3 ba(a.x * 0.6f, 0.0f, a.y * 0.9f), bb(b.x * 0.6f, 0.0f, b.y * 0.9f);
        m->AddFlatQuad(ba, bb, tb, ta, side);
    }
    Vector3 c(0, depth, 0);
    for (int i = 0; i < n; ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % n];
        m->AddFlatTriangle(c, Vector3(b.x, depth, b.y), Vector3(a.x, depth, a.y), deck);
    }
    return m;
}

void BuildShipModel(GameObject& root, int size) {
    float length = 9.0f + 2.5f * static_cast<float>(size);
    float beam = 3.2f + 0.5f * static_cast<float>(size);
    Draw(&root, HullMesh(length, beam, 1.8f, Color(0.45f, 0.27f, 0.13f), Color(0.72f, 0.55f, 0.33f)), Color::White());
    int masts = size < 2 ? 1 : 2;
    for (int i = 0; i < masts; ++i) {
        float z = masts == 1 ? 0.0f : (i == 0 ? length * 0.18f : -length * 0.2f);
        GameObject* mast = GameObject::Create("Mast" + std::to_string(i), &root.transform());
        mast->transform().SetLocalPosition(Vector3(0, 1.8f, z));
        float mh = 7.0f + static_cast<float>(size);
        Draw(mast, BoxMesh({-0.15f, 0, -0.15f}, {0.15f, mh, 0.15f}, Color(0.35f, 0.22f, 0.1f)), Color::White());
        GameObject* sail = GameObject::Create("Sail" + std::to_string(i), &mast->transform());
        GameObject* opened = GameObject::Create("Opened", &sail->transform());
        GameObject* closed = GameObject::Create("Closed", &sail->transform());
        float sw = beam * 0.95f;
        Draw(opened, BoxMesh({-sw, mh * 0.3f, -0.05f}, {sw, mh * 0.95f, 0.05f}, Color(0.95f, 0.93f, 0.86f)),
             Color::White());
        Draw(closed, BoxMesh({-sw, mh * 0.9f, -0.2f}, {sw, mh * 0.98f, 0.2f}, Color(0.85f, 0.82f, 0.74f)), Color::White());
        sail->AddComponent<ShipSail>([&](ShipSail& s) {
            s.stateOpened = opened;
            s.stateClosed = closed;
        });
    }
}

SeaTestAssets& Assets() {
    SeaTestAssets& a = RunState<SeaTestAssets>();
    if (a.made) return a;
    a.made = true;
    for (int i = 0; i < kModels; ++i) {
        const Template& t = Templates::Register("sea-test/ship_model_" + std::to_string(i),
                                                [i](GameObject& root) { BuildShipModel(root, i); });
        a.infos[i].id = "sea_test_" + std::to_string(i);
        a.infos[i].mesh = &t;
    }
    // Four models over sixteen hull levels: each model serves four levels.
    for (int level = 0; level < 16; ++level) a.selector.ships.push_back(&a.infos[level / 4]);
    return a;
}

// An island: an irregular outline, solid, drawn as a sandy shore under a green top.
void MakeIsland(const char* name, Vector3 at, float radius, uint32_t seed) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(Layers::Islands);
    go->transform().SetPosition(at);
    std::vector<Vector2> pts;
    const int n = 10;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * 2.0f * Mathf::PI / static_cast<float>(n);
        float wobble = 0.8f + 0.2f * std::sin(static_cast<float>(seed) * 1.7f + static_cast<float>(i) * 2.3f);
        pts.emplace_back(std::cos(t) * radius * wobble, std::sin(t) * radius * wobble);
    }
    go->AddComponent<PolygonCollider>([&](PolygonCollider& p) {
        p.points = pts;
        p.height = 30.0f;
    });
    auto mesh = Mesh::Create(name);
    Color sand(0.86f, 0.78f, 0.55f), grass(0.3f, 0.55f, 0.25f);
    for (int i = 0; i < n; ++i) {
        Vector2 a = pts[i], b = pts[(i + 1) % n];
        Vector3 a0(a.x * 1.15f, -0.5f, a.y * 1.15f), b0(b.x * 1.15f, -0.5f, b.y * 1.15f);
        Vector3 a1(a.x, 2.0f, a.y), b1(b.x, 2.0f, b.y);
        Vector3 a2(a.x * 0.8f, 2.5f, a.y * 0.8f), b2(b.x * 0.8f, 2.5f, b.y * 0.8f);
        mesh->AddFlatQuad(a0, a1, b1, b0, sand);
        mesh->AddFlatQuad(a1, a2, b2, b1, sand);
        mesh->AddFlatTriangle(Vector3(0, radius * 0.25f, 0), b2, a2, grass);
    }
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = Material::Create(Color::White());
        r.isStatic = true;
    });
}

std::shared_ptr<Mesh> SeaMesh(float half, int cells) {
    auto m = Mesh::Create("sea");
    Color c(0.12f, 0.42f, 0.62f);
    float step = 2.0f * half / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            m->AddVertex(Vector3(-half + step * static_cast<float>(x), 0.0f, -half + step * static_cast<float>(z)), Vec::Up,
                         c, Vector2(static_cast<float>(x), static_cast<float>(z)) * 0.25f);
    uint32_t row = static_cast<uint32_t>(cells + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            uint32_t a = z * row + x;
            m->AddTriangle(a, a + row, a + row + 1);
            m->AddTriangle(a, a + row + 1, a + 1);
        }
    return m;
}

// The stick's area is centred on its pivot: touches are measured from there.
ControlStick* MakeStickUi() {
    Canvas* canvas = UiFactory::MakeCanvas("HUD");
    Image* area = UiFactory::Panel(&canvas->transform(), "Stick", UiAnchors{{0, 0}, {0, 0}, {0.5f, 0.5f}, {170, 170}}, {240, 240},
                                   Color(1, 1, 1, 0.0f));
    Image* wheel = UiFactory::Panel(&area->transform(), "Wheel", UiAnchors::Center(), {150, 150},
                                    Color(1, 1, 1, 0.55f), ProceduralSprites::Ring(128, 10));
    Image* idle = UiFactory::Panel(&wheel->transform(), "Idle", UiAnchors::Center(), {120, 120}, Color(0, 0, 0, 0.18f),
                                   ProceduralSprites::Circle(128));
    Image* knob = UiFactory::Panel(&wheel->transform(), "Knob", UiAnchors::Center(), {60, 60},
                                   Color(0.95f, 0.85f, 0.4f, 0.9f), ProceduralSprites::Circle(128));
    wheel->raycastTarget = idle->raycastTarget = knob->raycastTarget = false;
    ControlStick* stick = area->gameObject().AddComponent<ControlStick>([&](ControlStick& s) {
        s.control_width = 46.0f;
        s.rect_transform = area->GetComponent<RectTransform>();
        s.wheel_obj = wheel->GetComponent<RectTransform>();
        s.knob = knob->GetComponent<RectTransform>();
        s.localKnobPosMultiplier = Vector2(1.0f, 1.0f);
        s.idle_mode = ControlStick::IdleMode::CENTER;
    });
    area->gameObject().AddComponent<ControlStickStateSwitcher>([&](ControlStickStateSwitcher& sw) {
        sw.stateNormal = {&idle->gameObject()};
    });
    return stick;
}

}  // namespace

void BuildSeaTestScene(Scene& /*scene*/) {
    SeaTestAssets& assets = Assets();
    GameObject* level = GameObject::Create("Level");
    GameObject* level2D = GameObject::Create("Level2D");

    GameObject* light = GameObject::Create("Sun");
    light->transform().SetRotation(Quat::Euler(50.0f, -30.0f, 0.0f));
    light->AddComponent<Light>();

    GameObject* sea = GameObject::Create("Sea");
    sea->SetLayer(Layers::Water);
    sea->transform().SetPosition(Vector3(0, -0.3f, 0));
    sea->AddComponent<MeshRenderer>([](MeshRenderer& r) {
        r.mesh = SeaMesh(900.0f, 60);
        r.material = Material::Create(Color::White(), "sea");
        r.material->SetFloat("_WaveHeight", 0.3f);
        r.material->SetFloat("_WaveLength", 18.0f);
        r.material->SetFloat("_WaveSpeed", 1.0f);
    });

    GameObject* border = GameObject::Create("WorldBorder");
    border->AddComponent<MeshRenderer>([](MeshRenderer& r) {
        r.material = Material::Create(Color(1.0f, 0.35f, 0.2f, 0.8f), "border");
        r.material->unlit = true;
    });
    border->AddComponent<WorldBorder>([](WorldBorder& b) {
        b.center = Vector2(0.0f, 0.0f);
        b.size = Vector2(300.0f, 240.0f);
        b.width = 4.0f;
    });

    MakeIsland("IslandAhead", Vector3(45, 0, 72), 18.0f, 1);   // where a ship set off for 45° arrives
    MakeIsland("IslandWest", Vector3(-110, 0, 60), 26.0f, 2);
    MakeIsland("IslandSouth", Vector3(40, 0, -120), 22.0f, 3);
    MakeIsland("IslandFar", Vector3(-150, 0, -110), 30.0f, 4);

    ControlStick* stick = MakeStickUi();

    GameObject* ship = GameObject::Create("PlayerShip");
    ship->SetLayer(Layers::Ships);
    ship->AddComponent<Rigidbody>([](Rigidbody& r) {
        r.mass = 1.0f;
        r.drag = 0.25f;
        r.angularDrag = 2.0f;
        r.freezeRotation = true;
    });
    ship->AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
        c.direction = 2;
        c.radius = 2.5f;
        c.height = 12.0f;
        c.center = Vector3(0, 1.0f, 0);
    });
    GameObject* holder = GameObject::Create("Model", &ship->transform());
    ship->AddComponent<ShipParams>([](ShipParams& p) { p.use_players_params = true; });
    auto* shipC = ship->AddComponent<Ship>([&](Ship& s) {
        s.shipSelector = &assets.selector;
        s.shipHolder = holder;
    });
    ship->AddComponent<ShipMovement>();
    ship->AddComponent<ControlledByPlayerShip>([&](ControlledByPlayerShip& c) { c.control = stick; });
    // A new hull level shows the matching model at once.
    Ref<Ship> shipRef(shipC);
    ship->AddComponent<EffectParamUpgraded>()->onUpgraded.Subscribe([shipRef] {
        if (Ship* s = shipRef.get()) s->InitShip();
    });

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetRotation(Quat::Euler(24.0f, 0.0f, 0.0f));
    cam->AddComponent<Camera>([](Camera& c) {
        c.fieldOfView = 55.0f;
        c.farClipPlane = 2500.0f;
        c.backgroundColor = Color(0.62f, 0.8f, 0.93f);
    });
    cam->AddComponent<CameraFollow3D>([&](CameraFollow3D& f) {
        f.target = ship;
        f.offset = Vector3(0.0f, 24.0f, -48.0f);
        f.rotation_speed = 30.0f;
    });

    GameObject::Create("SceneInfo")->AddComponent<SceneInfo>([&](SceneInfo& s) {
        s.playersTransform = ship;
        s._levelHolder = level;
        s._level2DHolder = level2D;
    });
}

}  // namespace gw
