#include <gtest/gtest.h>

#include "game/combat/DamageReciever.h"
#include "game/core/PlayersStoredHP.h"
#include "game/core/PlayersStoredPosition.h"
#include "game/core/SceneInfo.h"
#include "support/TestWorld.h"

using namespace gw;

namespace {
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
    int writes = world.store().writes;
    ship->transform().SetPosition(Vector3(4, 0, 0));
    world.Advance(12);
    EXPECT_EQ(world.store().writes, writes) << "4 units is not enough";
    ship->transform().SetPosition(Vector3(5.1f, 0, 0));
    world.Advance(12);
    EXPECT_EQ(world.store().GetInt("sv_posX", 0), 5);
    ship->transform().SetPosition(Vector3(10.5f, 0, -3.5f));
    SceneInfo::StoreVariables();
    EXPECT_EQ(world.store().GetInt("sv_posX", 0), 10);  // halves go to the even neighbour
    EXPECT_EQ(world.store().GetInt("sv_posZ", 0), -4);
}
