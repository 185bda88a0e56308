/*
 * Exercises raids on captured islands: when a raid is armed, how long the wait is, and how it ends
 * in a loss or a win. RaidRig builds the islands, the raid controller and its templates, and logs
 * the start, failed and success events in order. The raid tests move simulated time past each
 * deadline and compare that log with the state of the target island, its spawner and the panel. A
 * negative timer means that nothing is counting down. The last test drives the arrow alone,
 * without a raid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ShipDefendersParams.h"
#include "game/islands/ReCaptureDefenderSpawner.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/islands/ReCaptureTraceMarker.h"
#include "support/IslandFixture.h"

namespace gw {
namespace {
using testing::DefenderTemplates;
using testing::MakeHub;
using testing::MakeIsland;
using testing::NewFaction;

// Must be declared after the TestWorld, because Build creates game objects. The spawner template
// captures this and hands out addresses of other members, so the rig must not be copied or moved
// while it is in use.
struct RaidRig {
    std::unique_ptr<Faction> own = NewFaction(0), pirates = NewFaction(11);
    DefenderTemplates defenders;
    Template arrow{"Arrow", [](GameObject& root) {
                       GameObject* a = GameObject::Create("Visible", &root.transform());
                       root.AddComponent<ReCaptureTraceMarker>([&](ReCaptureTraceMarker& m) { m.arrowObject = a; });
                   }};
    Template marker{"RaiderMarker", [](GameObject&) {}};
    Template spawner{"RaidSpawner", [this](GameObject& root) {
                         root.AddComponent<ReCaptureDefenderSpawner>([this](ReCaptureDefenderSpawner& s) {
                             s.shipTemplate = &defenders.ship;
                             s.traceMarkerTemplate = &arrow;
                             s.markerTemplate = &marker;
                         });
                     }};
    GameObject* player = nullptr;
    GameObject* panel = nullptr;
    std::vector<IslandCapturable*> islands;
    ReCaptureIsland* raids = nullptr;
    std::vector<std::string> events;

    // `held` pirate islands captured by the player, `free` still pirate, one home island.
    void Build(int held, int free, int firstDelay = 300) {
        player = GameObject::Create("Player");
        MakeHub(own.get(), player);
        IslandCapturable* home = MakeIsland("home", own.get(), {-1000, 0, 0});
        // The home island counts as held too, so the held total is always `held` + 1.
        home->isCapturedByDefault = true;
        for (int i = 0; i < held + free; ++i) {
            IslandCapturable* isl = MakeIsland("p" + std::to_string(i), pirates.get(), {100.0f * i, 0, 500}, &defenders);
            // Writes the captured state directly. A test that wants a capture during play calls
            // SetCaptured() instead.
            if (i < held) isl->isIslandCaptured->SetValue(true);
            islands.push_back(isl);
        }
        panel = GameObject::Create("RaidPanel");
        // Created inactive so that the three subscriptions below are in place before the raids
        // start running. Activated first, it could raise an event that the log would miss.
        GameObject* go = GameObject::CreateInactive("Raids");
        raids = go->AddComponent<ReCaptureIsland>([&](ReCaptureIsland& r) {
            r.spawnerTemplate = &spawner;
            r.recaptureState = panel;
            // Equal limits take the chance out of the first wait, so the tests can step to its
            // exact end.
            r.firstDelayMin = r.firstDelayMax = firstDelay;
        });
        raids->onStartRecapture.Subscribe([this] { events.push_back("start"); });
        raids->onRecaptureEnd_Failed.Subscribe([this] { events.push_back("failed"); });
        raids->onRecaptureEnd_Success.Subscribe([this] { events.push_back("success"); });
        go->SetActive(true);
    }
};

TEST(ReCaptureIsland, NineHeldIslandsArmNothingTheTenthArmsTheFirstWait) {
    TestWorld world;
    RaidRig rig;
    rig.Build(8, 2);   // 8 captured + the home island = 9 held
    EXPECT_EQ(ReCaptureIsland::CountHeldIslands(), 9);
    // Far longer than the 300 s first wait, so a raid armed by mistake would show up in the
    // timers, the panel or the log.
    world.AdvanceSeconds(2000);
    EXPECT_LT(rig.raids->timeBeforeCapture, 0.0f);
    EXPECT_LT(rig.raids->timeRecapture, 0.0f);
    EXPECT_FALSE(rig.panel->activeSelf());
    EXPECT_TRUE(rig.events.empty());

    // Indices 0 to 7 were captured in Build, so 8 is the first free island and makes the tenth
    // held one.
    rig.islands[8]->SetCaptured();
    EXPECT_LT(rig.raids->timeBeforeCapture, 0.0f);   // armed 0.1 s after the capture
    world.AdvanceSeconds(0.12);
    // Of the 0.12 s, 0.1 s passes before arming, so at most about 0.02 s has been counted off and
    // the tolerance of 0.05 covers it.
    EXPECT_NEAR(rig.raids->timeBeforeCapture, 300.0f, 0.05f);
}

TEST(ReCaptureIsland, WaitingTimeByHeldIslands) {
    TestWorld world;
    RaidRig rig;
    rig.Build(0, 0);
    ReCaptureIsland& r = *rig.raids;
    // Past the first run, the wait comes from the three ranges below instead of the fixed first
    // delay.
    r.isFirstRun = false;
    r.reCaptureTimeouts10 = {100, 200};
    r.reCaptureTimeouts20 = {300, 400};
    r.reCaptureTimeouts30 = {1000, 1100};
    struct Case {
        int held;
        float lo, hi;
    };
    // Between the marks at 10, 20 and 30 islands both limits are interpolated. 15 lies halfway
    // between {100, 200} and {300, 400}, which gives {200, 300}; 25 gives {650, 750}. Below 10 and
    // above 30 the nearest range applies unchanged.
    const Case cases[] = {{5, 100, 200}, {10, 100, 200}, {15, 200, 300}, {20, 300, 400}, {25, 650, 750}, {35, 1000, 1100}};
    int made = 1;   // the home island
    for (const auto& c : cases) {
        // Islands are added and not removed, and `made` carries over from case to case, so the
        // cases must stay in ascending order of `held`.
        for (; made < c.held; ++made) MakeIsland("x" + std::to_string(made), rig.own.get(), {})->isCapturedByDefault = true;
        ASSERT_EQ(ReCaptureIsland::CountHeldIslands(), std::max(1, c.held));
        float lo = 1e9f, hi = -1e9f;
        for (int k = 0; k < 400; ++k) {
            const float w = r.DrawWaitingTime();
            lo = std::min(lo, w);
            hi = std::max(hi, w);
        }
        EXPECT_GE(lo, c.lo) << c.held;
        EXPECT_LE(hi, c.hi) << c.held;
        // The draws must reach within 10 s of both ends. Each range is 100 s wide, so for even
        // draws the chance that 400 of them all miss such a strip is 0.9 to the power of 400,
        // practically zero.
        EXPECT_LT(lo, c.lo + 10) << c.held;
        EXPECT_GT(hi, c.hi - 10) << c.held;
    }
}

TEST(ReCaptureIsland, ARaidNeverAnsweredLosesTheIsland) {
    TestWorld world;
    RaidRig rig;
    // Nine captured islands and home make ten, just enough to arm a raid. It starts after 0.1 + 5
    // s, so 5.3 s lands shortly after the start.
    rig.Build(9, 0, 5);
    world.AdvanceSeconds(5.3);
    ASSERT_EQ(rig.events, std::vector<std::string>{"start"});
    IslandCapturable* target = rig.raids->GetTargetIsland();
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->id, "home");   // the player's own islands are never raided
    EXPECT_TRUE(rig.panel->activeSelf());
    ReCaptureDefenderSpawner* spawner = rig.raids->targetSpawner.get();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->transform().parent(), &target->transform());
    EXPECT_LT(Vec::Distance(spawner->transform().position(), target->GetZoneCenter()), 1e-3f);
    ASSERT_TRUE(spawner->tracer);
    EXPECT_EQ(spawner->tracer->transform().parent(), &rig.player->transform());

    // The countdown text changes once per whole second.
    std::vector<std::string> shown;
    // 200 frames are about 3.3 s, in which the whole second changes three or four times.
    for (int f = 0; f < 200; ++f) {
        world.Advance(1);
        if (shown.empty() || shown.back() != rig.raids->timerString) shown.push_back(rig.raids->timerString);
    }
    EXPECT_GE(shown.size(), 3u);
    EXPECT_LE(shown.size(), 5u);

    int lossEvents = 0;
    // Subscribed only after the raid has begun, so the counter sees the loss and none of the
    // earlier captures.
    target->onIslandCapturedEvent.Subscribe([&](IslandCapturable*) { ++lossEvents; });
    world.AdvanceSeconds(300);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"start", "failed"}));
    EXPECT_FALSE(target->IsCaptured());
    EXPECT_EQ(lossEvents, 1);
    EXPECT_FALSE(rig.panel->activeSelf());
    EXPECT_EQ(rig.raids->GetTargetIsland(), nullptr);
    // 8 + home still held: below the threshold, so nothing new is armed.
    EXPECT_LT(rig.raids->timeBeforeCapture, 0.0f);
}

TEST(ReCaptureIsland, SinkingTheRaiderWinsTheRaidAndRearms) {
    TestWorld world;
    RaidRig rig;
    // Eleven islands are held with home, so the threshold is still met after the raid and a new
    // wait can be armed.
    rig.Build(10, 0, 5);
    world.AdvanceSeconds(5.3);
    ASSERT_EQ(rig.events, std::vector<std::string>{"start"});
    IslandCapturable* target = rig.raids->GetTargetIsland();
    ReCaptureDefenderSpawner* spawner = rig.raids->targetSpawner.get();
    ASSERT_NE(spawner, nullptr);
    target->shipsSkill = 6;
    // Called directly in place of the player sailing into the zone.
    spawner->OnZoneEnter();
    spawner->OnZoneEnter();   // the second entry makes no second raider
    // A Ref turns false once its object is destroyed, which the checks on the raider and the arrow
    // below rely on.
    Ref<DamageReciever> raider = spawner->defender;
    ASSERT_TRUE(raider);
    EXPECT_EQ(SceneInfo::levelHolder()->transform().childCount(), 1);
    // Cell 0 for skill 6, the value set on the island above, is where the raider has to appear.
    const Vector3 cell0 = target->GetDefendersSpawner()->GetSpawnDefendersPosition(0, 6);
    EXPECT_LT(Vec::Distance(raider->transform().position(), cell0), 1e-3f);
    EXPECT_EQ(raider->GetComponent<Ship>()->faction.get(), rig.pirates.get());
    EXPECT_LE(raider->GetComponent<ShipParams>()->sails, 75);
    EXPECT_EQ(raider->GetComponent<ShipParams>()->fishing, 30);
    Ref<ReCaptureTraceMarker> arrow = spawner->tracer;
    EXPECT_EQ(arrow->target.get(), &raider->gameObject());

    world.Advance(2);
    world.AdvanceSeconds(100);
    raider->RecieveDamage(1e6f, true);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"start", "success"}));
    EXPECT_LT(rig.raids->timeRecapture, 0.0f);
    EXPECT_TRUE(target->IsCaptured());
    world.Advance(1);
    EXPECT_FALSE(arrow);   // the arrow goes with the raid
    EXPECT_TRUE(raider);   // the raider itself stays in the sea
    world.AdvanceSeconds(0.12);
    EXPECT_GT(rig.raids->timeBeforeCapture, 0.0f);
    // No second "start" within 400 s shows that the new wait is not the 5 s of the first run.
    world.AdvanceSeconds(400);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"start", "success"}));
}

TEST(ReCaptureTraceMarker, PointsAtTheTargetAndHidesNearIt) {
    TestWorld world;
    GameObject* target = GameObject::Create("Target");
    GameObject* go = GameObject::Create("Arrow");
    GameObject* visible = GameObject::Create("Visible", &go->transform());
    auto* m = go->AddComponent<ReCaptureTraceMarker>([&](ReCaptureTraceMarker& t) {
        t.arrowObject = visible;
        // With these two values the yaw is 90 minus the target's angle in the x-z plane, measured
        // from +x. A target on +x has angle 0 and gives 90, one on +z has 90 and gives 0, and one
        // on -x has 180 and gives -90, which is 270.
        t.angleMultiplier = -1.0f;
        t.angleOffset = 90.0f;
    });
    m->SetTarget(&target->transform());
    struct Case {
        Vector3 pos;
        float yaw;
        bool visible;
    };
    // The arrow is hidden at a distance of 29 and shown at 30. The last case follows the hidden
    // one, so it also checks that the arrow comes back.
    const Case cases[] = {{{100, 0, 0}, 90, true}, {{0, 0, 100}, 0, true}, {{-100, 0, 0}, 270, true}, {{0, 0, 29}, 0, false},
                          {{0, 0, -30}, 180, true}};
    for (const auto& c : cases) {
        target->transform().SetPosition(c.pos);
        world.Advance(1);
        // Compares through DeltaAngle because a yaw of 359.99 is as good as 0.
        EXPECT_NEAR(Mathf::DeltaAngle(go->transform().eulerAngles().y, c.yaw), 0.0f, 1e-2f) << c.pos.x << "," << c.pos.z;
        EXPECT_EQ(visible->activeSelf(), c.visible) << c.pos.x << "," << c.pos.z;
    }
}

}  // namespace
}  // namespace gw
