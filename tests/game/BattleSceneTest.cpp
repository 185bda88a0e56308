/*
 * Loads the registered battle scene and lets it run without any input, then checks the outcome:
 * both enemies sunk and counted, the player afloat and the wrecks removed. The enemies are looked
 * up afresh for each count, so no pointer to a removed ship is kept.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/ai/Factions.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/scenes/Scenes.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// The battle scene plays itself: auto-fire sinks both pirates that lie still.
TEST(BattleScene, BothHostileShipsSinkWithinAMinute) {
    TestWorld world;
    RegisterScenes();
    ASSERT_TRUE(world.LoadScene("battle-test"));
    world.Advance(2);
    GameObject* player = SceneInfo::player();
    ASSERT_NE(player, nullptr);
    DamageReciever* me = player->GetComponent<DamageReciever>();
    auto alive = [&] {
        int n = 0;
        for (DamageReciever* r : DamageReciever::FindEnemies(Factions::Player())) n += r->IsAlive() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(alive(), 2);
    int frames = 0;
    // The cap is 3600 frames, a minute at 60 frames a second, so a battle that stalls fails below
    // instead of hanging.
    while (alive() > 0 && frames < 60 * 60) {
        world.Advance();
        ++frames;
    }
    // Names and remaining hit points of the enemies still listed, for the failure message only.
    std::string left;
    for (DamageReciever* r : DamageReciever::FindEnemies(Factions::Player()))
        left += r->gameObject().name + " " + std::to_string(r->hp) + "; ";
    EXPECT_EQ(alive(), 0) << "after " << frames / 60.0 << " s: " << left;
    EXPECT_EQ(Stats().shipsSunk, 2);
    EXPECT_TRUE(me->IsAlive());
    world.AdvanceSeconds(4.0);   // they go under and are removed
    EXPECT_EQ(GameObject::Find("Enemy1"), nullptr);
    EXPECT_EQ(GameObject::Find("Enemy2"), nullptr);
}

}  // namespace
}  // namespace gw
