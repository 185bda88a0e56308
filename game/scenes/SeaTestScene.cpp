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
#include "game/art/IslandModel.h"
#include "game/art/SeaArt.h"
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
#include "game/templates/CombatTemplates.h"
#include "game/templates/ShipModels.h"

namespace gw {
namespace {

// An island: a wobbly outline, solid, drawn by the island art from the same outline.
void MakeIsland(const char* name, Vector3 at, float radius, uint32_t seed) {
    std::vector<Vector2> outline = IslandArt::RoundOutline(radius, 14, seed);
    IslandModelInfo info = IslandArt::BuildIsland(nullptr, outline, seed);
    GameObject* go = info.root.get();
    go->name = name;
    go->SetLayer(Layers::Islands);
    go->transform().SetPosition(at);
    go->AddComponent<PolygonCollider>([&](PolygonCollider& p) {
        p.points = outline;
        p.height = 30.0f;
    });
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
    CombatTemplates::Register();
    ShipModels::Register();
    const ShipInfoSelector& models = *ShipModels::Selector();
    SeaArt::ApplySkyAndFog();
    GameObject* level = GameObject::Create("Level");
    GameObject* level2D = GameObject::Create("Level2D");

    GameObject* light = GameObject::Create("Sun");
    light->transform().SetRotation(Quat::Euler(50.0f, -30.0f, 0.0f));
    light->AddComponent<Light>();

    GameObject* sea = SeaArt::BuildSea(nullptr, 1400.0f, 80);
    sea->SetLayer(Layers::Water);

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
        s.shipSelector = &models;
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
        c.backgroundColor = SeaArt::SkyColor();
    });
    cam->AddComponent<CameraFollow3D>([&](CameraFollow3D& f) {
        f.target = ship;
        f.offset = Vector3(0.0f, 15.0f, -30.0f);
        f.rotation_speed = 30.0f;
    });

    GameObject::Create("SceneInfo")->AddComponent<SceneInfo>([&](SceneInfo& s) {
        s.playersTransform = ship;
        s._levelHolder = level;
        s._level2DHolder = level2D;
    });
}

}  // namespace gw
