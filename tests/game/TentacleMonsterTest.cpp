// The tentacle monster: the ring, rising in front of the ship, staying up while the ship is
// near, the retreat and the one second rise, hits on its parts, the strike, and its death.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/physics/CircleCollider.h"
#include "game/core/SceneInfo.h"
#include "game/economy/ActionDrop.h"
#include "game/monsters/TentacleMonster.h"
#include "game/monsters/TentacleMonsterItem.h"
#include "game/economy/CargoDropCalculator.h"
#include "tests/game/CombatFixture.h"

using namespace gw;
using namespace gw::testing;

namespace {
// The triggers, templates and event counters here are the test's instruments: hides, kills and
// drops count what the monster announces, so a test can check both that something happened and
// that it happened once.
struct TentacleFixture : ::testing::Test {
    TestWorld world;
    std::unique_ptr<Faction> monsters = MakeFaction(0), player = MakeFaction(1);
    GameObject* ship = nullptr;
    std::shared_ptr<AnimatorController> ctrl;
    int hides = 0, kills = 0, drops = 0;
    // Builds no visible pick-up; it counts how often the template is instantiated, so drops equals
    // the number of pick-ups spawned.
    Template dropTemplate{"drop", [this](GameObject&) { ++drops; }};
    CargoDropCalculator oneGold;   // every drop: one gold pick-up

    // The ship has to exist before the hub, because SceneInfo is handed the ship as
    // playersTransform while it is being added. The player faction on the ship's DamageReciever
    // makes it an enemy of the monster's own faction.
    void SetUp() override {
        ship = GameObject::Create("Ship");
        ship->AddComponent<DamageReciever>([&](DamageReciever& r) { r.SetFaction(player.get()); });
        GameObject::Create("Hub")->AddComponent<SceneInfo>([&](SceneInfo& h) { h.playersTransform = ship; });
        ctrl = AnimatorController::Create();
        ctrl->State("Idle", AnimationClip::Create("idle", 2.0f, true)).State("Strike", AnimationClip::Create("s", 1.0f));
        // "Take Damage" and "Die" appear in no transition, so nothing consumes them: once fired
        // they stay set until a test resets them. The hit and death tests rely on this when they
        // call IsTriggerSet.
        ctrl->Trigger("attack").Trigger("Take Damage").Trigger("Die");
        // The zero duration makes the state read as "Strike" without a blend. There is no
        // transition back to "Idle", so a single strike leaves a lasting trace.
        ctrl->Transition("Idle", "Strike").If("attack").Duration(0.0f);
    }
    // Builds the monster under an inactive root, fills in the tentacles, head and drop spawner,
    // subscribes the counters, and activates the root last. The parts need m before the lists are
    // complete, so activating earlier would start a monster with an empty ring. It begins at z =
    // 100, far from where it should surface, which makes the move in front of the ship visible.
    TentacleMonster* Make(int tentacleCount) {
        GameObject* root = GameObject::CreateInactive("Monster");
        root->transform().SetPosition({0, 0, 100});
        auto* m = root->AddComponent<TentacleMonster>([&](TentacleMonster& t) {
            t.monsterFaction = monsters.get();
            t.defaultHP = 100.0f;
        });
        auto part = [&](const std::string& name) {
            GameObject* go = GameObject::Create(name, &root->transform());
            go->AddComponent<Animator>([&](Animator& a) { a.controller = ctrl; });
            go->AddComponent<CircleCollider>([](CircleCollider& c) {
                c.isTrigger = true;
                c.radius = 2.0f;
                c.height = 30.0f;
            });
            return go->AddComponent<TentacleMonsterItem>([&](TentacleMonsterItem& i) {
                i.monster = m;
                i.attackTrigger = "attack";
            });
        };
        for (int i = 0; i < tentacleCount; ++i) m->tentacles.push_back(part("T" + std::to_string(i)));
        m->head = part("Head");
        GameObject* dropObj = GameObject::Create("Drop", &root->transform());
        // Equal minimum and maximum take the chance out of the count, so the number of pick-ups
        // follows directly from the number of drops.
        oneGold.minCount = oneGold.maxCount = 1;
        oneGold.gold = ResourceProbInfo{nullptr, 1.0f, 1.0f, 5, 6, 5, 6};
        m->dropSpawner = dropObj->AddComponent<ActionDrop>([&](ActionDrop& d) {
            d.dropCalculator = &oneGold;
            d.dropTemplateGold = &dropTemplate;
            d.hpModProbStart = d.hpModProbEnd = 0.0f;
        });
        m->onHide.Subscribe([this] { ++hides; });
        m->onKilled.Subscribe([this] { ++kills; });
        root->SetActive(true);
        return m;
    }
    // Moves the ship in one jump; no sailing happens in between, so distance to the monster
    // changes from one frame to the next.
    void Sail(Vector3 to) { ship->transform().SetPosition(to); }
};
}  // namespace

TEST_F(TentacleFixture, RingOfTentaclesOnTheEllipse) {
    TentacleMonster* m = Make(6);
    // The radii are changed after Make but before the first frame, and the ring is read after that
    // frame. Six tentacles give steps of 360 / 6 = 60 degrees: tentacle 1 belongs at x = 30 * cos
    // 60 = 15 and z = 20 * sin 60 = 17.3, turned by -60.
    m->tentacleRadiusX = 30.0f;
    m->tentacleRadiusZ = 20.0f;
    world.Advance(1);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60.0f;
        const Transform& t = m->tentacles[static_cast<size_t>(i)]->transform();
        EXPECT_NEAR(t.localPosition().x, 30.0f * std::cos(a * Mathf::Deg2Rad), 1e-3f) << i;
        EXPECT_NEAR(t.localPosition().z, 20.0f * std::sin(a * Mathf::Deg2Rad), 1e-3f) << i;
        // Compared through DeltaAngle because Euler angles may come back wrapped: 300 and -60 are
        // the same heading.
        EXPECT_NEAR(Mathf::DeltaAngle(t.localEulerAngles().y, -a), 0.0f, 0.01f) << i;
    }
    EXPECT_EQ(m->faction(), monsters.get());
    EXPECT_TRUE(m->tentacles[0]->GetAnimator()->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

// Follows the phases by elapsed time. A full rise takes a little over 7 s here (3.1 s for the
// tentacles, then 4.1 s for the head), which is why other tests advance 8 s to have everything up.
TEST_F(TentacleFixture, RisesInFrontStaysWhileNearSinksAndRisesOnceMore) {
    Sail({0, 0, 0});
    TentacleMonster* m = Make(4);
    world.Advance(2);
    EXPECT_NEAR(m->transform().position().z, 8.0f, 0.01f) << "eight units ahead of the bow";
    EXPECT_EQ(m->phase(), TentacleMonster::Phase::Rising);
    world.AdvanceSeconds(3.1);   // tentacles up
    EXPECT_NEAR(m->tentacles[0]->transform().localPosition().y, m->maxY, 1e-4f);
    EXPECT_TRUE(m->tentacles[0]->isActive());
    EXPECT_NEAR(m->head->transform().localPosition().y, m->minY, 1e-4f) << "the head waits";
    world.AdvanceSeconds(4.1);   // 2 s delay, 2 s rise
    EXPECT_EQ(m->phase(), TentacleMonster::Phase::Up);
    EXPECT_TRUE(m->head->isActive());
    world.AdvanceSeconds(20.0);   // the ship keeps within reach
    EXPECT_EQ(m->phase(), TentacleMonster::Phase::Up);
    EXPECT_EQ(hides, 0);

    // Puts the ship 68 units from the monster at z = 8. The tentacles are already inactive at 1.5
    // s, but onHide comes later, somewhere before 3.2 s, together with the new position at -60 + 8
    // = -52.
    Sail({0, 0, -60});   // escape
    world.AdvanceSeconds(1.5);
    EXPECT_EQ(m->phase(), TentacleMonster::Phase::Retreating);
    EXPECT_FALSE(m->tentacles[0]->isActive());
    world.AdvanceSeconds(1.7);
    EXPECT_EQ(hides, 1);
    EXPECT_NEAR(m->transform().position().z, -52.0f, 0.01f) << "risen again in front of the ship";
    world.AdvanceSeconds(7.5);
    EXPECT_EQ(m->phase(), TentacleMonster::Phase::Up);
    Sail({0, 0, -200});
    world.AdvanceSeconds(3.5);
    EXPECT_EQ(hides, 2);
    // Ten seconds is longer than a complete rise, so a third rise would have been seen as Rising
    // or Up.
    world.AdvanceSeconds(10.0);
    EXPECT_EQ(m->phase(), TentacleMonster::Phase::Resting) << "after the second escape it stays down";
    EXPECT_NEAR(m->head->transform().localPosition().y, m->minY, 1e-4f);
}

TEST_F(TentacleFixture, HitsPassToTheBodyButPlayTheHitAnimationOnce) {
    TentacleMonster* m = Make(2);
    world.Advance(2);
    BallTemplates balls;
    Template ballT = balls.Make();
    TentacleMonsterItem* part = m->tentacles[0].get();
    Animator* anim = part->GetAnimator();
    // Fires a ball far away at (500, 500) and hands its collider to the part directly. The physics
    // step therefore cannot add a hit of its own, and each call stands for exactly one hit of 10
    // damage.
    auto shoot = [&](Faction* f) {
        GameObject* b = Instantiate(ballT, {500, 0, 500}, Quat::Identity());
        auto* ball = b->GetComponent<ShipCannonBullet>();
        ball->Init({500, 0, 500}, {510, 0, 510}, 10.0f, f);
        part->OnTriggerEnter(*b->GetComponent<Collider>());
        return ball;
    };
    // The fifth shot comes 1.2 s after the first and the loop ends at 1.5 s, still inside the 2 s
    // in which the hit animation may not repeat. Damage has no such pause: 100 - 5 * 10 = 50.
    for (int i = 0; i < 5; ++i) {
        ShipCannonBullet* b = shoot(player.get());
        EXPECT_TRUE(b->spent());
        if (i == 0) {
            EXPECT_TRUE(anim->IsTriggerSet("Take Damage"));
            // Cleared by hand after the first hit, so that the check after the loop sees only a
            // trigger set by a later one.
            anim->ResetTrigger("Take Damage");
        }
        world.AdvanceSeconds(0.3);
    }
    EXPECT_FALSE(anim->IsTriggerSet("Take Damage")) << "one hit animation in 2 s";
    EXPECT_FLOAT_EQ(m->hp, 50.0f) << "every hit reached the body";
    ShipCannonBullet* own = shoot(monsters.get());
    EXPECT_FALSE(own->spent()) << "its own faction's ball passes through";
    EXPECT_FLOAT_EQ(m->hp, 50.0f);
}

TEST_F(TentacleFixture, PartsTurnToTheirTargetAndStrikeOnlyWithinReach) {
    Sail({0, 0, 0});
    TentacleMonster* m = Make(1);
    world.AdvanceSeconds(8.0);   // everything up
    TentacleMonsterItem* part = m->tentacles[0].get();
    // Reach, timer, trigger and state are set by hand so that nothing left over from the eight
    // seconds of rising decides the result. Play("Idle") is needed because the controller has no
    // way out of "Strike".
    part->attackDist = 10.0f;
    part->attackTimer = -1.0f;
    Animator* anim = part->GetAnimator();
    anim->ResetTrigger("attack");
    anim->Play("Idle");
    const Vector3 p = part->transform().position();
    // At 15 units sideways and 3 up the ship is beyond the reach of 10 whether or not height
    // counts; at 8 and 3 (8.5 in a straight line) it is within reach either way. With +z as
    // heading 0, the direction -x is 270 degrees.
    Sail(p + Vector3(-15, 3, 0));   // to its west, beyond reach
    world.AdvanceSeconds(3.0);
    EXPECT_NEAR(Mathf::DeltaAngle(part->transform().eulerAngles().y, 270.0f), 0.0f, 1.0f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle")) << "no strike out of reach";
    Sail(p + Vector3(-8, 3, 0));
    world.Advance(3);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Strike"));
}

TEST_F(TentacleFixture, DeathPartByPartThenSinkingThenThreeDrops) {
    Sail({0, 0, 0});
    TentacleMonster* m = Make(4);
    world.AdvanceSeconds(8.0);
    // A Ref turns false once its object is destroyed, which lets the last line ask about the
    // monster without touching freed memory.
    Ref<TentacleMonster> ref(m);
    // Counts tentacles whose "Die" trigger has been fired. Since no transition consumes it, the
    // count can only grow.
    auto dying = [&] {
        int n = 0;
        for (auto& t : m->tentacles) n += t->GetAnimator()->IsTriggerSet("Die") ? 1 : 0;
        return n;
    };
    // Starts at a value the drop point cannot have, so a callback that did not run fails the
    // height check. The position is read inside onKilled because the spawner goes away with the
    // monster soon after.
    Vector3 at(-1.0f);
    m->onKilled.Subscribe([&] { at = m->dropSpawner->transform().position(); });
    m->RecieveDamage(1000.0f, true);
    EXPECT_EQ(m->phase(), TentacleMonster::Phase::Dying);
    EXPECT_EQ(dying(), 1) << "one tentacle at a time";
    // The counts bound the pace: two more tentacles, but not a third, within 0.45 s means an even
    // step lies between 0.15 and 0.225 s.
    world.AdvanceSeconds(0.45);
    EXPECT_EQ(dying(), 3);
    world.AdvanceSeconds(0.4);
    EXPECT_EQ(dying(), 4);
    EXPECT_TRUE(m->head->GetAnimator()->IsTriggerSet("Die"));
    // This brings the clock to 5.55 s after the blow, and the next wait to 5.95 s; the five
    // seconds that follow the head's turn end between the two.
    world.AdvanceSeconds(4.7);   // 2 s for the head, then 3 s of sinking
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(kills, 0);
    // Kept before the monster can disappear. Only x and z are compared later, as the head is still
    // sinking while the drops appear at height 0.
    const Vector3 head = m->head->transform().position();
    world.AdvanceSeconds(0.4);
    EXPECT_EQ(drops, 3);
    EXPECT_EQ(kills, 1);
    EXPECT_NEAR(at.x, head.x, 1e-3f);
    EXPECT_NEAR(at.z, head.z, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    world.Advance(1);
    EXPECT_FALSE(ref) << "the monster is gone";
}
