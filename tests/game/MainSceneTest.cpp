// The sea scene itself, headless, from the shipped content, played through the
// scripted-play hooks a player's inputs go through.
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/ai/ControlledByAI.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/economy/CargoKinds.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/islands/IslandCapturable.h"
#include "game/ship/ShipMovement.h"
#include "game/templates/SeaShips.h"
#include "game/ui/StoreNoticeView.h"
#include "support/TestWorld.h"

using namespace gw;

namespace {
// Each test gets a fresh world and store. SetUp loads the content but not the scene, so a test can
// still write store values, such as a stronger pp_cannons, before it calls Load; from then on it
// steps the world itself with Advance.
struct MainSceneFixture : ::testing::Test {
    TestWorld world{21};
    void SetUp() override {
        std::string error;
        RegisterGame();
        ASSERT_TRUE(LoadGameContent(error)) << error;
        world.store().SetInt("dailyTimer", 2147483647);   // the daily reward would open its window
    }
    void Load() {
        ASSERT_TRUE(world.LoadScene("main"));
        world.Advance(5);
        ASSERT_NE(SceneInfo::player(), nullptr);
    }
    nlohmann::json State() { return ScriptRunner::StateLine(); }
    // A pirate that lies still where it is put.
    DamageReciever* StillPirate(Vector3 at) {
        // The pirate is built complete and its AI and movement are switched off before the world
        // advances another frame, so it never steers away; its hull still takes damage.
        GameObject* go = Instantiate(*Templates::Find(SeaShips::kPirate), at, Quat::Identity());
        go->GetComponent<ControlledByAI>()->SetEnabled(false);
        go->GetComponent<ShipMovement>()->SetEnabled(false);
        return go->GetComponent<DamageReciever>();
    }
    // Sums every cargo kind, so a test can see that loot arrived without knowing which kind was
    // dropped.
    int CargoTotal() {
        int n = 0;
        for (CargoResource* r : CargoKinds::All()) n += r->count();
        return n;
    }
};
}  // namespace

TEST_F(MainSceneFixture, StartsAtHomeWithTheWholeWorld) {
    Load();
    nlohmann::json s = State();
    EXPECT_EQ(s["islands_total"], 24);
    EXPECT_EQ(s["islands_held"], 1);
    EXPECT_EQ(s["hp"], 100.0);
    EXPECT_FALSE(s["dead"].get<bool>());
    EXPECT_TRUE(s["windows"].empty());
    EXPECT_NE(GameObject::Find("HUD/FireRight"), nullptr);
    EXPECT_NE(GameObject::Find("HUD/Stick"), nullptr);
    EXPECT_NE(GameObject::Find("HUD")->GetComponent<StoreNoticeView>(), nullptr);
}

TEST_F(MainSceneFixture, ASunkPiratesLootReachesTheHold) {
    world.store().SetInt("pp_cannons", 75);
    Load();
    GameObject* player = SceneInfo::player();
    // Set 22 units off the player's right side, where a broadside can bear. The loop below only
    // advances the world, so the guns fire without any input from the test.
    DamageReciever* pirate = StillPirate(player->transform().position() + player->transform().right() * 22.0f);
    Ref<DamageReciever> ref(pirate);
    // The count is compared with its value from before the fight, not with zero. The wait ends at
    // the first sinking or after 1800 frames.
    int sunk = Stats().shipsSunk;
    for (int i = 0; i < 60 * 30 && Stats().shipsSunk == sunk; ++i) world.Advance(1);
    ASSERT_GT(Stats().shipsSunk, sunk) << "the broadside sank the pirate";
    world.Advance(2);
    ASSERT_FALSE(ShipsPickerResourcesList::pickersList().empty()) << "the pirate threw loot";
    // Read after the sinking, so gold credited for the kill itself can't pass for collected loot.
    int goldBefore = State()["gold"];
    int cargoBefore = CargoTotal();
    // The fight autopilot collects the floating loot.
    ASSERT_TRUE(Hooks().fight);
    // At most 2400 frames, with the hook given the time in seconds: frame 90 passes 1.5. A true
    // result ends the loop early.
    for (int i = 0; i < 60 * 40; ++i) {
        world.Advance(1);
        if (Hooks().fight(i / 60.0)) break;
    }
    if (Hooks().stopAutopilot) Hooks().stopAutopilot();
    // Loot may be gold or cargo, so a rise in either one is enough.
    EXPECT_TRUE(State()["gold"].get<int>() > goldBefore || CargoTotal() > cargoBefore);
}

TEST_F(MainSceneFixture, SunkPlayerRespawnsAtHomeWithOneHitPoint) {
    Load();
    GameObject* player = SceneInfo::player();
    // Moved far from home first, otherwise the parking check at the end would prove nothing.
    player->transform().SetPosition(Vector3(300, 0, -300));
    world.Advance(2);
    // A million points is far beyond the 100 the ship starts with, so one hit sinks it.
    player->GetComponent<DamageReciever>()->RecieveDamage(1e6f, true);
    world.Advance(2);
    nlohmann::json s = State();
    EXPECT_TRUE(s["dead"].get<bool>());
    ASSERT_EQ(s["windows"].size(), 1u);
    EXPECT_EQ(s["windows"][0], "DeathPanel");
    GameObject* respawn = GameObject::Find("Windows/DeathPanel/Box/Body/Second");
    ASSERT_NE(respawn, nullptr);
    respawn->GetComponent<Button>()->Click();
    world.Advance(3);
    // State returns a snapshot, so it has to be taken again after the click.
    s = State();
    EXPECT_FALSE(s["dead"].get<bool>());
    EXPECT_NEAR(s["hp"].get<float>(), 1.0f, 1e-3);
    EXPECT_TRUE(s["windows"].empty());
    IslandCapturable* home = IslandCapturable::GetIslandById("i1");
    Vector3 park = home->parkingPos->transform().position();
    // The distance is squared: below 4 means within 2 units of the parking spot, height ignored.
    EXPECT_LT(Vec::HorizontalSqrDistance(player->transform().position(), park), 4.0f);
    EXPECT_EQ(Stats().deaths, 1);
    // Out of the fight the HUD says how damaged the ship is, until it is whole again.
    GameObject* hp = GameObject::Find("HUD/TopStack/PlayerHP");
    ASSERT_NE(hp, nullptr);
    EXPECT_TRUE(hp->activeSelf());
    EXPECT_EQ(hp->transform().Find("Value")->gameObject().GetComponent<Text>()->text, "1 / 100");
    player->GetComponent<DamageReciever>()->SetHPPercents(100);
    world.Advance(1);
    EXPECT_FALSE(hp->activeSelf());
}
