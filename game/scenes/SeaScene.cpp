#include "game/scenes/SeaScene.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/ai/Factions.h"
#include "game/art/SeaArt.h"
#include "game/art/Sounds.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/RespawnPlayer.h"
#include "game/combat/ShipFireZoneRenderer.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/Catalogues.h"
#include "game/customisation/OwnedChoices.h"
#include "game/debug/GameProbe.h"
#include "game/economy/CargoKinds.h"
#include "game/environment/SeaFollow.h"
#include "game/environment/SoundsManager.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/maps/WorldBorder.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/ControlledByPlayerShip.h"
#include "game/ship/Ship.h"
#include "game/templates/EscortTemplates.h"
#include "game/templates/IconTemplates.h"
#include "game/templates/LootTemplates.h"
#include "game/templates/MusicTemplates.h"
#include "game/templates/SeaCamera.h"
#include "game/templates/SeaShips.h"
#include "game/templates/SettingsTemplate.h"
#include "game/templates/AdsTemplates.h"
#include "game/templates/TransitionTemplates.h"
#include "game/ui/Hud.h"

namespace gw::SeaScene {
namespace {

// One manager for the short sounds, and the music of sailing and of battle.
void AddSounds() {
    SettingsTemplate::EnsureAudioSwitches();   // the stored sound and music switches rule the mixer
    GameObject* audio = GameObject::Create("Audio");
    auto* sfx = audio->AddComponent<AudioSource>(
        [](AudioSource& a) { a.outputAudioMixerGroup = AudioMixer::Default().FindGroup("Sounds"); });
    audio->AddComponent<SoundsManager>([&](SoundsManager& m) {
        m.interface_sounds = sfx;
        m.interface_click = Sounds::Click();
        m.interface_window_show = Sounds::WindowShow();
        m.clips = {{"cannon_fire", Sounds::Cannon()},        {"fire_ball_fire", Sounds::FireBallShot()},
                   {"chain_shot_fire", Sounds::ChainShot()}, {"splash", Sounds::Splash()},
                   {"explosion", Sounds::Explosion()}};
    });
    MusicTemplates::Build();
}

// Death shows its overlay and takes the helm; the overlay's buttons bring the ship back.
void WireDeathAndPause(const SeaSceneParts& p, bool deathWindow) {
    auto* view = p.hudCanvas->gameObject().GetComponent<HudView>();
    Ref<HudView> viewRef(view);
    Ref<ControlledByPlayerShip> helm(p.ship->GetComponent<ControlledByPlayerShip>());
    p.ship->GetComponent<DamageReciever>()->onDeath.Subscribe([viewRef, helm, deathWindow] {
        ++Stats().deaths;
        if (helm) helm->SetEnabled(false);
        if (viewRef && deathWindow) viewRef->ShowDeath(true);
    });
    p.respawn->onSpawned.Subscribe([viewRef, helm] {
        if (helm) helm->SetEnabled(true);
        if (viewRef) viewRef->ShowDeath(false);
    });
    Ref<RespawnPlayer> respawnRef(p.respawn);
    p.hud.reviveButton->onClick.Subscribe([respawnRef] {
        if (respawnRef) respawnRef->DoRessurectPlayer();
    });
    p.hud.respawnButton->onClick.Subscribe([respawnRef] {
        if (respawnRef) respawnRef->DoRespawnPlayer();
    });
    p.hud.pauseButton->onClick.Subscribe([viewRef] {
        if (viewRef) viewRef->TogglePause();
    });
}

}  // namespace

SeaSceneParts Build(const SeaSceneSetup& setup) {
    Factions::EnsureLoaded();
    OwnedChoices::RestoreAll();   // a look left on an unpaid preview by the last run goes back first
    CargoKinds::EnsureLoaded();
    SeaShips::Register();
    IconTemplates::Register();
    SeaSceneParts p;

    SeaArt::ApplySkyAndFog(setup.fogStart, setup.fogEnd);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();
    GameObject* sea = SeaArt::BuildSea(nullptr, setup.seaSize, setup.seaCells);
    sea->SetLayer(Layers::Water);
    sea->AddComponent<SeaFollow>([&](SeaFollow& f) { f.step = setup.seaSize / static_cast<float>(setup.seaCells); });

    GameObject* hubObj = GameObject::Create("SceneInfo");   // set up below, awakes with the scene
    p.level = GameObject::Create("Level");
    p.hud = Hud::Build();
    TransitionTemplates::Ensure();   // teleports and scene changes cover the screen
    p.hudCanvas = &p.hud.popups->transform().parent()->gameObject().transform();

    // The player's ship; in the game itself a stored position puts it back where it was.
    p.ship = SeaShips::MakePlayerShip(p.hud, setup.storedState);
    p.ship->transform().SetPositionAndRotation(setup.shipPos, Quat::Euler(0.0f, setup.shipYaw, 0.0f));
    p.ship->SetActive(true);

    // The ways back after a sinking; the island menu that knows the last island joins below.
    p.respawn = GameObject::Create("Respawn")->AddComponent<RespawnPlayer>(
        [&](RespawnPlayer& r) { r.ship = p.ship->GetComponent<Ship>(); });

    p.hub = hubObj->AddComponent<SceneInfo>([&](SceneInfo& h) {
        h.playersTransform = p.ship;
        h.playersFaction = Factions::Player();
        h._levelHolder = p.level;
        h._level2DHolder = p.hud.popups;
        h.popupText = LootTemplates::PopupText();
        h.popupTextWIcon = LootTemplates::PopupTextWithIcon();
        h.fireZoneTemplate = Templates::Find(ShipFireZoneRenderer::kTemplateName);
        h.sailsPalette = Catalogues::FindColors(Catalogues::kSailsPalette);
        h.hullPalette = Catalogues::FindColors(Catalogues::kHullPalette);
    });

    p.camera = SeaCamera::Make(p.ship);

    // Parking, the island menu, the markets and the shipyard.
    IslandMenuSetup menu;
    menu.seaCamera = p.camera->GetComponent<Camera>();
    menu.seaFollow = p.camera->GetComponent<CameraFollow3D>();
    menu.playerShip = p.ship->GetComponent<Ship>();
    menu.playerHP = p.ship->GetComponent<DamageReciever>();
    menu.hud = p.hudCanvas;
    menu.hideWhileParked = {&p.hudCanvas->gameObject()};   // the sea's HUD steps aside in port
    p.islandMenu = IslandMenuTemplates::Build(menu);
    p.menu = p.islandMenu.menu;
    p.hub->_parkIslandMenu = p.menu;
    p.respawn->parkIslandMenu = p.menu;
    // The stick and the keys steer relative to the view: up heads where the camera looks.
    p.ship->GetComponent<ControlledByPlayerShip>()->viewCamera = p.camera;
    p.escorts = EscortTemplates::Build(p.hudCanvas, p.menu);   // the escorts the player has bought
    WireDeathAndPause(p, setup.deathWindow);
    AddSounds();
    AdsTemplates::Build();                          // rewarded advertisements (offline card)
    AdsTemplates::AddMoreGames(p.hudCanvas);        // shows after a long while at sea
    GameObject::Create("GameProbe")->AddComponent<GameProbe>(
        [&](GameProbe& g) { g.player = p.ship->GetComponent<DamageReciever>(); });
    return p;
}

GameObject* MakeBorder(Vector2 center, Vector2 size, float width, float uvSize, int segments) {
    GameObject* border = GameObject::Create("WorldBorder");
    border->AddComponent<MeshRenderer>([](MeshRenderer& r) {
        r.material = Material::Create(Color(1.0f, 0.42f, 0.25f, 0.85f), "border");
        r.material->unlit = true;
    });
    border->AddComponent<WorldBorder>([&](WorldBorder& b) {
        b.center = center;
        b.size = size;
        b.width = width;
        b.uvSize = uvSize;
        b.segmentsCount = segments;
    });
    return border;
}

}  // namespace gw::SeaScene
