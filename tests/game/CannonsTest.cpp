/*
 * Checks the guns from a single broadside up to a whole ship: which points lie in a group's fire
 * zone, when it sees, fires and reloads, how a ball flies and what it hits, and how a burning hit
 * spends its damage over time. Most tests take their groups, targets and ball templates from the
 * shared combat fixture, while the last builds a ship from a model template. Sight is checked at
 * the end of a frame, so a test that moves a target advances the world before it expects a shot.
 */
#include <gtest/gtest.h>

#include "game/combat/BulletFireController.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/ShipFire.h"
#include "game/combat/ShipFireZoneRenderer.h"
#include "game/core/GameCommon.h"
#include "game/core/PlayerSettings.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipParams.h"
#include "game/combat/ShipCannonBulletFire.h"
#include "tests/game/CombatFixture.h"

namespace gw {
namespace {
using namespace gw::testing;

// Finds balls among the root objects of the active scene and leaves out spent ones, which may
// linger after a hit or a splash. The pointers belong to the scene and are good only until their
// objects are removed.
std::vector<ShipCannonBullet*> Balls() {
    std::vector<ShipCannonBullet*> out;
    for (GameObject* r : SceneManager::GetActiveScene().roots())
        if (auto* b = r->GetComponent<ShipCannonBullet>(); b && !b->spent()) out.push_back(b);
    return out;
}

TEST(ShipCannonGroup, ZoneInsideOutside) {
    TestWorld world;
    auto me = MakeFaction(1);
    ShipCannonGroup* g = MakeGroup(me.get());
    g->UpdateFrustumRect();
    // Height plays no part: a point 50 up still counts as inside. The zone also has slanted or
    // offset sides, as -3 across is inside at 0.5 ahead but -3.5 at 0.1 ahead is not.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, 10}, true},  {{0, 0, -5}, false}, {{22, 0, 19}, false}, {{0, 0, 20}, true},
        {{0, 50, 10}, true}, {{-3, 0, 0.5f}, true}, {{-3.5f, 0, 0.1f}, false}, {{20, 0, 5}, false},
    };
    for (auto [q, inside] : cases) EXPECT_EQ(g->IsInsideRect(q), inside) << q.x << "," << q.y << "," << q.z;
    // The multipliers stretch the zone.
    g->SetParams(nullptr, false, false, 1.5f, 1.3f);
    // The zone is worked out again here, so that the new multipliers count before the point is
    // tested.
    g->UpdateFrustumRect();
    // 29 ahead lies well beyond the 25 that the auto-aim test below finds outside an unstretched
    // zone.
    EXPECT_TRUE(g->IsInsideRect({0, 0, 29}));
}

TEST(ShipCannonGroup, SightReloadAndPause) {
    TestWorld world;
    auto me = MakeFaction(1), them = MakeFaction(0);
    BallTemplates balls;
    Template ball = balls.Make();
    ShipCannonGroup* g = MakeGroup(me.get());
    // 100 units ahead is far out of reach, so the group starts loaded but with nothing to shoot
    // at.
    DamageReciever* enemy = MakeTarget("enemy", them.get(), {0, 0, 100});
    world.Advance();
    EXPECT_FALSE(g->IsEnemyInSight());
    EXPECT_TRUE(g->IsReadyToFire());  // a new group starts loaded
    g->DoFire(&ball, 10.0f, false);   // nobody in sight: nothing fired
    EXPECT_TRUE(Balls().empty());

    enemy->transform().SetPosition({0, 0, 12});
    // Moving the target is not enough: the group learns of it only from the check at the end of
    // this frame.
    world.Advance();
    EXPECT_TRUE(g->IsEnemyInSight());
    g->DoFire(&ball, 10.0f, false);
    EXPECT_EQ(Balls().size(), 2u);   // one per gun
    EXPECT_FALSE(g->IsReadyToFire());
    // Exactly 1, because no frame has passed since the shot.
    EXPECT_FLOAT_EQ(g->GetReloadTimeLeftNormalized(), 1.0f);
    EXPECT_FALSE(g->IsEnemyInSight());  // cleared until the next end-of-frame check

    Time::SetTimeScale(0.0f);           // reload stands still in pause
    // Five seconds is longer than the whole reload, so a reload that ran on during the pause would
    // be finished by now.
    world.AdvanceSeconds(5.0);
    EXPECT_FALSE(g->IsReadyToFire());
    Time::SetTimeScale(1.0f);
    // 2.9 seconds and then 0.2 more bracket a reload of three seconds.
    world.AdvanceSeconds(2.9);
    EXPECT_FALSE(g->IsReadyToFire());
    world.AdvanceSeconds(0.2);
    EXPECT_TRUE(g->IsReadyToFire());
    EXPECT_FLOAT_EQ(g->GetReloadTimeLeftNormalized(), 0.0f);
    EXPECT_TRUE(g->IsEnemyInSight());   // seen by the time the guns are loaded, ready for the next shot

    // A group whose fire button shows the zone keeps looking while it reloads.
    g->DoFire(&ball, 10.0f, false);
    // The shot clears the sight, and a reloading group does not look again by itself, so one frame
    // later the enemy in the zone is still unseen. With checkWhileReloading set, the next frame
    // finds it although the guns are not loaded.
    world.Advance();
    EXPECT_FALSE(g->IsEnemyInSight());
    g->checkWhileReloading = true;
    world.Advance();
    EXPECT_FALSE(g->IsReadyToFire());
    EXPECT_TRUE(g->IsEnemyInSight());
}

TEST(ShipCannonGroup, AutoAimFiresAtPredictedPointOnly) {
    TestWorld world;
    auto me = MakeFaction(1), them = MakeFaction(0);
    BallTemplates balls;
    Template ball = balls.Make();
    ShipCannonGroup* g = MakeGroup(me.get());
    // The third argument turns auto-aim on; both multipliers stay at 1, so the zone keeps its
    // plain size.
    g->SetParams(nullptr, false, true, 1.0f, 1.0f);
    DamageReciever* runner = MakeTarget("runner", them.get(), {0, 0, 14.5f});
    world.Advance();
    // Runs straight away at 10 units per second: the predicted point (25 out) is outside.
    for (int i = 0; i < 3; ++i) {
        // Speed comes from how far the target moves between frames, so it is moved by a sixtieth
        // of 10 each time. Three steps take it from 14.5 to 15.
        runner->transform().SetPosition(runner->transform().position() + Vector3(0, 0, 10.0f / 60.0f));
        world.Advance();
    }
    // These three must hold first: the runner is in sight now, so only its predicted point, 15 +
    // 10 = 25, can be what holds the fire back.
    ASSERT_NEAR(runner->speed().z, 10.0f, 0.05f);
    ASSERT_NEAR(runner->transform().position().z, 15.0f, 0.01f);
    ASSERT_TRUE(g->IsEnemyInSight());
    g->DoFire(&ball, 10.0f, false);
    EXPECT_TRUE(Balls().empty());
    EXPECT_TRUE(g->IsReadyToFire());  // nothing fired, no reload spent

    // A slower enemy is hit where it will be in a second.
    DamageReciever* slow = MakeTarget("slow", them.get(), {4, 0, 10});
    world.Advance();
    // One step of 2/60 in one frame gives a speed of 2 units per second. A second later the target
    // is at about 10.03 + 2 = 12.03, which is where both balls must aim.
    slow->transform().SetPosition({4, 0, 10 + 2.0f / 60.0f});
    // The runner has to keep moving, or its speed would drop to zero and its predicted point would
    // fall back inside the zone.
    runner->transform().SetPosition(runner->transform().position() + Vector3(0, 0, 10.0f / 60.0f));
    world.Advance();
    g->DoFire(&ball, 10.0f, false);
    auto shot = Balls();
    ASSERT_EQ(shot.size(), 2u);
    for (ShipCannonBullet* b : shot) {
        EXPECT_NEAR(b->target.x, 4.0f, 1e-3f);
        EXPECT_NEAR(b->target.z, 10.0f + 2.0f / 60.0f + 2.0f, 0.05f);
        EXPECT_EQ(b->faction(), me.get());
    }
}

TEST(ShipCannonBullet, ArcTimesAndHeights) {
    TestWorld world;
    BallTemplates balls;
    Template t = balls.Make();
    // Each case is distance, flight time and arc height. At speed 10 the time is distance / 10, so
    // 35 takes 3.5 seconds. The height grows with range but not in proportion: 2 at 10, 3.5 at 15
    // and 5 at 35.
    const std::tuple<float, float, float> cases[] = {{10, 1, 2}, {35, 3.5f, 5}, {15, 1.5f, 3.5f}};
    for (auto [dist, timeout, height] : cases) {
        GameObject* go = Instantiate(t, {0, 2, 0}, Quat::Identity());
        auto* b = go->GetComponent<ShipCannonBullet>();
        b->Init({0, 2, 0}, {0, 0, dist}, 10.0f, nullptr);
        EXPECT_FLOAT_EQ(b->flyTimeout, timeout);
        EXPECT_FLOAT_EQ(b->flyHeight, height);
        // PositionAt takes a fraction of the flight, not seconds: 0.5 is the top of the arc, and 1
        // is the moment the ball is over the target.
        EXPECT_NEAR(b->PositionAt(0.5f).y, 2.0f + height, 1e-4f);
        EXPECT_NEAR(b->PositionAt(1.0f).y, 2.0f, 1e-4f);  // back at the gun's height over the target
        DestroyImmediate(go);
    }
    // It flies on past the target and splashes where 4h t (t - 1) = 2.
    GameObject* go = Instantiate(t, {0, 2, 0}, Quat::Identity());
    auto* b = go->GetComponent<ShipCannonBullet>();
    b->delayedDestroyOnLand = true;  // linger, so the landing point can be read
    b->Init({0, 2, 0}, {0, 0, 10}, 10.0f, nullptr);
    // With h = 2 the equation is 8t² - 8t - 2 = 0, so t = 0.5 + sqrt(0.5), about 1.207. The ball
    // therefore lands near 12.07 units after about 1.2 seconds.
    const float land = 0.5f + std::sqrt(0.25f + 2.0f / (4.0f * 2.0f));  // t where the arc meets the water
    int frames = 0;
    // The limit of 600 frames ends the loop if the ball never lands.
    while (!b->spent() && frames < 600) {
        world.Advance();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, land * b->flyTimeout, 2.0f / 60.0f);
    EXPECT_EQ(balls.splashes, 1);
    // At 10 units per second a frame covers about 0.17 units, so 0.2 allows for one frame of
    // overshoot.
    EXPECT_NEAR(go->transform().position().z, 10.0f * land, 0.2f);
    EXPECT_EQ(go->transform().position().y, 0.0f);
}

TEST(ShipCannonBullet, HitsEnemiesOnlyAndIsSpentOnce) {
    TestWorld world;
    // Factions 1 and 5 are on the same side here and 0 is the enemy. The friend stands at 4, in
    // the ball's path to the enemy at 8.
    auto me = MakeFaction(1), them = MakeFaction(0), friends = MakeFaction(5);
    BallTemplates balls;
    Template t = balls.Make();
    DamageReciever* mate = MakeTarget("mate", friends.get(), {0, 0, 4});
    DamageReciever* enemy = MakeTarget("enemy", them.get(), {0, 0, 8});
    // An island trigger over the same water as the enemy.
    GameObject* rock = GameObject::Create("Rock");
    rock->SetLayer(Layers::Islands);
    rock->transform().SetPosition({0, 0, 8});
    rock->AddComponent<CircleCollider>([](CircleCollider& c) {
        c.radius = 2.0f;
        c.height = 6.0f;
        c.isTrigger = true;
    });
    world.Advance();
    int shakes = 0;
    GameCommon::onCameraShake().Subscribe([&](Vector3) { ++shakes; });
    GameObject* go = Instantiate(t, {0, 1, 0}, Quat::Identity());
    // The Ref turns false once the object is removed, which the raw pointers cannot show. Neither
    // go nor b may be used after that.
    Ref<GameObject> keep(go);
    auto* b = go->GetComponent<ShipCannonBullet>();
    // 8 units at speed 20 take 0.4 seconds, so the hit falls well within the second that follows.
    b->Init({0, 1, 0}, {0, 0, 8}, 20.0f, me.get());
    world.AdvanceSeconds(1.0);
    EXPECT_EQ(mate->hp, 100.0f);            // a friend's trigger lets it pass
    EXPECT_EQ(enemy->hp, 80.0f);            // no protection: the whole hit
    EXPECT_TRUE(b->spent());
    // The rock and the enemy overlap at the target, yet one explosion and one shake show that the
    // ball is spent by a single hit.
    EXPECT_EQ(balls.explosions, 1);
    EXPECT_EQ(shakes, 1);
    world.AdvanceSeconds(2.1);
    EXPECT_FALSE(keep);      // lingered 2 s, then removed
    EXPECT_EQ(balls.splashes, 0);
}

TEST(ShipCannonBulletFire, FireAccumulatesAndPausesWithTheGame) {
    TestWorld world;
    auto them = MakeFaction(0);
    DamageReciever* ship = MakeTarget("ship", them.get(), {0, 0, 0});
    world.Advance();
    GameObject* ballObj = GameObject::Create("FireBall");
    auto* fb = ballObj->AddComponent<ShipCannonBulletFire>();
    // 40 damage splits into 10 at once and 20 that burn over 5 seconds, which is 4 per second.
    // After two seconds 8 have burnt: 90 - 8 = 82 hit points, with 12 still to come.
    fb->damage = 40.0f;
    ballObj->SetActive(false);  // only its damage rule is used here

    fb->ProcessDamage(*ship);
    EXPECT_FLOAT_EQ(ship->hp, 90.0f);  // a quarter at once
    auto* fire = ship->GetComponentInChildren<BulletFireController>();
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->damagePerSecond, 4.0f);
    world.AdvanceSeconds(2.0);
    EXPECT_NEAR(ship->hp, 82.0f, 0.1f);
    EXPECT_NEAR(fire->damageLeft, 12.0f, 0.1f);

    // A second hit feeds the fire already burning instead of lighting another. The 12 left and 20
    // new make 32, the time goes back to 5 seconds, and 32 / 5 gives 6.4 per second.
    fb->ProcessDamage(*ship);
    EXPECT_EQ(ship->gameObject().GetComponentsInChildren<BulletFireController>().size(), 1u);
    EXPECT_NEAR(fire->time, 5.0f, 1e-4f);
    EXPECT_NEAR(fire->damageLeft, 32.0f, 0.1f);
    EXPECT_NEAR(fire->damagePerSecond, 6.4f, 0.02f);

    const float before = ship->hp;
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(3.0);
    EXPECT_EQ(ship->hp, before);
    Time::SetTimeScale(1.0f);
    // 5.5 seconds outlast the 5 of the fire, so all 32 are dealt and no more.
    world.AdvanceSeconds(5.5);
    EXPECT_NEAR(ship->hp, before - 32.0f, 0.2f);
    EXPECT_EQ(ship->GetComponentInChildren<BulletFireController>(), nullptr);  // burnt out and removed
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// A ship whose model carries one broadside on its right side with two guns.
struct ShipFixture {
    // The group is turned 90 degrees, so its forward points to the ship's right. It is added last,
    // when both guns already hang below it.
    Template model{"Model", [](GameObject& root) {
                       GameObject* g = GameObject::Create("Right", &root.transform());
                       g->transform().SetLocalEulerAngles({0, 90, 0});
                       for (int i = 0; i < 2; ++i) {
                           GameObject* gun = GameObject::Create("Gun", &g->transform());
                           gun->transform().SetLocalPosition({static_cast<float>(i), 1, 0});
                           gun->AddComponent<ShipCannon>();
                       }
                       g->AddComponent<ShipCannonGroup>();
                   }};
    ShipInfo info;
    ShipInfoSelector selector;
    ShipFixture() {
        // The selector points to info and info to the model, all inside this fixture, so it must
        // outlive its ships and must not be copied.
        info.mesh = &model;
        selector.ships = {&info};
    }
    GameObject* Make(Faction* f, const Template* ball, bool showZone) {
        // The ship is built inactive, so that every component has its fields and its neighbours
        // before SetActive wakes them together.
        GameObject* go = GameObject::CreateInactive("Ship");
        go->AddComponent<ShipParams>();
        go->AddComponent<Ship>([&](Ship& s) {
            s.shipSelector = &selector;
            s.faction = f;
        });
        go->AddComponent<DamageReciever>();
        go->AddComponent<ShipFire>([&](ShipFire& sf) {
            sf.bulletTemplate = ball;
            sf.showFireZone = showZone;
        });
        go->SetActive(true);
        return go;
    }
};

TEST(ShipFire, FiresOnlyAtEnemiesInZoneAndDrawsZoneOnlyWhenAsked) {
    TestWorld world;
    auto me = MakeFaction(1), them = MakeFaction(0);
    BallTemplates balls;
    Template ball = balls.Make();
    ShipFixture fx;
    // Needed as well as showZone: the zone is drawn only while the ship asks for it and the
    // player's setting allows it.
    PlayerSettings::Get().isFireZoneRenderEnabled.SetValue(true);
    GameObject* ship = fx.Make(me.get(), &ball, true);
    int volleys = 0;
    ship->GetComponent<ShipFire>()->onFired.Subscribe([&] { ++volleys; });
    DamageReciever* enemy = MakeTarget("enemy", them.get(), {0, 0, 12});   // ahead: outside the right broadside
    world.AdvanceSeconds(1.0);
    EXPECT_EQ(volleys, 0);
    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(ship->GetComponent<DamageReciever>()->faction(), me.get());
    EXPECT_FLOAT_EQ(ship->GetComponent<DamageReciever>()->GetProtection(), 2.0f);   // from ShipParams (not the player's: -3)

    auto* zone = ship->GetComponentInChildren<ShipFireZoneRenderer>();
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->mr->visible);   // nobody inside: not drawn

    enemy->transform().SetPosition({12, 0, 0});
    // The enemy is now 12 to the right, inside the broadside. Two frames let the group see it and
    // then fire; the reload keeps the count at one volley.
    world.Advance(2);
    EXPECT_EQ(volleys, 1);
    EXPECT_EQ(Balls().size(), 2u);
    EXPECT_NEAR(Balls()[0]->damage, 20.0f, 1e-4f);   // cannons damage of ShipParams at level 0
    EXPECT_TRUE(zone->mr->visible);

    // The player's setting switches the drawing off.
    PlayerSettings::Get().isFireZoneRenderEnabled.SetValue(false);
    world.Advance(2);
    // The renderer is removed, not merely hidden, so the zone pointer from above must not be used
    // any more.
    EXPECT_EQ(ship->GetComponentInChildren<ShipFireZoneRenderer>(), nullptr);
}

}  // namespace
}  // namespace gw
