// The island-test scene played headless: the player sails into the capture zone, the
// defence comes out and fights, and once every defender is sunk the island is stored as
// the player's.
#include <gtest/gtest.h>

#include "game/GameSetup.h"
#include "game/ai/ControlledByAI.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/IslandCapturable.h"
#include "game/scenes/IslandTestScene.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

TEST(IslandTestScene, SailInFightTheDefenceAndCaptureTheIsland) {
    TestWorld world{5};
    std::string error;
    RegisterGame();
    ASSERT_TRUE(LoadGameContent(error)) << error;
    // Strong hull, helm and guns; plain sails keep the ship slow enough to turn close in.
    for (const char* key : {"pp_hull", "pp_controls", "pp_cannons"}) world.store().SetInt(key, 75);
    ASSERT_TRUE(world.LoadScene("island-test"));
    world.Advance(5);
    GameObject* player = SceneInfo::player();
    ASSERT_NE(player, nullptr);
    IslandCapturable* island = IslandCapturable::GetIslandById(kIslandTestIslandId);
    ASSERT_NE(island, nullptr);
    ActionGameSpawnDefenders* spawner = island->GetDefendersSpawner();
    EXPECT_EQ(spawner->GetAliveDefendersCount(), 0);
    int zoneEnters = 0;
    SceneInfo::onCaptureZoneEnter().Subscribe([&](IslandCapturable*) { ++zoneEnters; });

    // Sail in with the player's own stick until the capture zone calls out the defence.
    ASSERT_TRUE(Hooks().sailTo);
    for (int f = 0; f < 60 * 60 && spawner->GetAliveDefendersCount() == 0; ++f) {
        world.Advance(1);
        Hooks().sailTo(Vector2(0.0f, -110.0f), f / 60.0);
    }
    ASSERT_EQ(spawner->GetAliveDefendersCount(), 6) << "three towers and three ships";
    EXPECT_EQ(zoneEnters, 1);

    // The defence attacks: the ships turn on the player and the player is hit.
    DamageReciever* hp = player->GetComponent<DamageReciever>();
    const float hpBefore = hp->hp;
    bool attacked = false;
    for (int f = 0; f < 60 * 20; ++f) {
        world.Advance(1);
        for (const auto& r : spawner->spawnedDamageRecievers())
            if (auto* ai = r ? r->GetComponent<ControlledByAI>() : nullptr)
                attacked = attacked || ai->currentState == ControlledByAI::STATE_AGRESSIVE;
    }
    EXPECT_TRUE(attacked);
    EXPECT_LT(hp->hp, hpBefore);

    // Towers and ships together outgun one ship, so the test keeps the player's ship afloat
    // (as the repairs that sunk ships throw out would) while its own guns do the sinking:
    // first the ships with the fight autopilot, then the towers by sailing round the island
    // with a broadside to the shore.
    auto shipsAlive = [&] {
        int32_t ships = 0, towers = 0;
        spawner->GetDefendersInfo(ships, towers);
        return ships;
    };
    auto keepAfloat = [&] {
        if (hp->hp < 50.0f) hp->SetHPPercents(100);
    };
    ASSERT_TRUE(Hooks().fight);
    for (int f = 0; f < 60 * 300 && shipsAlive() > 0; ++f) {
        keepAfloat();
        world.Advance(1);
        Hooks().fight(0.0);
    }
    EXPECT_EQ(shipsAlive(), 0);
    const Vector3 centre = island->transform().position();
    for (int leg = 0; leg < 12 * 8 && !island->IsCaptured(); ++leg) {
        const float a = static_cast<float>(leg) * 30.0f;   // waypoints round the island every 30 degrees
        const Vector3 w = centre + Vec::FromYaw(-a) * 68.0f;
        for (int g = 0; g < 60 * 20 && !island->IsCaptured(); ++g) {
            keepAfloat();
            world.Advance(1);
            if (Hooks().sailTo(Vector2(w.x, w.z), g / 60.0)) break;
        }
    }
    EXPECT_TRUE(island->IsCaptured());
    EXPECT_EQ(spawner->GetAliveDefendersCount(), 0);
    EXPECT_EQ(world.store().GetInt(std::string("island_") + kIslandTestIslandId, 0), 1);
    EXPECT_EQ(island->GetActualFaction(), IslandCapturable::PlayersFaction());
}

}  // namespace
}  // namespace gw
