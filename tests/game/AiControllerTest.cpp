#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "game/ai/ControlledByAIShip.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {
using testing::MakeIsland;
using testing::NewFaction;
using S = ControlledByAI::ShipState;

struct AiRig {
    std::unique_ptr<Faction> own = NewFaction(11), enemyFaction = NewFaction(0);
    ControlledByAIShip* ai = nullptr;
    Ship* ship = nullptr;
    DamageReciever* enemy = nullptr;

    explicit AiRig(S start = S::STATE_IDLE) {
        GameObject* go = GameObject::CreateInactive("Pirate");
        ship = go->AddComponent<Ship>([&](Ship& s) { s.faction = own.get(); });
        go->AddComponent<DamageReciever>();
        ai = go->AddComponent<ControlledByAIShip>([&](ControlledByAIShip& a) {
            a.shipState = start;
            a._angleO = -90.0f;
            a.islandsLayerMask = Layers::Mask(Layers::Islands);
        });
        go->SetActive(true);
    }
    DamageReciever* AddEnemy(Vector3 pos, float yaw = 0.0f) {
        GameObject* e = GameObject::Create("Enemy");
        e->transform().SetPositionAndRotation(pos, Quat::Euler(0, yaw, 0));
        enemy = e->AddComponent<DamageReciever>([&](DamageReciever& r) { r.SetFaction(enemyFaction.get()); });
        return enemy;
    }
};

TEST(ControlledByAI, EntersItsStateTwoFramesAfterCreationWithSailsByState) {
    TestWorld world;
    AiRig idle(S::STATE_IDLE), attack(S::STATE_AGRESSIVE), inert(S::STATE_NONE);
    attack.AddEnemy({0, 0, 100});   // within the chase, far beyond agroRadius
    world.Advance(1);
    EXPECT_EQ(idle.ai->currentState, S::STATE_NONE);
    world.Advance(2);
    EXPECT_EQ(idle.ai->currentState, S::STATE_IDLE);
    EXPECT_FALSE(idle.ship->isSailsEnabled());
    EXPECT_EQ(attack.ai->currentState, S::STATE_AGRESSIVE);
    EXPECT_TRUE(attack.ship->isSailsEnabled());
    EXPECT_EQ(inert.ai->currentState, S::STATE_NONE);
    EXPECT_FALSE(inert.ai->HasStateFunction());
}

TEST(ControlledByAI, TransitionLimits) {
    // Squared distances chosen to be exact in floats: 900 = 30², 4500 = 5 × 30², 18000 = 20 × 30².
    struct Case {
        const char* what;
        S from;
        Vector3 enemy;
        S to;
    };
    const Case cases[] = {
        {"idle, enemy exactly at agroRadius", S::STATE_IDLE, {18, 0, 24}, S::STATE_IDLE},
        {"idle, enemy just inside agroRadius", S::STATE_IDLE, {18, 0, 23.9f}, S::STATE_AGRESSIVE},
        {"chase, enemy exactly at the chase limit", S::STATE_AGRESSIVE, {120, 0, 60}, S::STATE_AGRESSIVE},
        {"chase, enemy just beyond the chase limit", S::STATE_AGRESSIVE, {120, 0, 60.1f}, S::STATE_BACK_TO_RESPAWN},
        {"return, enemy exactly at the return radius", S::STATE_BACK_TO_RESPAWN, {60, 0, 30}, S::STATE_BACK_TO_RESPAWN},
        {"return, enemy just inside the return radius", S::STATE_BACK_TO_RESPAWN, {60, 0, 29.9f}, S::STATE_AGRESSIVE},
    };
    for (const auto& c : cases) {
        TestWorld world;
        AiRig rig(S::STATE_NONE);
        world.Advance(3);
        rig.ai->SwitchState(c.from, true);
        rig.ai->spawnPosition = {0, 0, -500};   // far from home, so a return does not end at once
        rig.AddEnemy(c.enemy);
        rig.ai->CallState(rig.enemy);
        EXPECT_EQ(rig.ai->currentState, c.to) << c.what;
    }
}

TEST(ControlledByAI, ChaseTimers) {
    TestWorld world;
    AiRig rig(S::STATE_AGRESSIVE);
    rig.AddEnemy({0, 0, 100});
    rig.ai->spawnPosition = {0, 0, -500};
    world.Advance(3);
    const float start = rig.ai->incomingDamageTimer - 60.0f;   // the fresh chase began on the first drive
    EXPECT_NEAR(start, Time::timeSinceLevelLoad(), 0.05f);
    world.AdvanceSeconds(10);
    rig.ai->GetComponent<DamageReciever>()->RecieveDamage(1.0f, true);
    EXPECT_NEAR(rig.ai->incomingDamageTimer, start + 40.0f, 0.05f);   // shortened from start + 60
    world.AdvanceSeconds(29.9);
    EXPECT_EQ(rig.ai->currentState, S::STATE_AGRESSIVE);
    world.AdvanceSeconds(0.2);
    EXPECT_EQ(rig.ai->currentState, S::STATE_BACK_TO_RESPAWN);
    EXPECT_NEAR(rig.ai->ignoreEnemiesAtTravelToSpawn, start + 40.0f + 60.0f, 0.05f);

    // Within the ignore window a nearby enemy is ignored, but a hit turns it back at once.
    rig.enemy->transform().SetPosition(rig.ai->transform().position() + Vector3(5, 0, 0));
    world.Advance(1);
    EXPECT_EQ(rig.ai->currentState, S::STATE_BACK_TO_RESPAWN);
    rig.ai->GetComponent<DamageReciever>()->RecieveDamage(1.0f, true);
    EXPECT_EQ(rig.ai->currentState, S::STATE_AGRESSIVE);
    EXPECT_TRUE(rig.ship->isSailsEnabled());
}

TEST(ControlledByAI, WithoutEnemiesAnAttackerTurnsHomeInTheSameFrameAndIdlesAtItsPost) {
    TestWorld world;
    AiRig rig(S::STATE_AGRESSIVE);
    world.Advance(3);
    EXPECT_EQ(rig.ai->currentState, S::STATE_BACK_TO_RESPAWN);
    EXPECT_DOUBLE_EQ(rig.ai->ignoreEnemiesAtTravelToSpawn, -1.0f);
    struct Case {
        Vector3 post;
        S state;
    };
    const Case cases[] = {{{0, 0, 3.2f}, S::STATE_BACK_TO_RESPAWN}, {{0, 0, 3.0f}, S::STATE_IDLE}};
    for (const auto& c : cases) {
        rig.ai->spawnPosition = c.post;
        rig.ai->CallState(nullptr);
        EXPECT_EQ(rig.ai->currentState, c.state) << c.post.z;
    }
    EXPECT_FALSE(rig.ship->isSailsEnabled());
    EXPECT_LT(rig.ai->incomingDamageTimer, 0.0f);
}

TEST(ControlledByAI, SteeringOfPursuitAndCloseManoeuvre) {
    TestWorld world;
    AiRig rig(S::STATE_AGRESSIVE);
    world.Advance(3);
    ControlledByAI& ai = *rig.ai;
    // Plain pursuit: heading to the target, thrust eased beyond 60 degrees off the bow.
    struct Pursuit {
        Vector3 target;
        float heading, dist;
    };
    const Pursuit pursuits[] = {{{0, 0, 100}, 0, 1}, {{100, 0, 100}, 45, 1}, {{100, 0, 0}, 90, 0.75f},
                                {{0, 0, -100}, 180, 0}, {{-100, 0, -173.2f}, 210, 0.25f}};
    for (const auto& p : pursuits) {
        ai.CalculateControlsInfo(p.target);
        EXPECT_NEAR(Mathf::DeltaAngle(-ai.controlsInfo.angle, p.heading), 0.0f, 0.05f) << p.heading;
        EXPECT_NEAR(ai.controlsInfo.dist, p.dist, 1e-3f) << p.heading;
        EXPECT_TRUE(ai.controlsInfo.active);
    }
    // Close range (the limit exactly at targetNormalOffset uses the manoeuvre), enemy heading 90.
    struct Close {
        Vector3 enemy;
        float heading;
    };
    const Close closes[] = {
        {{0, 0, 30}, 270},      // 30 ahead of us, we sit abeam of it: opposite course
        {{20, 0, 0}, 90},       // it sails away from us 20 ahead: we are astern, so follow its course
        {{-3, 0, 5}, 0},        // on top of it: turn square away to the side our bow points to
    };
    rig.AddEnemy({0, 0, 30}, 90.0f);
    for (const auto& c : closes) {
        rig.enemy->transform().SetPosition(c.enemy);
        ai.AttackTarget(*rig.enemy);
        EXPECT_NEAR(Mathf::DeltaAngle(-ai.controlsInfo.angle, c.heading), 0.0f, 0.05f) << c.enemy.x;
        EXPECT_FLOAT_EQ(ai.controlsInfo.dist, 1.0f);
    }
}

TEST(ControlledByAI, IslandsAreAvoided) {
    TestWorld world;
    auto pirates = NewFaction(11);
    IslandCapturable* island = MakeIsland("rock", pirates.get(), {0, 0, 0});   // zone centre (0, 0, 50), R 60
    GameObject* rock = GameObject::Create("Rock");
    rock->SetLayer(Layers::Islands);
    rock->transform().SetPosition({0, 0, 50});
    rock->AddComponent<CircleCollider>([](CircleCollider& c) {
        c.radius = 20.0f;
        c.height = 20.0f;
    });
    AiRig rig(S::STATE_AGRESSIVE);
    world.Advance(3);
    ControlledByAI& ai = *rig.ai;

    // Deep inside the zone (0.5 R from the centre) with the island in the way: straight out to 2 R.
    ai.transform().SetPosition({0, 0, 20});
    Vector3 target{0, 0, 100};
    ai.ModifyTargetInsideIslandZone(target);
    EXPECT_LT(Vec::Distance(target, Vector3(0, 0, -70)), 1e-3f);
    // Near the edge: round the island, 30 degrees ahead on 0.9 R.
    ai.transform().SetPosition({0, 0, -5});
    target = {30, 0, 100};
    ai.ModifyTargetInsideIslandZone(target);
    EXPECT_LT(Vec::Distance(target, Vector3(0, 0, 50) + Vec::FromYaw(150.0f) * 54.0f), 1e-2f);
    // A clear line leaves the target alone.
    ai.transform().SetPosition({40, 0, 0});
    target = {40, 0, 100};
    ai.ModifyTargetInsideIslandZone(target);
    EXPECT_EQ(target, Vector3(40, 0, 100));

    // An enemy close by inside the zone: head out along the line from the centre through it.
    ai.transform().SetPosition({10, 0, 60});
    rig.AddEnemy({20, 0, 50}, 0.0f);
    ai.AttackTarget(*rig.enemy);
    EXPECT_NEAR(Mathf::DeltaAngle(-ai.controlsInfo.angle, 90.0f), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(ai.controlsInfo.dist, 1.0f);
    (void)island;
}

}  // namespace
}  // namespace gw
