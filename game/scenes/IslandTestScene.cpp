#include "game/scenes/IslandTestScene.h"

#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/ai/Factions.h"
#include "game/art/SeaArt.h"
#include "game/combat/FireButton.h"
#include "game/combat/ShipFireManualButtons.h"
#include "game/combat/ShipFireZoneRenderer.h"
#include "game/core/SceneInfo.h"
#include "game/combat/DamageReciever.h"
#include "game/debug/GameProbe.h"
#include "game/economy/CargoKinds.h"
#include "game/environment/SeaFollow.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/scenes/WorldContent.h"
#include "game/ship/CameraFollow3D.h"
#include "game/templates/IslandHud.h"
#include "game/templates/IslandTemplates.h"
#include "game/templates/LootTemplates.h"
#include "game/templates/SeaShips.h"
#include "game/ui/Hud.h"

namespace gw {
namespace {

// The one island: three towers round the shore and three defender ships.
IslandContent TestIsland() {
    IslandContent c;
    c.id = kIslandTestIslandId;
    c.title = "island_i2";
    c.pos = {0.0f, 0.0f};
    c.radius = 42.0f;
    c.faction = Factions::Find("pirates");
    c.shipsCount = 3;
    c.shipsSkill = 2;
    c.towersSkill = 1;
    c.zoneRadius = 130.0f;
    c.towerPoints = {{30.0f, 16.0f}, {-30.0f, 16.0f}, {0.0f, -34.0f}};
    c.parking = {0.0f, -75.0f};
    c.seed = 4242;
    return c;
}

}  // namespace

void BuildIslandTestScene(Scene& /*scene*/) {
    Factions::EnsureLoaded();
    CargoKinds::EnsureLoaded();
    SeaShips::Register();

    SeaArt::ApplySkyAndFog(220.0f, 1100.0f);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();
    GameObject* sea = SeaArt::BuildSea(nullptr, 1600.0f, 60);
    sea->SetLayer(Layers::Water);
    sea->AddComponent<SeaFollow>([](SeaFollow& f) { f.step = 1600.0f / 60.0f; });

    GameObject* hubObj = GameObject::Create("SceneInfo");   // set up below, awakes with the scene
    GameObject* level = GameObject::Create("Level");
    HudParts hud = Hud::Build();
    IslandHud::Build(&hud.popups->transform().parent()->gameObject().transform(), &hud.popups->transform());

    // The player's ship south of the island, bow toward it.
    GameObject* ship = SeaShips::MakePlayerShip(hud.stick);
    ship->transform().SetPositionAndRotation(Vector3(0.0f, 0.0f, -300.0f), Quat::Identity());
    ship->AddComponent<ShipFireManualButtons>([&](ShipFireManualButtons& m) {
        m.bulletTemplate = Templates::Find(SeaShips::kBall);
        m.useAutoAiming = true;
        for (size_t i = 0; i < 4; ++i) m.buttons[i] = hud.fireButtons[i];
    });
    ship->SetActive(true);

    hubObj->AddComponent<SceneInfo>([&](SceneInfo& h) {
        h.playersTransform = ship;
        h.playersFaction = Factions::Player();
        h._levelHolder = level;
        h._level2DHolder = hud.popups;
        h.popupText = LootTemplates::PopupText();
        h.popupTextWIcon = LootTemplates::PopupTextWithIcon();
        h.fireZoneTemplate = Templates::Find(ShipFireZoneRenderer::kTemplateName);
    });

    // The boss that guards a faction's last island is an end-game fight (skill 55); this
    // island is for trying the capture itself, so its spawner has no boss to call.
    IslandCapturable* island = IslandTemplates::MakeIsland(TestIsland(), nullptr);
    if (ActionGameSpawnDefenders* s = island->GetDefendersSpawner()) s->shipTemplateBoss = {};
    // Scripted play reads the state and fights through the probe.
    GameObject::Create("GameProbe")->AddComponent<GameProbe>(
        [&](GameProbe& p) { p.player = ship->GetComponent<DamageReciever>(); });

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(ship->transform().position() + Vector3(0, 22, -40));
    cam->transform().SetRotation(Quat::Euler(25.0f, 0.0f, 0.0f));
    cam->AddComponent<Camera>([](Camera& c) {
        c.fieldOfView = 55.0f;
        c.farClipPlane = 2000.0f;
        c.backgroundColor = SeaArt::SkyColor();
    });
    cam->AddComponent<CameraFollow3D>([&](CameraFollow3D& f) {
        f.target = ship;
        f.offset = Vector3(0.0f, 22.0f, -40.0f);
        f.rotation_speed = 40.0f;
    });
}

}  // namespace gw
