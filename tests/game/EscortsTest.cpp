// The player's escorts from the sea's own escort template: keeping to their side of the
// player, falling on enemies near the player only, jumping back when left behind, fetching
// loot near the formation with a burst of speed, lying still and furling their sails; the
// purchase; and the rebuild of a sunk escort, beside the player or at the island last parked at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/GameSetup.h"
#include "game/ai/ControlledByAIShipFriend.h"
#include "game/ai/ControlledByAIShip.h"
#include "game/ai/Factions.h"
#include "game/ai/HelperStateIndicator.h"
#include "game/ai/PlayersDefenders.h"
#include "game/ai/PlayersDefendersInterface.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PlayersResources.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/ship/ShipMovement.h"
#include "game/templates/SeaShips.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {

struct Escorts : ::testing::Test {
    TestWorld world{8};
    GameObject* player = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        SeaShips::Register();
        // The player's ship: a plain object heading north (+z), so its right hand is +x.
        player = GameObject::Create("PlayerShip");
        player->transform().SetPosition({100, 0, 100});
        testing::MakeHub(Factions::Player(), player);
    }
    ControlledByAIShipFriend* Escort(int index, Vector3 at) {
        GameObject* go = Instantiate(*Templates::Find(SeaShips::kEscort), at, Quat::Identity());
        auto* ai = go->GetComponent<ControlledByAIShipFriend>();
        if (index >= 0) ai->SetHelperIndex(index);
        go->GetComponent<ShipMovement>()->SetEnabled(false);   // stays where the test puts it
        world.Advance(2);
        return ai;
    }
    DamageReciever* Pirate(Vector3 at) {
        GameObject* go = Instantiate(*Templates::Find(SeaShips::kPirate), at, Quat::Identity());
        go->GetComponent<ControlledByAIShip>()->SetEnabled(false);
        go->GetComponent<ShipMovement>()->SetEnabled(false);
        world.Advance(2);
        return go->GetComponent<DamageReciever>();
    }
    static float Dist(Vector3 a, Vector3 b) { return std::sqrt(Vec::HorizontalSqrDistance(a, b)); }
};

TEST_F(Escorts, KeepToTheirSidesAndFallOnlyOnEnemiesNearThePlayer) {
    // Index 0 to port (west of a ship heading north), index 1 to starboard; made by the
    // template without an index, starboard.
    EXPECT_NEAR(Dist(Escort(0, {80, 0, 100})->FormationPoint(), {95, 0, 100}), 0.0f, 1e-3f);
    EXPECT_NEAR(Dist(Escort(1, {120, 0, 100})->FormationPoint(), {105, 0, 100}), 0.0f, 1e-3f);
    ControlledByAIShipFriend* e = Escort(-1, {105, 0, 100});
    EXPECT_NEAR(Dist(e->FormationPoint(), {105, 0, 100}), 0.0f, 1e-3f);
    world.Advance(1);
    EXPECT_FALSE(e->controlsInfo.active) << "at its formation point with nothing to do";

    // An enemy 61 units from the player, right beside the escort, is left alone; at 59 it is attacked.
    DamageReciever* pirate = Pirate({100, 0, 161});
    world.Advance(1);
    EXPECT_FALSE(e->controlsInfo.active);
    pirate->transform().SetPosition({100, 0, 159});
    world.Advance(1);
    ASSERT_TRUE(e->controlsInfo.active) << "59 units from the player draws the escort into the attack";
    const Vector3 to = pirate->transform().position() - e->transform().position();
    EXPECT_NEAR(Mathf::DeltaAngle(-e->controlsInfo.angle, Vec::Yaw(to)), 0.0f, 1.0f) << "it heads for the enemy";
}

TEST_F(Escorts, JumpBackWhenLeftBehindOrWhenThePlayerTeleports) {
    ControlledByAIShipFriend* e = Escort(1, {105, 0, 100});
    const Vector3 f = e->FormationPoint();
    // 61 units from its formation point, to the south-east: it jumps to 60, on the same line.
    const Vector3 dir = glm::normalize(Vector3(1, 0, -1));
    e->transform().SetPosition(f + dir * 61.0f);
    world.Advance(1);
    EXPECT_NEAR(Dist(e->transform().position(), f), 60.0f, 0.05f);
    EXPECT_NEAR(glm::dot(glm::normalize(e->transform().position() - f), dir), 1.0f, 1e-4f);
    // The player teleports far away: an escort beyond 40 comes along to 15 from its point.
    player->transform().SetPosition({1000, 0, 1000});
    SceneInfo::CastPlayerTeleported();
    EXPECT_NEAR(Dist(e->transform().position(), e->FormationPoint()), 15.0f, 0.05f);
    // Within 40, a teleport leaves it be.
    e->transform().SetPosition(e->FormationPoint() + Vector3(0, 0, 39));
    SceneInfo::CastPlayerTeleported();
    EXPECT_NEAR(Dist(e->transform().position(), e->FormationPoint()), 39.0f, 0.05f);
}

TEST_F(Escorts, FetchLootNearTheFormationAndLieStillWithFurledSails) {
    ControlledByAIShipFriend* e = Escort(1, {105, 0, 100});
    ShipParams* params = e->GetComponent<ShipParams>();
    struct Case {
        float lootAt;   // units east of the formation point
        bool fetched;
    } cases[] = {{50.0f, true}, {60.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lootAt);
        GameObject* loot = GameObject::Create("Loot");
        loot->transform().SetPosition(e->FormationPoint() + Vector3(c.lootAt, 0, 0));
        loot->AddComponent<ShipsPickerResourcesList>();
        world.Advance(1);
        EXPECT_EQ(e->controlsInfo.active, c.fetched);
        EXPECT_EQ(e->isDefaultStatesOverloaded, c.fetched);
        EXPECT_EQ(params->Sails(), c.fetched ? 200 : 0) << "the boost while fetching";
        EXPECT_EQ(params->Controls(), c.fetched ? 500 : 0);
        DestroyImmediate(loot);
        world.Advance(1);
        EXPECT_FALSE(e->isDefaultStatesOverloaded) << "the boost ends with the errand";
        EXPECT_EQ(params->Sails(), 0);
    }
    // 35 from its point it sails to it; put 25 from it, it lies still and furls 1.5 s later.
    Ship* ship = e->GetComponent<Ship>();
    e->transform().SetPosition(e->FormationPoint() + Vector3(0, 0, -35));
    world.Advance(1);
    ASSERT_TRUE(e->controlsInfo.active);
    EXPECT_TRUE(ship->isSailsEnabled());
    e->transform().SetPosition(e->FormationPoint() + Vector3(0, 0, -25));
    world.AdvanceSeconds(1.4);
    EXPECT_FALSE(e->controlsInfo.active);
    EXPECT_TRUE(ship->isSailsEnabled());
    world.AdvanceSeconds(0.2);
    EXPECT_FALSE(ship->isSailsEnabled());
}

TEST_F(Escorts, ThePurchasePaysOnceForEachEscort) {
    GameObject* panel = GameObject::Create("Panel");
    auto* shop = panel->AddComponent<PlayersDefendersInterface>();   // the default price: 100000 each
    int shortages = 0;
    SceneInfo::onResourceNotEnough().Subscribe([&](CargoResource* r) { shortages += r == nullptr ? 1 : 100; });
    PlayersResources::gold().SetValue(99999);
    shop->IncrementHelpersCount();
    EXPECT_EQ(shortages, 1) << "gold is short";
    EXPECT_EQ(PlayersDefenders::HelpersCount(), 0);
    EXPECT_EQ(PlayersResources::gold().value(), 99999);
    PlayersResources::gold().SetValue(250000);
    for (int i = 0; i < 3; ++i) shop->IncrementHelpersCount();   // the third press finds nothing to sell
    EXPECT_EQ(PlayersDefenders::HelpersCount(), 2);
    EXPECT_EQ(PlayersResources::gold().value(), 50000);
    EXPECT_EQ(shortages, 1);
}

TEST_F(Escorts, ASunkEscortIsRebuiltBesideThePlayerOrAtTheIslandLastParkedAt) {
    auto* ind1 = GameObject::Create("Escort1")->AddComponent<HelperStateIndicator>();
    auto* ind2 = GameObject::Create("Escort2")->AddComponent<HelperStateIndicator>();
    PlayerSettings::Get().helper1Hull.SetValue(12);
    PlayerSettings::Get().helpersCount.SetValue(1);
    auto* d = GameObject::Create("Escorts")->AddComponent<PlayersDefenders>([&](PlayersDefenders& p) {
        p.shipTemplate = Templates::Find(SeaShips::kEscort);
        p.indicator1 = ind1;
        p.indicator2 = ind2;
    });
    world.Advance(2);
    GameObject* first = d->helper(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(Dist(first->transform().position(), {108.5f, 0, 100}), 0.0f, 0.5f) << "8.5 east of the player";
    EXPECT_EQ(first->GetComponent<ShipParams>()->Cannons(), 12) << "all five parameters are its hull value";
    EXPECT_EQ(ind1->GetLevel(), 3);
    EXPECT_TRUE(ind1->gameObject().activeSelf());
    EXPECT_FALSE(ind2->gameObject().activeSelf());

    first->GetComponent<DamageReciever>()->RecieveDamage(1e6f, true);
    world.Advance(1);
    EXPECT_EQ(d->helper(0), nullptr) << "a sunk escort is forgotten";
    EXPECT_TRUE(ind1->isDead());

    // Parked at an island: the next rebuild (a second escort bought) makes both at its spare moorings.
    auto* island = testing::MakeIsland("i9", Factions::Player(), {400, 0, 400});
    for (const char* n : {"Alt1", "Alt2"}) {
        GameObject* point = GameObject::Create(n, &island->transform());
        point->transform().SetLocalPosition(n[3] == '1' ? Vector3(20, 0, 0) : Vector3(-20, 0, 0));
        (n[3] == '1' ? island->parkingPosAlt1 : island->parkingPosAlt2) = point;
    }
    auto* menu = GameObject::Create("Menu")->AddComponent<ParkIslandMenu>();
    menu->currentIsland = island;
    player->transform().SetPosition({400, 0, 370});   // moored at the island, as parking puts it
    d->TeleportToIsland(menu);
    PlayerSettings::Get().helpersCount.SetValue(2);
    world.Advance(1);
    ASSERT_NE(d->helper(0), nullptr);
    ASSERT_NE(d->helper(1), nullptr);
    EXPECT_NEAR(Dist(d->helper(0)->transform().position(), {420, 0, 400}), 0.0f, 0.5f);
    EXPECT_NEAR(Dist(d->helper(1)->transform().position(), {380, 0, 400}), 0.0f, 0.5f);
    EXPECT_FALSE(ind1->isDead());
    EXPECT_TRUE(ind2->gameObject().activeSelf());
    // A hull upgrade reaches the escort afloat at once.
    PlayerSettings::Get().helper2Hull.SetValue(30);
    EXPECT_EQ(d->helper(1)->GetComponent<ShipParams>()->Sails(), 30);
    EXPECT_EQ(ind2->GetLevel(), 7);
}

}  // namespace
}  // namespace gw
