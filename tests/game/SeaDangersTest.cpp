// The megalodon and its bite, the crab guardian, monster damagers, monster zones with
// their mist, rock zones with their hour-long memory, the switcher and spawn places.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "game/ai/PirateZoneSpawner.h"
#include "game/ai/SpawnPlace.h"
#include "game/core/SceneInfo.h"
#include "game/economy/ActionDrop.h"
#include "game/economy/CargoDropCalculator.h"
#include "game/core/PlayersResources.h"
#include "game/economy/ShipPickerReciever.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/environment/WeatherMistMaterial.h"
#include "game/monsters/MonsterCrab.h"
#include "game/monsters/MonsterDamager.h"
#include "game/monsters/MonstersZone.h"
#include "game/monsters/RocksZone.h"
#include "game/monsters/RocksZoneSwitcher.h"
#include "game/monsters/SharkDamager.h"
#include "game/monsters/SharkMegaladone.h"
#include "game/monsters/TentacleMonster.h"
#include "game/monsters/TentacleMonsterItem.h"
#include "game/ship/ShipParams.h"
#include "tests/game/CombatFixture.h"

using namespace gw;
using namespace gw::testing;

namespace {
// Base of the fixtures below: three factions, a ship with hit points and a hub that publishes it
// as the player. The fixture owns the factions and passes them on as raw pointers. Tests move the
// ship with Sail, which takes no frame, and the wall clock by assigning now, in seconds; advancing
// the world leaves that clock alone.
struct DangersFixture : ::testing::Test {
    TestWorld world;
    std::unique_ptr<Faction> monsters = MakeFaction(0), player = MakeFaction(1), pirates = MakeFaction(0);
    GameObject* ship = nullptr;
    int64_t now = 1'800'000'000;
    void SetUp() override {
        Device::SetLocalClock([this] { return now; });
        ship = GameObject::Create("Ship");
        ship->AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
        ship->AddComponent<BoxCollider>([](BoxCollider& b) {
            b.size = {4, 7, 12};
            b.isTrigger = true;
        });
        ship->AddComponent<DamageReciever>([&](DamageReciever& r) { r.SetFaction(player.get()); });
        GameObject::Create("Hub")->AddComponent<SceneInfo>([&](SceneInfo& h) {
            h.playersTransform = ship;
            h.playersFaction = player.get();
        });
    }
    void Sail(Vector3 to) { ship->transform().SetPosition(to); }
    DamageReciever& ShipHP() { return *ship->GetComponent<DamageReciever>(); }
};

// --- the megalodon ---
struct MegalodonFixture : DangersFixture {
    SharkMegaladone* shark = nullptr;
    int left = 0, charges = 0;
    // Builds the shark switched off and leaves it so: a test wakes it with StartSwim or SetActive.
    // The events are wired by hand into a loop: the start of an attack opens the jaws, and a bite
    // tells the shark and shuts them again until the next charge.
    void MakeShark(std::vector<SharkType> kinds = {SharkType{1.0f, nullptr, 25.0f, 2, 1.0f}}) {
        GameObject* go = GameObject::CreateInactive("Megalodon");
        go->AddComponent<ShipParams>();
        go->AddComponent<CircleCollider>([](CircleCollider& c) {
            c.isTrigger = true;
            c.radius = 3.0f;
            c.height = 6.0f;
        });
        GameObject* model = GameObject::Create("Model", &go->transform());
        GameObject* jaws = GameObject::Create("Jaws", &model->transform());
        jaws->transform().SetLocalPosition({0, 0, 6});
        auto* jawsTrigger = jaws->AddComponent<CircleCollider>([](CircleCollider& c) {
            c.isTrigger = true;
            c.radius = 2.0f;
            c.height = 6.0f;
            c.SetEnabled(false);   // the jaws bite only in a charge (the content's animation opens them)
        });
        auto* bite = jaws->AddComponent<SharkDamager>([](SharkDamager& d) { d.pushForce = 30.0f; });
        shark = go->AddComponent<SharkMegaladone>([&](SharkMegaladone& s) {
            s.monsterFaction = monsters.get();
            s.sharkModel = model;
            s.sharkDamager = bite;
            s.sharkTypes = std::move(kinds);
            s.flyHeight = 0.0f;
        });
        bite->ownerDmgReciever = shark;
        // The lambdas keep Refs and test them, because a bite or an attack may be raised after the
        // shark or the jaws were destroyed; a raw pointer would then dangle.
        Ref<SharkMegaladone> ref(shark);
        Ref<CircleCollider> jawsRef(jawsTrigger);
        bite->onDamaged.Subscribe([ref, jawsRef] {
            if (ref) ref->OnDamaged();
            if (jawsRef) jawsRef->SetEnabled(false);
        });
        shark->onAttackStart.Subscribe([jawsRef] {
            if (jawsRef) jawsRef->SetEnabled(true);
        });
        shark->onSwimmedAway.Subscribe([this] { ++left; });
        shark->onAttackStart.Subscribe([this] { ++charges; });
    }
};
}  // namespace

TEST_F(MegalodonFixture, KindsByWeightSetItsStrength) {
    std::vector<SharkType> kinds = {SharkType{3.0f, nullptr, 25.0f, 2, 1.0f}, SharkType{1.0f, nullptr, 60.0f, 8, 1.5f}};
    struct Case {
        float r;
        int kind;
    } cases[] = {{0.0f, 0}, {2.9f, 0}, {3.0f, 0}, {3.1f, 1}, {4.0f, 1}, {9.0f, 0}};
    // The draw runs along the summed weights, 3 and then 3 + 1 = 4. A draw of exactly 3.0 still
    // belongs to the first kind, 3.1 passes it and falls to the second, and 9.0, beyond the total,
    // comes back to the first.
    for (const Case& c : cases) EXPECT_EQ(SharkMegaladone::PickKind(kinds, c.r), c.kind) << c.r;
    MakeShark(kinds);
    int big = 0;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        // Each switching on draws a kind anew, so one shark object serves for all 400 draws. The
        // expected share is 1 / (3 + 1) = 0.25, and 0.06 is nearly three standard deviations of a
        // share taken from 400 draws.
        shark->gameObject().SetActive(true);
        if (shark->sharkType == &shark->sharkTypes[1]) {
            ++big;
            EXPECT_FLOAT_EQ(shark->transform().localScale().x, 1.5f);
            EXPECT_EQ(shark->shipParams->Hull(), 40);
        }
        shark->gameObject().SetActive(false);
    }
    EXPECT_NEAR(static_cast<float>(big) / draws, 0.25f, 0.06f) << "weights 3 and 1: one time in four";
}

// The stronger kinds keep to the open sea: nearer home than a kind's distance it never comes,
// and the weights of the others share the draw.
TEST_F(MegalodonFixture, TheStrongerKindsComeOnlyFarFromHome) {
    std::vector<SharkType> kinds = {SharkType{3.0f, nullptr, 25.0f, 2, 1.0f, 300.0f},
                                    SharkType{1.0f, nullptr, 60.0f, 8, 1.5f, 900.0f}};
    struct Case {
        float homeDistance, r;
        int kind;
    } cases[] = {{1000.0f, 3.1f, 1}, {1000.0f, 2.9f, 0}, {500.0f, 3.1f, 0}, {500.0f, 0.5f, 0}, {100.0f, 1.0f, 0}};
    // A kind's last number is its least distance from home. At 1000 both kinds are allowed, so 3.1
    // gives the second; at 500 only the first is left, with weight 3, and 3.1 beyond that total
    // still gives it. At 100 neither is allowed, yet the answer is kind 0 rather than none.
    for (const Case& c : cases)
        EXPECT_EQ(SharkMegaladone::PickKind(kinds, c.r, c.homeDistance), c.kind) << c.homeDistance << " " << c.r;
    EXPECT_FLOAT_EQ(SharkMegaladone::KindsWeight(kinds, 500.0f), 3.0f);
    EXPECT_FLOAT_EQ(SharkMegaladone::KindsWeight(kinds, 1000.0f), 4.0f);
    // Summoned near home, never the big one.
    MakeShark(kinds);
    // 400 from home lies between the two limits, 300 and 900. If the big kind could still come one
    // time in four, fifty draws without it would happen less than once in a million.
    shark->homePosition = ship->transform().position() + Vector3(400.0f, 0.0f, 0.0f);
    for (int i = 0; i < 50; ++i) {
        shark->gameObject().SetActive(true);
        EXPECT_EQ(shark->sharkType, &shark->sharkTypes[0]);
        shark->gameObject().SetActive(false);
    }
}

TEST_F(MegalodonFixture, ChargesAStillShipAfterItsTimeoutButNeverOneThatSails) {
    MakeShark();
    Sail({0, 0, 0});
    shark->StartSwim();
    EXPECT_TRUE(shark->gameObject().activeSelf());
    EXPECT_NEAR(shark->transform().position().z, 50.0f, 5.01f) << "it shows up ahead of the ship";
    // A ship that keeps moving more than 25 from where it was at each new target.
    float z = 0.0f;
    for (int i = 0; i < 60 * 25; ++i) {
        // Ten units a second for 25 seconds: 250 in all, and well past the 15 seconds a still ship
        // is given, so no charge here means that moving on kept restarting the wait.
        z += 10.0f / 60.0f;
        Sail({0, 0, z});
        world.Advance(1);
    }
    EXPECT_EQ(charges, 0);
    EXPECT_FALSE(shark->isCharging());
    // Lying still: charged 15 s after the last target choice (made within 2.5 s of stopping).
    world.AdvanceSeconds(12.0);
    EXPECT_EQ(charges, 0);
    world.AdvanceSeconds(8.0);
    EXPECT_EQ(charges, 1);
    world.AdvanceSeconds(10.0);
    EXPECT_LT(ShipHP().hp, 100.0f) << "the charge ended in a bite";
}

TEST_F(MegalodonFixture, HitsKeepItAroundAndItLeavesOtherwise) {
    MakeShark();
    Sail({0, 0, 0});
    shark->StartSwim();
    for (int i = 0; i < 5; ++i) {   // a hit every 50 s keeps it for 250 s
        // The hit comes after 50 s, before the shark has been left alone for a minute, and starts
        // that minute again. It is small, so that five of them do not kill. Without hits the shark
        // would be gone long before 250 s.
        world.AdvanceSeconds(50.0);
        ASSERT_TRUE(shark->gameObject().activeSelf()) << i;
        shark->RecieveDamage(0.5f, true);
        EXPECT_TRUE(shark->isAgressive);
    }
    EXPECT_EQ(left, 0);
    world.AdvanceSeconds(61.0);   // left alone: it swims away within 15 s of its minute
    world.AdvanceSeconds(15.5);
    EXPECT_FALSE(shark->gameObject().activeSelf());
    EXPECT_EQ(left, 1);
}

TEST_F(MegalodonFixture, VanishesAtOnceOnParkingAndTeleport) {
    MakeShark();
    shark->StartSwim();
    world.Advance(10);
    SceneInfo::CastCustomEvent("something else");
    EXPECT_TRUE(shark->gameObject().activeSelf());
    SceneInfo::CastCustomEvent("parked");
    EXPECT_FALSE(shark->gameObject().activeSelf());
    EXPECT_EQ(left, 1);
    shark->StartSwim();
    world.Advance(10);
    SceneInfo::CastPlayerTeleported();
    EXPECT_FALSE(shark->gameObject().activeSelf());
    EXPECT_EQ(left, 2);
    Time::SetTimeScale(0.0f);
    shark->StartSwim();
    EXPECT_FALSE(shark->gameObject().activeSelf()) << "not summoned while paused";
    Time::SetTimeScale(1.0f);
}

TEST_F(MegalodonFixture, TheBiteHurtsAndShovesAnyoneButItself) {
    MakeShark();
    shark->StartSwim();
    world.Advance(1);
    SharkDamager* bite = shark->sharkDamager.get();
    auto target = [&](Faction* f, Vector3 at) {
        DamageReciever* r = MakeTarget("Other", f, at);
        r->GetComponent<Rigidbody>()->isKinematic = false;
        r->GetComponent<Rigidbody>()->ApplySettings();
        return r;
    };
    const Vector3 jaws = bite->transform().position();
    // Three units to the side along x, so the push away from the jaws points almost purely along
    // +x and its x part comes close to the pushForce of 30; the check asks for more than 29.
    DamageReciever* friendOfIt = target(pirates.get(), jaws + Vector3(3, 0, 0));
    DamageReciever* foe = target(player.get(), jaws + Vector3(0, 0, 3));
    world.Advance(1);
    int bites = 0;
    bite->onDamaged.Subscribe([&] { ++bites; });
    // The contacts are called by hand, so they do not depend on the jaws collider, which starts
    // disabled. The shark is put through the same call as the others, and bites ends at 2 out of
    // 3.
    for (DamageReciever* r : {friendOfIt, foe, static_cast<DamageReciever*>(shark)})
        bite->OnTriggerEnter(*r->GetComponent<Collider>());
    EXPECT_LT(friendOfIt->hp, 100.0f) << "no faction test: a pirate is bitten too";
    EXPECT_LT(foe->hp, 100.0f);
    EXPECT_FLOAT_EQ(shark->hp, shark->GetMaxHP()) << "never itself";
    EXPECT_EQ(bites, 2);
    const Vector3 pushed = friendOfIt->GetComponent<Rigidbody>()->accumulatedForce();
    EXPECT_GT(pushed.x, 29.0f) << "shoved away from the jaws";
    EXPECT_FALSE(shark->isCharging()) << "a bite ends the charge";
}

// --- the crab ---
namespace {
struct CrabFixture : DangersFixture {
    MonsterCrab* crab = nullptr;
    std::shared_ptr<AnimatorController> ctrl;
    void MakeCrab(Vector3 post = {0, 0, 0}) {
        ctrl = AnimatorController::Create();
        // The controller declares its parameters but no transitions, so nothing uses up a trigger
        // and a test can still read it with IsTriggerSet many frames later.
        ctrl->State("Idle", nullptr).Bool("stateFight").Bool("walk").Trigger("attack").Trigger("takeDamage");
        GameObject* go = GameObject::CreateInactive("Crab");
        go->transform().SetPosition(post);
        go->AddComponent<Rigidbody>([](Rigidbody& r) {
            r.mass = 0.2f;   // heavy water drag: it stops where it means to
            r.drag = 5.0f;
            r.freezeRotation = true;
        });
        go->AddComponent<CircleCollider>([](CircleCollider& c) { c.radius = 3.0f; });
        go->AddComponent<Animator>([&](Animator& a) { a.controller = ctrl; });
        crab = go->AddComponent<MonsterCrab>([&](MonsterCrab& c) { c.monsterFaction = monsters.get(); });
        go->SetActive(true);
        world.Advance(1);
    }
    Animator& Anim() { return *crab->animator; }
};
}  // namespace

TEST_F(CrabFixture, WakesOnlyForEnemiesNearItsPost) {
    // The ship begins at the origin, which is also the post, so it has to leave before the crab is
    // made or the crab would wake at once. The other crab tests do the same. Between them, 30 away
    // stays unnoticed and 22 is noticed.
    Sail({30, 0, 0});
    MakeCrab();
    world.AdvanceSeconds(1.0);
    EXPECT_EQ(crab->state(), MonsterCrab::State::Idle);
    EXPECT_FALSE(Anim().GetBool("walk"));
    Sail({20, 0, 0});
    world.Advance(2);
    EXPECT_EQ(crab->state(), MonsterCrab::State::Fighting);
    EXPECT_TRUE(Anim().GetBool("stateFight"));
    EXPECT_EQ(crab->targetEnemy.get(), &ShipHP());
}

TEST_F(CrabFixture, GivesUpAFleeingShipWalksBackAndWakesAgain) {
    Sail({100, 0, 0});
    MakeCrab();
    Sail({20, 0, 0});
    world.Advance(2);
    ASSERT_EQ(crab->state(), MonsterCrab::State::Fighting);
    world.AdvanceSeconds(1.0);   // it comes after the ship ...
    EXPECT_GT(crab->transform().position().x, 5.0f);
    Sail({40, 0, 0});            // ... which lures it beyond its guard radius
    world.Advance(2);
    EXPECT_EQ(crab->state(), MonsterCrab::State::BackToPost);
    EXPECT_FALSE(crab->targetEnemy);
    // Farther off still, so that the ship does not draw the crab on its way home. Within 1.5 of
    // the post is near enough, since the crab walks there and is not set back exactly.
    Sail({200, 0, 0});
    world.AdvanceSeconds(6.0);
    EXPECT_EQ(crab->state(), MonsterCrab::State::Idle);
    EXPECT_LT(glm::length(crab->transform().position() - crab->spawnPos), 1.5f);
    EXPECT_FALSE(Anim().GetBool("walk"));
    Sail({0, 0, 22});
    world.Advance(2);
    EXPECT_EQ(crab->state(), MonsterCrab::State::Fighting);
}

TEST_F(CrabFixture, TurnsToItsTargetBeforeAttackingAndFightsBackWhenHit) {
    Sail({100, 0, 0});
    MakeCrab();
    crab->velocity = 0.0f;   // it turns on the spot
    Sail({12, 0, 0});        // within reach but 90 degrees to its side
    // Two frames turn it only 120 x 2 / 60 = 4 degrees, far from the 90 it needs, so there is no
    // attack yet. The full turn takes 90 / 120 = 0.75 s, which the next second covers.
    world.Advance(2);
    EXPECT_FALSE(Anim().IsTriggerSet("attack"));
    world.AdvanceSeconds(1.0);   // 90 degrees at 120 a second
    EXPECT_TRUE(Anim().IsTriggerSet("attack"));
    // A hit from afar: the hit animation and the fight, whatever its state.
    Sail({200, 0, 0});
    world.AdvanceSeconds(1.0);
    crab->RecieveDamage(20.0f);
    EXPECT_TRUE(Anim().IsTriggerSet("takeDamage"));
    EXPECT_EQ(crab->state(), MonsterCrab::State::Fighting);
    EXPECT_LT(crab->hp, 100.0f);
    EXPECT_GT(crab->hp, 100.0f - 20.0f) << "its protection takes the edge off";
}

TEST_F(DangersFixture, MonsterDamagerHurtsEveryoneButItsOwner) {
    GameObject* claw = GameObject::Create("Claw");
    DamageReciever* owner = MakeTarget("Crab", monsters.get(), {0, 0, 0});
    auto* d = claw->AddComponent<MonsterDamager>([&](MonsterDamager& m) {
        m.damage = 30.0f;
        m.ownerDmgReciever = owner;
    });
    DamageReciever* pirate = MakeTarget("Pirate", pirates.get(), {50, 0, 0});
    world.Advance(1);
    d->OnTriggerEnter(*owner->GetComponent<Collider>());
    d->OnTriggerEnter(*pirate->GetComponent<Collider>());
    d->OnTriggerEnter(*ship->GetComponent<Collider>());
    EXPECT_FLOAT_EQ(owner->hp, 100.0f);
    EXPECT_FLOAT_EQ(pirate->hp, 70.0f);
    EXPECT_LT(ShipHP().hp, 100.0f);
    EXPECT_EQ(d->hits, 2);
}

// --- monster zones ---
namespace {
struct ZoneFixture : DangersFixture {
    MonstersZone* zone = nullptr;
    WeatherMistMaterial* mist = nullptr;
    int begins = 0, ends = 0;
    Template monster{"monster", [this](GameObject& root) {
                         auto* m = root.AddComponent<TentacleMonster>([&](TentacleMonster& t) {
                             t.monsterFaction = monsters.get();
                         });
                         GameObject* h = GameObject::Create("Head", &root.transform());
                         m->head = h->AddComponent<TentacleMonsterItem>([&](TentacleMonsterItem& i) { i.monster = m; });
                     }};
    // Lays three points along x at 0, 200 and 400; the distances in the zone tests are taken to
    // the nearest of them. The points exist and the listeners have joined before the object is
    // switched on, so the zone finds its points and no early battle is missed.
    void MakeZone(bool restart = true) {
        mist = GameObject::Create("Mist")->AddComponent<WeatherMistMaterial>();
        GameObject* go = GameObject::CreateInactive("MonsterZone");
        for (float x : {0.0f, 200.0f, 400.0f}) {
            GameObject* p = GameObject::Create("P", &go->transform());
            p->transform().SetPosition({x, 0, 0});
        }
        zone = go->AddComponent<MonstersZone>([&](MonstersZone& z) {
            z.player = ship;
            z.monsterTemplate = &monster;
            z.weatherMaterial = mist;
            z.mistColour = Color(0.5f, 0.6f, 0.7f, 0.8f);
            z.restartMonsterAfterKill = restart;
        });
        zone->onBattleBegin.Subscribe([this] { ++begins; });
        zone->onBattleEnd.Subscribe([this] { ++ends; });
        go->SetActive(true);
    }
    // Runs one frame and gives the mist reported in it (alpha -1 when none).
    float MistAlpha() {
        // No real alpha is -1, so it tells a frame without a report from a mist of strength 0. The
        // report is read after the update of the same frame, because it counts for that frame
        // only, and the listener is removed again since it refers to this local.
        float a = -1.0f;
        EventToken t = Engine::Current()->onAfterUpdate.Subscribe([&] {
            if (mist->reportedThisFrame()) a = mist->reportedColour().a;
        });
        world.Advance(1);
        Engine::Current()->onAfterUpdate.Unsubscribe(t);
        return a;
    }
};
}  // namespace

TEST_F(ZoneFixture, QuietAfterLoadingThenMistThickensAndTheMonsterRises) {
    // The last point is at x 400, so 135 along z is exactly the distance to it. There the mist has
    // half its strength, 0.5 x 0.8 = 0.4; at 119 it has the full alpha of 0.8 from MakeZone.
    Sail({400, 0, 135});
    MakeZone();
    EXPECT_GE(zone->respawnTimer, 900.0f);
    EXPECT_LT(zone->respawnTimer, 1200.0f);
    EXPECT_FLOAT_EQ(MistAlpha(), -1.0f) << "a quiet zone has no mist";
    zone->respawnTimer = 0.0f;
    world.Advance(2);   // the nearest point is found a few points a frame
    EXPECT_NEAR(MistAlpha(), 0.4f, 1e-3f) << "135 from the nearest point: half strength";
    EXPECT_FALSE(zone->monster);
    Sail({400, 0, 119});
    EXPECT_NEAR(MistAlpha(), 0.8f, 1e-3f);
    ASSERT_TRUE(zone->monster) << "within the attack radius the monster rises";
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(zone->monster->transform().parent(), &zone->transform());
    Sail({400, 0, 300});
    EXPECT_FLOAT_EQ(MistAlpha(), -1.0f);
    EXPECT_FALSE(zone->isMonsterSpawned);
}

TEST_F(ZoneFixture, FleeingTheZoneHidesTheMonsterStayingInItKeepsItOut) {
    Sail({0, 0, 0});
    MakeZone();
    zone->respawnTimer = 0.0f;
    world.Advance(2);
    TentacleMonster* m = zone->monster.get();
    ASSERT_TRUE(m);
    world.AdvanceSeconds(8.0);
    ASSERT_EQ(m->phase(), TentacleMonster::Phase::Up);
    // Away from the monster but still in the zone: it sinks and rises again.
    Sail({200, 0, 60});
    // The ship is now about 209 from where it met the monster but only 60 from the middle point,
    // so it has escaped the monster without leaving the zone.
    world.AdvanceSeconds(4.0);
    EXPECT_EQ(m->retreats(), 1);
    EXPECT_TRUE(m->gameObject().activeSelf());
    EXPECT_EQ(ends, 0);
    world.AdvanceSeconds(8.0);
    // Out of the zone, then it sinks: hidden, and the battle ends.
    Sail({200, 0, 400});
    world.AdvanceSeconds(4.0);
    EXPECT_EQ(m->retreats(), 2);
    EXPECT_FALSE(m->gameObject().activeSelf());
    EXPECT_EQ(ends, 1);
    // Back in: it comes out again.
    Sail({400, 0, 50});
    world.Advance(3);
    EXPECT_TRUE(m->gameObject().activeSelf());
    EXPECT_EQ(begins, 2);
}

TEST_F(ZoneFixture, AMonsterLeftDownInTheZoneRisesWhenThePlayerComesBack) {
    Sail({0, 0, 0});
    MakeZone();
    zone->respawnTimer = 0.0f;
    world.Advance(2);
    TentacleMonster* m = zone->monster.get();
    ASSERT_TRUE(m);
    // Each turn waits until the monster is up, moves the ship off and gives the monster time to
    // sink. Both places lie 60 from one of the points, so the ship stays in the zone throughout.
    for (Vector3 away : {Vector3(0, 0, 60), Vector3(200, 0, 60)}) {   // two escapes inside the zone
        world.AdvanceSeconds(8.0);
        Sail(away);
        world.AdvanceSeconds(4.0);
    }
    world.AdvanceSeconds(1.0);
    ASSERT_EQ(m->phase(), TentacleMonster::Phase::Resting);
    Sail({200, 0, 500});   // leave the zone, come back
    world.Advance(2);
    Sail({400, 0, 20});
    world.Advance(3);
    EXPECT_EQ(m->phase(), TentacleMonster::Phase::Rising);
}

TEST_F(ZoneFixture, AKillBringsAQuietTimeOrShutsTheZone) {
    for (bool restart : {true, false}) {
        Sail({0, 0, 0});
        MakeZone(restart);
        zone->respawnTimer = 0.0f;
        world.Advance(2);
        ASSERT_TRUE(zone->monster);
        world.AdvanceSeconds(8.0);
        zone->monster->RecieveDamage(1e6f, true);
        world.AdvanceSeconds(6.0);
        EXPECT_FALSE(zone->monster) << restart;
        EXPECT_FALSE(zone->isMonsterSpawned);
        if (restart) {
            // 890 and not 900, because the new quiet time has already been running down for part
            // of the 6 s since the blow.
            EXPECT_GE(zone->respawnTimer, 890.0f);
            EXPECT_TRUE(zone->gameObject().activeSelf());
        } else {
            EXPECT_FALSE(zone->gameObject().activeSelf());
        }
        // Both turns share one world, so the old zone and its mist go at once and cannot take part
        // in the second. The ends counter is kept, which makes 2 the sum of both turns.
        DestroyImmediate(&zone->gameObject());
        DestroyImmediate(&mist->gameObject());
    }
    EXPECT_EQ(ends, 2);
}

// --- rock zones ---
namespace {
struct RocksFixture : DangersFixture {
    int layoutA = 0, layoutB = 0;
    Template a{"a", [this](GameObject&) { ++layoutA; }};
    Template b{"b", [this](GameObject&) { ++layoutB; }};
    // Index and layouts are set while the object is off, because the zone picks its layout as it
    // wakes; no frame is needed before the counters change. With active false it stays off until
    // something else switches it on.
    RocksZone* MakeRocks(int index, Vector3 at = {}, Transform* parent = nullptr, bool active = true) {
        GameObject* go = GameObject::CreateInactive("Rocks" + std::to_string(index), parent);
        go->transform().SetPosition(at);
        auto* z = go->AddComponent<RocksZone>([&](RocksZone& r) {
            r.zoneIndex = index;
            r.zoneLayouts = {&a, &b};
        });
        if (active) go->SetActive(true);
        return z;
    }
};
}  // namespace

TEST_F(RocksFixture, LayoutByIndexAndAnHourOfMemoryAcrossARestart) {
    // Index 3 takes the second layout and index 4 the first, as index % 2 gives 1 and 0.
    MakeRocks(3);
    EXPECT_EQ(layoutB, 1);
    RocksZone* z = MakeRocks(4);
    EXPECT_EQ(layoutA, 1);
    EXPECT_FALSE(z->IsVisited());
    const int64_t t = now;
    z->SetIsVisited(true);
    z->SetIsMonsterKilled(true);
    EXPECT_EQ(world.store().GetInt("rocks_lvt4", 0), t + 3600);
    EXPECT_EQ(world.store().GetInt("rocks_mnstr4", 0), t + 3600);
    DestroyImmediate(&z->gameObject());
    now = t + 3599;   // the game closed and opened again within the hour
    RocksZone* again = MakeRocks(4);
    EXPECT_TRUE(again->IsVisited());
    EXPECT_TRUE(again->IsMonsterKilled());
    now = t + 3601;
    EXPECT_FALSE(again->IsVisited());
    // Turning the clock back makes the zone visited again, so asking after the hour has passed
    // does not wipe the stored end time. SetIsVisited(false) does, by writing 0, and the default
    // of -1 below tells that 0 from a missing key.
    now = t + 100;
    EXPECT_TRUE(again->IsVisited());
    again->SetIsVisited(false);
    EXPECT_FALSE(again->IsVisited());
    EXPECT_EQ(world.store().GetInt("rocks_lvt4", -1), 0);
}

TEST_F(RocksFixture, SwitcherTurnsZonesOnAndOffAroundThePlayerWithAGap) {
    GameObject* root = GameObject::CreateInactive("RockZones");
    // Near begins off and far begins on, the opposite of what is expected, so a switcher that did
    // nothing would fail. Mid, at 450, lies between the radii 400 and 500.
    RocksZone* near = MakeRocks(0, {100, 0, 0}, &root->transform(), false);
    RocksZone* mid = MakeRocks(1, {450, 0, 0}, &root->transform(), true);
    RocksZone* far = MakeRocks(2, {900, 0, 0}, &root->transform(), true);
    auto* sw = root->AddComponent<RocksZoneSwitcher>([&](RocksZoneSwitcher& s) {
        s.player = ship;
        s.radiusActive = 400.0f;
        s.radiusInactive = 500.0f;
        s.travelSpeed = 1;
    });
    root->SetActive(true);
    EXPECT_EQ(sw->rocks.size(), 3u) << "inactive zones are found too";
    Sail({0, 0, 0});
    world.Advance(3);
    EXPECT_TRUE(near->gameObject().activeSelf());
    EXPECT_TRUE(mid->gameObject().activeSelf()) << "between the radii a zone keeps its state";
    EXPECT_FALSE(far->gameObject().activeSelf());
    // The gap holds in both directions: switched off by hand, mid is not turned on again. With a
    // single radius, a ship at the edge would make a zone flicker on and off.
    mid->gameObject().SetActive(false);
    world.Advance(3);
    EXPECT_FALSE(mid->gameObject().activeSelf());
}

// --- spawn places ---
namespace {
struct SpawnPlaceFixture : RocksFixture {
    int guardians = 0, drops = 0;
    Template guardian{"guardian", [this](GameObject&) { ++guardians; }};
    Template dropT{"drop", [this](GameObject&) { ++drops; }};
    CargoDropCalculator oneGold;
    SpawnPlace* MakePlace(RocksZone* z, int minIndex) {
        // One entry a draw, and zero for both hpModProb values, so each drop is one gold pick-up
        // and the counters come out exact.
        oneGold.minCount = oneGold.maxCount = 1;
        oneGold.gold = ResourceProbInfo{nullptr, 1.0f, 1.0f, 5, 6, 5, 6};
        GameObject* go = GameObject::Create("Place", &z->transform());
        auto* drop = go->AddComponent<ActionDrop>([&](ActionDrop& d) {
            d.dropCalculator = &oneGold;
            d.dropTemplateGold = &dropT;
            d.hpModProbStart = d.hpModProbEnd = 0.0f;
        });
        return go->AddComponent<SpawnPlace>([&](SpawnPlace& s) {
            s.actionDrop = drop;
            s.minZoneIndex = minIndex;
            s.monsterDefender = &guardian;
        });
    }
};
}  // namespace

TEST_F(SpawnPlaceFixture, SpawnsTreasureAndGuardianOncePerLife) {
    RocksZone* z = MakeRocks(5);
    SpawnPlace* p = MakePlace(z, 5);
    EXPECT_EQ(drops, 0) << "it waits a moment first";
    world.AdvanceSeconds(0.2);
    EXPECT_TRUE(p->isSpawned);
    EXPECT_EQ(drops, SpawnPlace::kDrops);
    EXPECT_EQ(guardians, 1);
    EXPECT_EQ(p->transform().childCount(), 6) << "treasure and guardian under the place";
    z->gameObject().SetActive(false);
    world.Advance(2);
    z->gameObject().SetActive(true);
    world.AdvanceSeconds(0.5);
    EXPECT_EQ(drops, SpawnPlace::kDrops) << "switched off and on: nothing more";
    EXPECT_EQ(guardians, 1);
}

TEST_F(SpawnPlaceFixture, VisitedZonesKeepTheirGuardianLowIndicesHaveNone) {
    struct Case {
        int index, minIndex;
        bool visited, killed;
        int drops, guardians;
    } cases[] = {
        {14, 15, false, false, 5, 0},   // a near zone: treasure only
        {15, 15, true, false, 0, 1},    // taken within the hour: the guardian still stands
        {16, 15, false, true, 5, 0},    // its guardian killed within the hour
    };
    // Zones of earlier cases stay in the world, but their places have already spawned, and each
    // case has its own index and so its own stored keys. The marks are set before MakePlace,
    // because the place goes by them when it spawns, a moment after it is made.
    for (const Case& c : cases) {
        drops = guardians = 0;
        RocksZone* z = MakeRocks(c.index);
        z->SetIsVisited(c.visited);
        z->SetIsMonsterKilled(c.killed);
        MakePlace(z, c.minIndex);
        world.AdvanceSeconds(0.2);
        EXPECT_EQ(drops, c.drops) << c.index;
        EXPECT_EQ(guardians, c.guardians) << c.index;
    }
}

TEST_F(SpawnPlaceFixture, TreasureSkillFollowsTheRoamingRuleAndPickingItUpMarksTheZone) {
    GameObject* spawner = GameObject::Create("Spawner");
    spawner->AddComponent<PirateZoneSpawner>([&](PirateZoneSpawner& s) {
        s.player = ship;
        s.startRadius = 100.0f;
        s.zoneRadius = 200.0f;
    });
    RocksZone* z = MakeRocks(2, {5000, 0, 0});   // far beyond the top of the skill rule
    // A minimum of 99 against index 2 keeps the guardian out, so that only the five pick-ups lie
    // under the place.
    SpawnPlace* p = MakePlace(z, 99);
    // Real pick-ups, to collect; gold grows with the level of the drop.
    Template gold = Template("gold", [](GameObject& root) { root.AddComponent<ShipsPickerResourcesList>(); });
    // Changed after MakePlace, which writes its own values into oneGold and the drop, and before
    // the world advances, since the place spawns only after its short wait.
    p->actionDrop->dropTemplateGold = &gold;
    oneGold.gold = ResourceProbInfo{nullptr, 1.0f, 1.0f, 0, 1, 160, 161};   // 10 gold a level
    world.AdvanceSeconds(0.2);
    auto pickers = p->gameObject().GetComponentsInChildren<ShipsPickerResourcesList>();
    ASSERT_EQ(pickers.size(), 5u);
    EXPECT_FALSE(z->IsVisited());
    // The pick-up is raised by hand on one of the five, so the gold counted below comes from a
    // single drop: at 10 gold a level, levels 11 to 14 give 110 to 140.
    pickers.front()->onDropPicked(*ship->AddComponent<ShipPickerReciever>());
    EXPECT_TRUE(z->IsVisited()) << "the first treasure picked up marks the zone";
    const int g = PlayersResources::gold().value();
    EXPECT_GE(g, 110) << "skill 11 to 14 far out, five points a skill: levels 11 to 14";
    EXPECT_LE(g, 140);
}
