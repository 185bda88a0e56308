#include "game/scenes/BattleTestScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/ai/ControlledByAIShip.h"
#include "game/ai/Factions.h"
#include "game/combat/ShipFire.h"
#include "game/scenes/SeaScene.h"
#include "game/ship/ShipParams.h"
#include "game/templates/SeaShips.h"

namespace gw {
namespace {

// A pirate of the sea that lies still and holds its fire: a target for the guns.
void MakeTarget(const char* name, Vector3 pos, float yaw) {
    const Template* pirate = Templates::Find(SeaShips::kPirate);
    if (!pirate) return;
    GameObject* go = Instantiate(*pirate, pos, Quat::Euler(0.0f, yaw, 0.0f), nullptr);
    go->name = name;
    if (auto* p = go->GetComponent<ShipParams>()) p->InitParams(5, 0, 0, 0, 0);
    if (auto* ai = go->GetComponent<ControlledByAIShip>()) ai->SetEnabled(false);
    if (auto* f = go->GetComponent<ShipFire>()) f->SetEnabled(false);
}

}  // namespace

// The player's ship between two pirates lying still, one on each beam.
void BuildBattleTestScene(Scene& /*scene*/) {
    SeaSceneSetup setup;
    setup.seaSize = 1400.0f;
    setup.fogStart = 160.0f;
    setup.fogEnd = 700.0f;
    SeaScene::Build(setup);
    MakeTarget("Enemy1", {13, 0, 2}, 10.0f);
    MakeTarget("Enemy2", {-14, 0, -3}, -20.0f);
}

}  // namespace gw
