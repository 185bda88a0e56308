/*
 * Checks how a DamageReciever turns hits into lost health, which events it raises, how it is found
 * as an enemy, and how HPListenerObjects shows objects as health falls. Receivers come from
 * Fixture::Make and a frame is advanced before they are used; Counts subscribes to a receiver's
 * events and tallies them. The searches work on a registry shared by all receivers, where the
 * order of enabling decides ties. The last test compares those searches with a plain walk over the
 * enemies, using random positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/HPListenerObjects.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

struct Fixture {
    TestWorld world;
    // The fixture owns the factions and hands out raw pointers. For the player (1), pirates (0)
    // are enemies while merchants (5) are not.
    std::unique_ptr<Faction> player = MakeFaction(1), pirates = MakeFaction(0), merchants = MakeFaction(5);

    static std::unique_ptr<Faction> MakeFaction(int id) {
        auto f = std::make_unique<Faction>();
        f->id = id;
        return f;
    }
    DamageReciever* Make(const char* name, Faction* f, Vector3 pos = {}, float protection = 0.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        return go->AddComponent<DamageReciever>([&](DamageReciever& r) {
            r.SetFaction(f);
            // With a protection of 0 the callback is left as the receiver has it, so such a
            // receiver stands for one without protection.
            if (protection > 0.0f) r.GetProtection = [protection] { return protection; };
        });
    }
};

// lastRel starts at -1, outside the range of relative health, so an event that did not come is
// visible. Watch captures this, so a Counts must not be copied or moved afterwards.
struct Counts {
    int modified = 0, died = 0, damaged = 0, damagedEvent = 0, destroyed = 0;
    float lastRel = -1.0f;
    void Watch(DamageReciever& r) {
        r.onHPModified.Subscribe([this](float v) { ++modified, lastRel = v; });
        r.onDeath.Subscribe([this] { ++died; });
        r.onDamageRecieved.Subscribe([this] { ++damaged; });
        r.onDamageRecievedEvent.Subscribe([this] { ++damagedEvent; });
        r.onDestroyed.Subscribe([this](DamageReciever*) { ++destroyed; });
    }
};

TEST(DamageReciever, ProtectionArithmetic) {
    Fixture fx;
    DamageReciever* r = fx.Make("r", fx.pirates.get(), {}, 15.0f);
    fx.world.Advance();
    // A hit d against protection P takes d * d / (d + P): 20 against 15 gives 400 / 35, about
    // 11.43.
    EXPECT_NEAR(r->CalcHPMod(20.0f), 400.0f / 35.0f, 1e-4f);
    EXPECT_NEAR(r->CalcHPMod(15.0f), 7.5f, 1e-5f);  // P halves a hit of d = P
    r->RecieveDamage(20.0f);
    EXPECT_NEAR(r->hp, 100.0f - 400.0f / 35.0f, 1e-3f);
    r->RecieveDamage(5.0f, true);  // precalculated: whole
    EXPECT_NEAR(r->hp, 95.0f - 400.0f / 35.0f, 1e-3f);

    // A hit of 0 on a receiver without protection leaves a number.
    DamageReciever* bare = fx.Make("bare", fx.pirates.get());
    fx.world.Advance();
    // Here the formula would be 0 / 0, which is not a number and would spoil hp for good, so the
    // result has to be 0.
    EXPECT_EQ(bare->CalcHPMod(0.0f), 0.0f);
    bare->RecieveDamage(0.0f);
    EXPECT_TRUE(std::isfinite(bare->hp));
    EXPECT_EQ(bare->hp, 100.0f);
    EXPECT_EQ(bare->CalcHPMod(30.0f), 30.0f);  // no protection: the hit is whole
}

TEST(DamageReciever, DeathHappensOnceAndExactZeroKills) {
    Fixture fx;
    DamageReciever* r = fx.Make("r", fx.pirates.get());
    fx.world.Advance();
    Counts c;
    c.Watch(*r);
    r->RecieveDamage(40.0f, true);
    EXPECT_EQ(c.damaged, 1);
    EXPECT_EQ(c.damagedEvent, 1);
    // 100 - 40 leaves 60 of 100, reported as 0.6.
    EXPECT_FLOAT_EQ(c.lastRel, 0.6f);
    r->RecieveDamage(60.0f, true);  // exactly to 0
    EXPECT_EQ(r->hp, 0.0f);
    EXPECT_EQ(c.died, 1);
    EXPECT_EQ(c.destroyed, 1);
    // The killing hit raises onHPModified, onDeath and onDestroyed but not onDamageRecieved, so
    // this count stays at 1.
    EXPECT_EQ(c.damaged, 1);
    EXPECT_EQ(c.lastRel, 0.0f);
    r->RecieveDamage(10.0f, true);  // the dead stay dead
    EXPECT_EQ(c.died, 1);
    EXPECT_EQ(c.modified, 2);
    // Only a heal brings it back, capped at the maximum and with no death check.
    r->AddHPRelative(0.3f);
    // Adds 30% of the maximum of 100 to the 0 left by the death.
    EXPECT_FLOAT_EQ(r->hp, 30.0f);
    r->SetHPPercents(80);
    // 80 + 50 would be 130; the cap holds it at 100.
    r->AddHPRelative(0.5f);
    EXPECT_FLOAT_EQ(r->hp, 100.0f);
}

TEST(DamageReciever, InvulnerabilityOnRealTimeSpeedOnGameTime) {
    Fixture fx;
    DamageReciever* r = fx.Make("r", fx.pirates.get());
    fx.world.Advance();
    Counts c;
    c.Watch(*r);
    r->SetInvulnerability(0.5f);
    r->RecieveDamage(30.0f);
    EXPECT_EQ(r->hp, 100.0f);
    // The hit costs no health, yet the health and damage events are still raised, so listeners see
    // it.
    EXPECT_EQ(c.modified, 1);
    EXPECT_EQ(c.damaged, 1);
    EXPECT_EQ(c.damagedEvent, 1);

    // Paused: invulnerability runs out; the speed is not measured.
    Time::SetTimeScale(0.0f);
    r->transform().SetPosition({6, 0, 0});
    // 31 frames of 1/60 s are about 0.52 s, just past the 0.5 s of invulnerability, which
    // therefore runs on while game time stands still.
    fx.world.Advance(31);
    EXPECT_LT(r->invulnerabilityTime, 0.0f);
    EXPECT_EQ(r->speed(), Vec::Zero);
    r->RecieveDamage(30.0f);
    EXPECT_EQ(r->hp, 70.0f);

    Time::SetTimeScale(1.0f);
    fx.world.Advance();  // the pause jump is measured once; then steady motion
    for (int i = 0; i < 10; ++i) {
        // 10 / 60 units a frame at 60 frames a second is a speed of 10 along z. After ten frames
        // nothing of the jump along x may remain.
        r->transform().SetPosition(r->transform().position() + Vector3(0, 0, 10.0f / 60.0f));
        fx.world.Advance();
    }
    EXPECT_NEAR(r->speed().z, 10.0f, 1e-2f);
    EXPECT_NEAR(r->speed().x, 0.0f, 1e-3f);
}

TEST(DamageReciever, RegistryAndNearestEnemy) {
    Fixture fx;
    DamageReciever* me = fx.Make("me", fx.player.get());
    DamageReciever* far = fx.Make("far", fx.pirates.get(), {0, 0, 50});
    DamageReciever* friendly = fx.Make("friend", fx.merchants.get(), {0, 0, 1});
    DamageReciever* tieA = fx.Make("tieA", fx.pirates.get(), {10, 0, 0});
    DamageReciever* tieB = fx.Make("tieB", fx.pirates.get(), {-10, 0, 0});
    // Closer than any pirate, like the friend at distance 1; neither may be returned as an enemy.
    fx.Make("nofaction", nullptr, {0, 0, 2});
    fx.world.Advance();
    (void)me, (void)friendly;

    int n = 0;
    for (DamageReciever* r : DamageReciever::FindEnemies(fx.player.get())) {
        EXPECT_EQ(r->faction(), fx.pirates.get());
        ++n;
    }
    // far, tieA and tieB.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(DamageReciever::FindNearestEnemy({}, fx.player.get()), tieA);  // tie: first enabled wins
    // Three ways to leave the registry follow: switching off the object, disabling the component
    // and destroying the object. The first two take effect at once; the destroyed one is checked
    // after a frame.
    tieA->gameObject().SetActive(false);
    EXPECT_EQ(DamageReciever::FindNearestEnemy({}, fx.player.get()), tieB);
    tieB->SetEnabled(false);
    EXPECT_EQ(DamageReciever::FindNearestEnemy({}, fx.player.get()), far);
    Destroy(&far->gameObject());
    fx.world.Advance();
    EXPECT_EQ(DamageReciever::FindNearestEnemy({}, fx.player.get()), nullptr);
    EXPECT_EQ(DamageReciever::FindNearestEnemy({}, nullptr), nullptr);  // no faction: nobody is an enemy
    tieA->gameObject().SetActive(true);
    EXPECT_EQ(DamageReciever::All().back(), tieA);  // re-enabled goes to the end
}

TEST(HPListenerObjects, ThresholdsPerGroup) {
    Fixture fx;
    GameObject* model = GameObject::Create("model");
    GameObject* smoke = GameObject::Create("smoke", &model->transform());
    GameObject* fire = GameObject::Create("fire", &model->transform());
    auto* l = model->AddComponent<HPListenerObjects>(
        [&](HPListenerObjects& h) { h.objectsGroups = {{smoke, 0.5f}, {fire, 0.25f}}; });
    DamageReciever* r = fx.Make("ship", fx.pirates.get());
    // The model is not a child of the ship, so its listeners have to be handed over explicitly.
    r->CollectHPListeners(*model);
    fx.world.Advance();
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_FALSE(fire->activeSelf());
    // A group appears at its threshold, not just below it: 0.25 shows the fire as well.
    const std::tuple<float, bool, bool> cases[] = {{0.6f, false, false}, {0.4f, true, false}, {0.25f, true, true}};
    for (auto [rel, s, f] : cases) {
        // Adding 0.5 makes the cast round to the nearest percent instead of cutting down.
        r->SetHPPercents(static_cast<int>(rel * 100.0f + 0.5f));
        EXPECT_EQ(smoke->activeSelf(), s) << rel;
        EXPECT_EQ(fire->activeSelf(), f) << rel;
    }
    r->HideHPListeners();
    EXPECT_FALSE(smoke->activeSelf());
    // Showing again goes by the stored health, so at 0.25 the fire comes back without a new hit.
    r->ShowHPListeners();
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_FLOAT_EQ(l->storedHP, 0.25f);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// The grid-backed searches answer exactly as a walk over every enemy would.
TEST(DamageReciever, NearSearchMatchesFullWalk) {
    Fixture fx;
    std::vector<DamageReciever*> all;
    for (int i = 0; i < 120; ++i) {
        // 40 receivers of each faction. Only the pirates are enemies of the player, so the
        // searches have to skip the other 80.
        Faction* f = i % 3 == 0 ? fx.player.get() : (i % 3 == 1 ? fx.pirates.get() : fx.merchants.get());
        all.push_back(fx.Make("r", f, {Random::Range(-300.0f, 300.0f), 0, Random::Range(-300.0f, 300.0f)}));
    }
    fx.world.Advance();
    for (int round = 0; round < 3; ++round) {
        for (int q = 0; q < 200; ++q) {
            // Reaches 20 units past the crowd on each side, so that some circles lie partly or
            // wholly outside it.
            const Vector3 c{Random::Range(-320.0f, 320.0f), 0, Random::Range(-320.0f, 320.0f)};
            const float radius = Random::Range(5.0f, 60.0f);
            // Both sides use the same exact test, so a difference can only come from enemies that
            // the near search failed to offer.
            auto within = [&](const Vector3& p) { return Vec::HorizontalSqrDistance(p, c) <= radius * radius; };
            bool brute = false;
            for (DamageReciever* r : DamageReciever::FindEnemies(fx.player.get())) brute = brute || within(r->transform().position());
            EXPECT_EQ(DamageReciever::AnyEnemyNear(fx.player.get(), c, radius, within), brute);
            // The nearest enemy, also from far outside the crowd (every ring, then the walk).
            const Vector3 from = q % 10 == 0 ? c * 8.0f : c;
            DamageReciever* nearest = nullptr;
            float best = 0.0f;
            for (DamageReciever* r : DamageReciever::FindEnemies(fx.player.get())) {
                const float d = Vec::SqrDistance(r->transform().position(), from);
                // The strict comparison keeps the first of two equally near enemies, the same tie
                // rule as FindNearestEnemy.
                if (!nearest || d < best) nearest = r, best = d;
            }
            EXPECT_EQ(DamageReciever::FindNearestEnemy(from, fx.player.get()), nearest);
        }
        // Ships move between frames; one leaves the registry within the frame of the last build.
        for (int i = 0; i < 20; ++i)
            all[static_cast<size_t>(i * 5 + round)]->transform().SetPosition({Random::Range(-300.0f, 300.0f), 0, 0});
        fx.world.Advance();
        // Disabled after the frame, with none before the next round's searches, so they must leave
        // it out even if it was there when the grid was built. In round 1 this is a pirate,
        // all[1], which round 2 would otherwise find.
        all[static_cast<size_t>(round)]->SetEnabled(false);
    }
}

}  // namespace
}  // namespace gw
