/*
 * Runs a ship with stored hit points and a stored position through start, damage and movement, and
 * checks what lands in the store and what comes back from it. Values put in the store before
 * MakeShip stand for an earlier run, since the ship reads them when it is activated. The tests
 * then advance frames or ask for a store directly, and compare the sv_ keys or the ship's
 * transform and relative hit points. A test builds its TestWorld before the ship, because the
 * ship's parts work against that world's store.
 */
#include <gtest/gtest.h>

#include "game/combat/DamageReciever.h"
#include "game/core/PlayersStoredHP.h"
#include "game/core/PlayersStoredPosition.h"
#include "game/core/SceneInfo.h"
#include "support/TestWorld.h"

using namespace gw;

namespace {
// The object stays inactive until its place, defaultHP and the three parts are set, so activation
// sees a complete ship and a stored position can replace the given one.
GameObject* MakeShip(Vector3 at = Vector3(0.0f)) {
    GameObject* go = GameObject::CreateInactive("ship");
    go->transform().SetPosition(at);
    go->AddComponent<DamageReciever>([](DamageReciever& d) { d.defaultHP = 100; });
    go->AddComponent<PlayersStoredHP>();
    go->AddComponent<PlayersStoredPosition>();
    go->SetActive(true);
    return go;
}
}  // namespace

TEST(StoredShipState, FirstRunStoresFullHitPointsAndKeepsThePlacement) {
    TestWorld world;
    GameObject* ship = MakeShip(Vector3(3, 0, 4));
    world.Advance(2);
    EXPECT_NEAR(ship->transform().position().x, 3, 1e-5);
    world.Advance(12);
    EXPECT_EQ(world.store().GetInt("sv_hp", 0), 100);
}

TEST(StoredShipState, HitPointsRoundUpAndASunkShipIsStoredAsOne) {
    TestWorld world;
    GameObject* ship = MakeShip();
    auto* d = ship->GetComponent<DamageReciever>();
    auto* s = ship->GetComponent<PlayersStoredHP>();
    world.Advance(3);
    // Rounding up gives 37.2 -> 38 and 0.4 -> 1, while 37.0 stays 37. Zero would round to 0, so
    // the lower limit of 1 is what makes a sunk ship come back afloat.
    struct Case { float hp; int stored; } cases[] = {{37.2f, 38}, {37.0f, 37}, {0.0f, 1}, {100.0f, 100}, {0.4f, 1}};
    for (auto c : cases) {
        d->hp = c.hp;
        s->StoreHP();
        EXPECT_EQ(world.store().GetInt("sv_hp", 0), c.stored) << c.hp;
    }
}

TEST(StoredShipState, RestartRestoresHitPointsPositionAndHeading) {
    TestWorld world;
    world.store().SetInt("sv_hp", 40);
    world.store().SetInt("sv_posX", 10);
    world.store().SetInt("sv_posY", 0);
    world.store().SetInt("sv_posZ", -4);
    world.store().SetInt("sv_rotX", 0);
    world.store().SetInt("sv_rotY", 90);
    world.store().SetInt("sv_rotZ", 0);
    // The placement at 500, 500 is far from the stored 10, -4, so a restore that did not happen
    // would show at once. A stored yaw of 90 turns forward to +x, and 40 of 100 hit points gives
    // 0.4.
    GameObject* ship = MakeShip(Vector3(500, 0, 500));
    EXPECT_NEAR(ship->transform().position().x, 10, 1e-4);  // at once, before anything starts
    EXPECT_NEAR(ship->transform().forward().x, 1, 1e-4);
    world.Advance(3);
    EXPECT_NEAR(ship->GetComponent<DamageReciever>()->GetHPRelative(), 0.4f, 1e-4);
}

TEST(StoredShipState, PositionIsStoredOnlyPastFiveUnitsOrOnRequest) {
    TestWorld world;
    GameObject* ship = MakeShip();
    world.Advance(12);
    // The count is taken after the first frames, so writes made at the start don't hide one caused
    // by the 4 unit move.
    int writes = world.store().writes;
    ship->transform().SetPosition(Vector3(4, 0, 0));
    world.Advance(12);
    EXPECT_EQ(world.store().writes, writes) << "4 units is not enough";
    ship->transform().SetPosition(Vector3(5.1f, 0, 0));
    world.Advance(12);
    EXPECT_EQ(world.store().GetInt("sv_posX", 0), 5);
    ship->transform().SetPosition(Vector3(10.5f, 0, -3.5f));
    // No frame passes between the move and the check, so the request itself has to store the
    // position.
    SceneInfo::StoreVariables();
    EXPECT_EQ(world.store().GetInt("sv_posX", 0), 10);  // halves go to the even neighbour
    EXPECT_EQ(world.store().GetInt("sv_posZ", 0), -4);
}

TEST(StoredShipState, PositionAndHeadingAreStoredInOneTransaction) {
    TestWorld world;
    GameObject* ship = MakeShip();
    world.Advance(3);
    ship->transform().SetPosition(Vector3(20, 0, 0));
    int batches = world.store().batches, flushes = world.store().flushes;
    ship->GetComponent<PlayersStoredPosition>()->StorePosition();
    EXPECT_EQ(world.store().batches - batches, 1);
    EXPECT_EQ(world.store().flushes - flushes, 1);
    EXPECT_EQ(world.store().GetInt("sv_posX", 0), 20);
}

// Stored values from a damaged or edited file are held to what the game can use.
TEST(StoredShipState, OddStoredValuesAreHeldToSaneOnes) {
    // kNever is the value that marks a coordinate as not stored; one such coordinate discards the
    // stored place and the ship keeps its placement.
    constexpr int kNever = PlayersStoredPosition::kNever;
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> stored;
        Vector3 at;        // where the ship is after its start
        float hpRelative;
    } cases[] = {
        {"hit points beyond full", {{"sv_hp", 500}}, {3, 0.5f, 4}, 1.0f},
        {"a height far above the sea", {{"sv_posX", 10}, {"sv_posY", 1000000}, {"sv_posZ", -4}}, {10, 0.5f, -4}, 1.0f},
        {"a position with x alone (torn by an older version)", {{"sv_posX", 1700}}, {3, 0.5f, 4}, 1.0f},
        {"a position without z", {{"sv_posX", 10}, {"sv_posY", 0}, {"sv_posZ", kNever}}, {3, 0.5f, 4}, 1.0f},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one case's keys from reaching the next.
        TestWorld world;
        for (auto [k, v] : c.stored) world.store().SetInt(k, v);
        GameObject* ship = MakeShip(Vector3(3, 0.5f, 4));
        world.Advance(3);
        Vector3 p = ship->transform().position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4) << c.what;
        EXPECT_NEAR(p.y, c.at.y, 1e-4) << c.what;
        EXPECT_NEAR(p.z, c.at.z, 1e-4) << c.what;
        EXPECT_NEAR(ship->GetComponent<DamageReciever>()->GetHPRelative(), c.hpRelative, 1e-4) << c.what;
    }
}
