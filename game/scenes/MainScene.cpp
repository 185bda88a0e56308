#include "game/scenes/MainScene.h"

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/ai/Factions.h"
#include "game/ai/PirateZoneSpawner.h"
#include "game/core/IntroSequence.h"
#include "game/core/StartSceneTrigger.h"
#include "game/rewards/DailyRewardTrigger.h"
#include "game/core/PlayerZoneTrigger.h"
#include "game/islands/ReCaptureDefenderSpawner.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/scenes/SeaScene.h"
#include "game/scenes/SeaZones.h"
#include "game/scenes/WorldContent.h"
#include "game/templates/DebugPanelTemplate.h"
#include "game/templates/EnvironmentTemplates.h"
#include "game/templates/IntroTemplate.h"
#include "game/templates/IslandHud.h"
#include "game/templates/IslandTemplates.h"
#include "game/templates/MapTemplates.h"
#include "game/templates/RaidTemplates.h"
#include "game/templates/RewardTemplates.h"
#include "game/templates/SeaShips.h"
#include "game/templates/TeleportTemplates.h"
#include "game/templates/Tunables.h"
#include "game/templates/WeatherTemplates.h"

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
    const SpawnersTuning& t = Tunables::Spawners();
    root.AddComponent<CircleCollider>([&](CircleCollider& c) {
        c.isTrigger = true;
        c.radius = t.raidZoneRadius;
        c.height = t.raidZoneHeight;
    });
    Ref<ReCaptureDefenderSpawner> ref(s);
    root.AddComponent<PlayerZoneTrigger>()->onEnter.Subscribe([ref] {
        if (ref) ref->OnZoneEnter();
    });
}

}  // namespace

void BuildMainScene(Scene& /*scene*/) {
    const WorldContent& world = WorldContent::Get();
    SeaSceneSetup setup;
    setup.shipPos = Vector3(world.startPos.x, 0, world.startPos.y);
    setup.shipYaw = world.startYaw;
    setup.storedState = true;
    SeaSceneParts sea = SeaScene::Build(setup);
    // Mist and mist zones, showers and the clouds.
    WeatherMistMaterial* mist = WeatherTemplates::Build(sea.ship, sea.camera);
    RaidTemplates::Arrow();
    RaidTemplates::RaiderMarker();
    const Template& raidSpawner = Templates::Register("raid_spawner", RaidSpawner);

    SeaScene::MakeBorder(world.borderCenter, world.borderSize, world.borderWidth, world.borderUvSize,
                         world.borderSegments);
    GameObject* islands = GameObject::Create("Islands");
    for (const IslandContent& c : world.islands) IslandTemplates::MakeIsland(c, &islands->transform());
    // Fishing grounds, monster and rock zones, the megalodon and the sharks.
    SeaZones::Build(sea, mist, &islands->transform());
    // Foam along the shores, lighthouses, buoys, gulls, and the look under the surface.
    EnvironmentTemplates::Build(world.islands, sea.ship, sea.camera);

    // Roaming pirates and the raids on held islands.
    const SpawnersTuning& st = Tunables::Spawners();
    GameObject* spawner = GameObject::Create("PirateSpawner");
    spawner->AddComponent<PirateZoneSpawner>([&](PirateZoneSpawner& p) {
        p.player = sea.ship;
        p.islandsLayerMask = Layers::Mask(Layers::Islands);
        p.enemyShipTemplates = {Templates::Find(SeaShips::kPirate)};
        p.pirateFaction = Factions::Find("pirates");
        p.probPirate = st.probPirate;
        p.startRadius = st.startRadius;
        p.zoneRadius = st.zoneRadius;
        p.spawnRadiusMin = st.spawnRadiusMin;
        p.spawnRadiusMax = st.spawnRadiusMax;
        p.spawnAngleDelta = st.spawnAngleDelta;
        p.timeMin = st.timeMin;
        p.timeMax = st.timeMax;
        p.distMin = st.distMin;
        p.distMax = st.distMax;
        p.despawnDistance = st.despawnDistance;
    });
    GameObject* raids = GameObject::Create("Raids");
    auto* raidTimers = raids->AddComponent<ReCaptureIsland>([&](ReCaptureIsland& r) { r.spawnerTemplate = &raidSpawner; });
    // The defence panel, the attack button over the island and the raid panel.
    IslandHudParts islandHud = IslandHud::Build(sea.hudCanvas, &sea.hud.popups->transform(), raidTimers);
    // The fog of war, the minimap, the world map and the route arrow.
    MapSetup maps;
    maps.hud = sea.hudCanvas;
    maps.ship = sea.ship;
    maps.islands = islands;
    maps.mainCamera = sea.camera;
    maps.raids = raidTimers;
    maps.raidPanel = islandHud.raidPanel;
    MapParts mapParts = MapTemplates::Build(maps);
    // Teleports near the islands, their floating button and the teleport map.
    TeleportSetup teleports;
    teleports.hud = sea.hudCanvas;
    teleports.ship = sea.ship;
    teleports.islands = islands;
    teleports.minimap = mapParts.minimap;
    TeleportTemplates::Build(teleports);
    IntroParts intro = IntroTemplate::Build(sea.ship);   // played on the first start only
    // The daily reward and the prize wheel; the daily offer waits while the introduction plays.
    RewardParts rewards = RewardTemplates::Build(sea.hudCanvas);
    RewardTemplates::BuildCaptureRewards();   // every island taken pays through its window
    Ref<DailyRewardTrigger> daily(rewards.dailyTrigger);
    if (intro.trigger)
        intro.trigger->onShowScene.Subscribe([daily] {
            if (daily) daily->SetEnabled(false);
        });
    if (intro.intro)
        intro.intro->onFinished.Subscribe([daily] {
            if (daily) daily->SetEnabled(true);
        });
    DebugPanelTemplate::Build();      // F10, in debug builds and with --debug only
}

}  // namespace gw
