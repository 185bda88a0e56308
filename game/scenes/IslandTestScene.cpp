#include "game/scenes/IslandTestScene.h"

#include "engine/scene/Scene.h"
#include "game/ai/Factions.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/scenes/SeaScene.h"
#include "game/scenes/WorldContent.h"
#include "game/templates/IslandHud.h"
#include "game/templates/IslandTemplates.h"

namespace gw {
namespace {

// The one island: three towers round the shore and three defender ships.
IslandContent TestIsland() {
    IslandContent c;
    c.id = kIslandTestIslandId;
    c.title = "island_i2";
    c.pos = {0.0f, 0.0f};
    c.radius = 60.0f;   // a large island: its hills stand higher than the camera sails
    c.faction = Factions::Find("pirates");
    c.shipsCount = 3;
    c.shipsSkill = 2;
    c.towersSkill = 1;
    c.zoneRadius = 130.0f;
    c.towerPoints = {{30.0f, 16.0f}, {-30.0f, 16.0f}, {0.0f, -34.0f}};
    c.parking = {0.0f, -95.0f};
    c.seed = 4242;
    return c;
}

}  // namespace

void BuildIslandTestScene(Scene& /*scene*/) {
    // The player's ship south of the island, bow toward it.
    SeaSceneSetup setup;
    setup.shipPos = Vector3(0.0f, 0.0f, -300.0f);
    setup.seaSize = 1600.0f;
    setup.seaCells = 60;
    SeaSceneParts sea = SeaScene::Build(setup);
    IslandHud::Build(sea.hudCanvas, &sea.hud.popups->transform());

    // The boss that guards a faction's last island is an end-game fight (skill 55); this
    // island is for trying the capture itself, so its spawner has no boss to call.
    IslandCapturable* island = IslandTemplates::MakeIsland(TestIsland(), nullptr);
    if (ActionGameSpawnDefenders* s = island->GetDefendersSpawner()) s->shipTemplateBoss = {};
}

}  // namespace gw
