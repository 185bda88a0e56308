/*
 * Builds a bounded stretch of sea and lays hazards around the player's ship at fixed places.
 * SeaScene::Build comes first because the ship and HUD canvas it returns are handed on to the
 * later builders. The content structs are filled by hand here, so no world data decides what
 * appears.
 */
#include "game/scenes/DangersTestScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ai/Factions.h"
#include "game/monsters/MonstersZone.h"
#include "game/scenes/SeaScene.h"
#include "game/scenes/SeaZones.h"
#include "game/scenes/SeaZonesContent.h"
#include "game/templates/DangerTunables.h"
#include "game/templates/FishingTemplates.h"
#include "game/templates/WeatherTemplates.h"

namespace gw {

void BuildDangersTestScene(Scene& /*scene*/) {
    SeaSceneSetup setup;
    // The sea's follow step is size over cells, here 1600 / 80 = 20 units, so changing one figure
    // alone changes that step.
    setup.seaSize = 1600.0f;
    setup.seaCells = 80;
    SeaSceneParts sea = SeaScene::Build(setup);
    SeaScene::MakeBorder(Vector2(0.0f, 150.0f), Vector2(500.0f, 500.0f), 4.0f);
    // Built ahead of the dangers because the monster zone is given this material.
    WeatherMistMaterial* mist = WeatherTemplates::Build(sea.ship);
    const DangerTunables& t = DangerTunables::Get();

    FishingGroundContent ground;
    ground.id = "test_ground";
    ground.radius = 40.0f;
    FishingTemplates::MakeGround(ground, nullptr, &GameObject::Create("FishingGrounds")->transform());
    FishingTemplates::AttachToPlayer(sea.ship, sea.hudCanvas);

    RockZoneContent rocks;
    rocks.id = "test_rocks";
    rocks.index = t.rockZones.minGuardianIndex + 1;   // far enough out for a guardian
    rocks.pos = Vector2(55.0f, 95.0f);
    SeaZones::MakeRockZones({rocks}, sea.ship);

    MonsterZoneContent monsters;
    monsters.id = "test_monsters";
    monsters.points = {Vector2(0.0f, 250.0f), Vector2(-60.0f, 280.0f)};
    MonstersZone* zone = SeaZones::MakeMonsterZone(monsters, sea.ship, mist, &GameObject::Create("MonsterZones")->transform());
    zone->respawnMonsterTimeoutMin = zone->respawnMonsterTimeoutMax = 0;   // no quiet time: awake from the start

    SeaZones::MakeMegalodon(sea.ship, 2, 3, 0.0f);
    SeaZones::MakeSharks(2, 60.0f);
}

}  // namespace gw
