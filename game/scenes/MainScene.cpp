#include "game/scenes/MainScene.h"

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/ai/Factions.h"
#include "game/ai/PirateZoneSpawner.h"
#include "game/art/SeaArt.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/FireButton.h"
#include "game/combat/RespawnPlayer.h"
#include "game/combat/ShipFireManualButtons.h"
#include "game/combat/ShipFireZoneRenderer.h"
#include "game/core/PlayerZoneTrigger.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/Catalogues.h"
#include "game/debug/GameProbe.h"
#include "game/economy/CargoKinds.h"
#include "game/art/Sounds.h"
#include "game/environment/SeaFollow.h"
#include "game/environment/SoundsManager.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/islands/ReCaptureDefenderSpawner.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/maps/WorldBorder.h"
#include "game/scenes/WorldContent.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/ControlledByPlayerShip.h"
#include "game/ship/Ship.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/IslandTemplates.h"
#include "game/templates/IslandHud.h"
#include "game/templates/LootTemplates.h"
#include "game/templates/RaidTemplates.h"
#include "game/templates/SeaShips.h"
#include "game/templates/WeatherTemplates.h"
#include "game/ui/Hud.h"

namespace gw {
namespace {

// The raid's spawner: waits at the target island until the player comes to defend it.
void RaidSpawner(GameObject& root) {
    auto* s = root.AddComponent<ReCaptureDefenderSpawner>(
        [](ReCaptureDefenderSpawner& r) {
            r.shipTemplate = Templates::Find(SeaShips::kRaider);
            r.traceMarkerTemplate = Templates::Find(RaidTemplates::kArrow);
            r.markerTemplate = Templates::Find(RaidTemplates::kRaiderMarker);
        });
    root.SetLayer(Layers::Triggers);
    root.AddComponent<CircleCollider>([](CircleCollider& c) {
        c.isTrigger = true;
        c.radius = 220.0f;
        c.height = 40.0f;
    });
    Ref<ReCaptureDefenderSpawner> ref(s);
    root.AddComponent<PlayerZoneTrigger>()->onEnter.Subscribe([ref] {
        if (ref) ref->OnZoneEnter();
    });
}

}  // namespace

void BuildMainScene(Scene& /*scene*/) {
    Factions::EnsureLoaded();
    CargoKinds::EnsureLoaded();
    const WorldContent& world = WorldContent::Get();
    SeaShips::Register();
    RaidTemplates::Arrow();
    RaidTemplates::RaiderMarker();
    const Template& raidSpawner = Templates::Register("raid_spawner", RaidSpawner);

    SeaArt::ApplySkyAndFog(220.0f, 1100.0f);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();
    GameObject* sea = SeaArt::BuildSea(nullptr, 2600.0f, 90);
    sea->SetLayer(Layers::Water);
    sea->AddComponent<SeaFollow>([](SeaFollow& f) { f.step = 2600.0f / 90.0f; });

    GameObject* hubObj = GameObject::Create("SceneInfo");   // set up below, awakes with the scene
    GameObject* level = GameObject::Create("Level");
    HudParts hud = Hud::Build();

    // The player's ship at the start; a stored position puts it back where it was.
    GameObject* ship = SeaShips::MakePlayerShip(hud.stick);
    ship->transform().SetPosition(Vector3(world.startPos.x, 0, world.startPos.y));
    ship->transform().SetEulerAngles(Vector3(0, world.startYaw, 0));
    const Template* ball = Templates::Find(SeaShips::kBall);
    ship->AddComponent<ShipFireManualButtons>([&](ShipFireManualButtons& m) {
        m.bulletTemplate = ball;
        m.useAutoAiming = true;
        for (size_t i = 0; i < 4; ++i) m.buttons[i] = hud.fireButtons[i];
    });
    ship->SetActive(true);
    auto* playerHP = ship->GetComponent<DamageReciever>();
    auto* playerShip = ship->GetComponent<Ship>();

    // The mist layer that follows the ship and the mist zones that colour it.
    WeatherTemplates::Build(ship);

    GameObject* menuObj = GameObject::Create("IslandMenu");
    auto* menu = menuObj->AddComponent<ParkIslandMenu>();
    auto* respawn = menuObj->AddComponent<RespawnPlayer>([&](RespawnPlayer& r) {
        r.ship = playerShip;
        r.parkIslandMenu = menu;
    });

    hubObj->AddComponent<SceneInfo>([&](SceneInfo& h) {
        h.playersTransform = ship;
        h.playersFaction = Factions::Player();
        h._levelHolder = level;
        h._level2DHolder = hud.popups;
        h._parkIslandMenu = menu;
        h.popupText = LootTemplates::PopupText();
        h.popupTextWIcon = LootTemplates::PopupTextWithIcon();
        h.fireZoneTemplate = Templates::Find(ShipFireZoneRenderer::kTemplateName);
        h.sailsPalette = Catalogues::FindColors(Catalogues::kSailsPalette);
        h.hullPalette = Catalogues::FindColors(Catalogues::kHullPalette);
    });

    // The sea's border.
    GameObject* border = GameObject::Create("WorldBorder");
    border->AddComponent<MeshRenderer>([](MeshRenderer& r) {
        r.material = Material::Create(Color(1.0f, 0.42f, 0.25f, 0.85f), "border");
        r.material->unlit = true;
    });
    border->AddComponent<WorldBorder>([&](WorldBorder& b) {
        b.center = world.borderCenter;
        b.size = world.borderSize;
        b.width = world.borderWidth;
        b.uvSize = world.borderUvSize;
        b.segmentsCount = world.borderSegments;
    });

    GameObject* islands = GameObject::Create("Islands");
    for (const IslandContent& c : world.islands) IslandTemplates::MakeIsland(c, &islands->transform());

    // Roaming pirates and the raids on held islands.
    GameObject* spawner = GameObject::Create("PirateSpawner");
    spawner->AddComponent<PirateZoneSpawner>([&](PirateZoneSpawner& p) {
        p.player = ship;
        p.islandsLayerMask = Layers::Mask(Layers::Islands);
        p.enemyShipTemplates = {Templates::Find(SeaShips::kPirate)};
        p.pirateFaction = Factions::Find("pirates");
        p.startRadius = 450.0f;
        p.zoneRadius = 1600.0f;
    });
    GameObject* raids = GameObject::Create("Raids");
    auto* raidTimers = raids->AddComponent<ReCaptureIsland>([&](ReCaptureIsland& r) { r.spawnerTemplate = &raidSpawner; });
    // The defence panel, the attack button over the island and the raid panel.
    IslandHud::Build(&hud.popups->transform().parent()->gameObject().transform(), &hud.popups->transform(), raidTimers);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(ship->transform().position() + Vector3(0, 18, -33));
    cam->transform().SetRotation(Quat::Euler(25.0f, world.startYaw, 0.0f));
    cam->AddComponent<Camera>([](Camera& c) {
        c.fieldOfView = 55.0f;
        c.farClipPlane = 2600.0f;
        c.backgroundColor = SeaArt::SkyColor();
    });
    cam->AddComponent<CameraFollow3D>([&](CameraFollow3D& f) {
        f.target = ship;
        f.offset = Vector3(0.0f, 18.0f, -33.0f);
        f.rotation_speed = 40.0f;
    });

    // Death and the ways back; pause.
    GameObject* hudRoot = &hud.popups->transform().parent()->gameObject();
    auto* view = hudRoot->GetComponent<HudView>();
    Ref<HudView> viewRef(view);
    Ref<ControlledByPlayerShip> helm(ship->GetComponent<ControlledByPlayerShip>());
    playerHP->onDeath.Subscribe([viewRef, helm] {
        ++Stats().deaths;
        if (helm) helm->SetEnabled(false);
        if (viewRef) viewRef->ShowDeath(true);
    });
    respawn->onSpawned.Subscribe([viewRef, helm] {
        if (helm) helm->SetEnabled(true);
        if (viewRef) viewRef->ShowDeath(false);
    });
    Ref<RespawnPlayer> respawnRef(respawn);
    hud.reviveButton->onClick.Subscribe([respawnRef] {
        if (respawnRef) respawnRef->DoRessurectPlayer();
    });
    hud.respawnButton->onClick.Subscribe([respawnRef] {
        if (respawnRef) respawnRef->DoRespawnPlayer();
    });
    hud.pauseButton->onClick.Subscribe([viewRef] {
        if (viewRef) viewRef->TogglePause();
    });

    // Sounds: one manager for the short sounds, and the calm sailing music.
    GameObject* audio = GameObject::Create("Audio");
    auto* sfx = audio->AddComponent<AudioSource>(
        [](AudioSource& a) { a.outputAudioMixerGroup = AudioMixer::Default().FindGroup("Sounds"); });
    audio->AddComponent<SoundsManager>([&](SoundsManager& m) {
        m.interface_sounds = sfx;
        m.interface_click = Sounds::Click();
        m.interface_window_show = Sounds::WindowShow();
        m.clips = {{"cannon_fire", Sounds::Cannon()}, {"splash", Sounds::Splash()}, {"explosion", Sounds::Explosion()}};
    });
    GameObject* music = GameObject::Create("Music");
    music->AddComponent<AudioSource>([](AudioSource& a) {
        a.outputAudioMixerGroup = AudioMixer::Default().FindGroup("Music");
        a.clip = Sounds::MusicCalm();
        a.loop = true;
        a.volume = 0.5f;
        a.playOnAwake = true;
    });
    GameObject::Create("GameProbe")->AddComponent<GameProbe>([&](GameProbe& p) { p.player = playerHP; });
}

}  // namespace gw
