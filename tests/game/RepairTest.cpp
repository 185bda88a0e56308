/*
 * Checks how a damaged ship is repaired and how a sunk one comes back. RepairFixture opens a
 * repairing panel on a ship and follows its timer text and hit points. RespawnFixture sinks the
 * player's ship and moves it away, with one home island and one pirate island to return to. Its
 * tests then compare a respawn, which parks the ship at an island with little health, with a
 * revival, which restores it fully and shields it for a while.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipRepairingPanel.h"
#include "support/TestWorld.h"

using namespace gw;

namespace {
struct RepairFixture : ::testing::Test {
    TestWorld world;
    DamageReciever* ship = nullptr;
    GameObject* panel = nullptr;
    Text* text = nullptr;
    void SetUp() override {
        ship = GameObject::Create("ship")->AddComponent<DamageReciever>();
        panel = GameObject::CreateInactive("panel");
        text = GameObject::Create("timer", &panel->transform())->AddComponent<Text>();
        world.Advance(1);
    }
    ShipRepairingPanel* Open() {
        // Kept inactive until the ship, panel and text are set, since the repair begins as soon as
        // the object is activated.
        GameObject* go = GameObject::CreateInactive("repair");
        auto* r = go->AddComponent<ShipRepairingPanel>([&](ShipRepairingPanel& p) {
            p.ship = ship;
            p.panel = panel;
            p.timerText = text;
        });
        go->SetActive(true);
        return r;
    }
};
}  // namespace

TEST_F(RepairFixture, RepairRunsOnRealTimeShowingTheTimeLeft) {
    ship->SetHPPercents(40);
    Time::SetTimeScale(0);  // a repair goes on while the game is paused
    Open();
    EXPECT_TRUE(panel->activeSelf());
    // A full repair takes 90 s, so the missing 60 percent needs 0.6 * 90 = 54 s.
    EXPECT_EQ(text->text, "00:54");
    world.AdvanceSeconds(20);
    EXPECT_EQ(text->text, "00:34");
    EXPECT_NEAR(ship->GetHPRelative(), 0.4f + 20.0f / 90.0f, 0.01f);
    // 55 s in all, one more than the repair needs.
    world.AdvanceSeconds(35);
    EXPECT_FLOAT_EQ(ship->GetHPRelative(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RepairFixture, NearlyFullShipIsRepairedAtOnce) {
    // Half a point of a hundred is missing, too little for a timed repair. The timer text is
    // therefore never written and the panel ends up closed.
    ship->hp = 99.5f;
    Open();
    EXPECT_FLOAT_EQ(ship->GetHPRelative(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(text->text.empty());
}

// --- respawn and revival ---
#include "engine/physics/Rigidbody.h"
#include "game/combat/RespawnPlayer.h"
#include "game/combat/ShipEffectFlashing.h"
#include "game/islands/ParkIslandMenu.h"
#include "support/IslandFixture.h"

namespace {
struct RespawnFixture : ::testing::Test {
    TestWorld world;
    std::unique_ptr<Faction> players = gw::testing::NewFaction(1);
    std::unique_ptr<Faction> pirates = gw::testing::NewFaction(0);
    Ship* ship = nullptr;
    DamageReciever* hp = nullptr;
    RespawnPlayer* respawn = nullptr;
    ParkIslandMenu* menu = nullptr;
    IslandCapturable* home = nullptr;
    IslandCapturable* other = nullptr;
    void SetUp() override {
        GameObject* s = GameObject::CreateInactive("player");
        s->AddComponent<Rigidbody>();
        hp = s->AddComponent<DamageReciever>();
        ship = s->AddComponent<Ship>();
        s->SetActive(true);
        gw::testing::MakeHub(players.get(), s);
        home = gw::testing::MakeIsland("i1", players.get(), Vector3(0, 0, 0));
        other = gw::testing::MakeIsland("i7", pirates.get(), Vector3(500, 0, 0));
        // Parking places lie 80 units along z from each island's centre: (0, 0, 80) for home and
        // (500, 0, 80) for the other. The x coordinate alone tells which island the ship went to.
        for (IslandCapturable* i : {home, other}) {
            GameObject* park = GameObject::Create("Park", &i->transform());
            park->transform().SetLocalPosition(Vector3(0, 0, 80));
            i->parkingPos = park;
        }
        GameObject* m = GameObject::Create("Menu");
        menu = m->AddComponent<ParkIslandMenu>();
        respawn = m->AddComponent<RespawnPlayer>([&](RespawnPlayer& r) {
            r.ship = ship;
            r.parkIslandMenu = menu;
        });
        world.Advance(2);
        hp->RecieveDamage(1e6f, true);  // sunk
        // Far from both parking places, so a respawn that fails to move the ship cannot pass by
        // chance.
        ship->transform().SetPosition(Vector3(900, 0, 900));
    }
};
}  // namespace

TEST_F(RespawnFixture, RespawnAtTheLastIslandWhileItIsStillThePlayers) {
    other->SetCaptured();
    // Showing the menu for an island makes it the last one visited, which is where the respawn
    // looks first.
    menu->ShowForIsland(other);
    int spawned = 0;
    respawn->onSpawned.Subscribe([&] { ++spawned; });
    respawn->DoRespawnPlayer();
    EXPECT_EQ(spawned, 1);
    EXPECT_NEAR(ship->transform().position().x, 500, 1e-3);
    EXPECT_NEAR(ship->transform().position().z, 80, 1e-3);
    EXPECT_NEAR(hp->hp, 1.0f, 1e-4);  // one hit point in a hundred
}

TEST_F(RespawnFixture, LostIslandSendsTheShipHome) {
    other->SetCaptured();
    menu->ShowForIsland(other);
    // The menu was last shown for this island, but it is no longer the player's, so the ship must
    // go to x = 0 and not to 500.
    other->SetUncaptured();  // a raid took it back
    respawn->DoRespawnPlayer();
    EXPECT_NEAR(ship->transform().position().x, 0, 1e-3);
    EXPECT_NEAR(ship->transform().position().z, 80, 1e-3);
}

TEST_F(RespawnFixture, RevivalGivesFullHitPointsAndFiveSecondsOfSafety) {
    respawn->DoRessurectPlayer();
    EXPECT_FLOAT_EQ(hp->hp, 0.0f);  // one frame later
    world.Advance(1);
    EXPECT_FLOAT_EQ(hp->GetHPRelative(), 1.0f);
    EXPECT_NE(ship->GetComponent<ShipEffectFlashing>(), nullptr);
    // Half of the ship's hit points, yet nothing is lost while the protection lasts.
    hp->RecieveDamage(50.0f);
    EXPECT_FLOAT_EQ(hp->GetHPRelative(), 1.0f);
    // Just beyond the five seconds, so the same hit now counts.
    world.AdvanceSeconds(5.2);
    hp->RecieveDamage(50.0f);
    EXPECT_LT(hp->GetHPRelative(), 1.0f);
}
