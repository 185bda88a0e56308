/*
 * Exercises the scene hub and the small components that turn events, distance or elapsed time into
 * callbacks. Each test builds a fresh TestWorld, adds the hub or component to it and subscribes
 * lambdas that count calls. It then drives the world by direct calls or by Advance and
 * AdvanceSeconds, and compares the counters and the state. Order matters: listeners join after the
 * component was added, so whatever it raised while being added goes uncounted.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "game/core/DoActionOnCustomEvent.h"
#include "game/core/DoActionOnDistance.h"
#include "game/core/DoActionOnDistanceExit.h"
#include "game/core/DoActionOnEvent.h"
#include "game/core/GameCommon.h"
#include "game/core/SceneInfo.h"
#include "game/core/TimerEvents.h"
#include "game/ship/ShipPlayersParams.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// The lambda sets the ship while the component is being added, and the tests read
// SceneInfo::player() straight afterwards without running a frame. With no argument the hub has no
// ship, which is enough for the pause and custom event tests.
SceneInfo* MakeHub(GameObject* player = nullptr) {
    GameObject* go = GameObject::Create("SceneInfo");
    return go->AddComponent<SceneInfo>([&](SceneInfo& s) { s.playersTransform = player; });
}

TEST(SceneHubTest, PauseCountDecidesWhenTheGameResumes) {
    // Each step: +1 Pause, -1 Unpause; then the expected count and time scale.
    struct Step {
        int call;
        int count;
        float timeScale;
        const char* log;
    };
    // Pause stops time whatever the count; Unpause restarts it only once the count is zero or
    // less. The second run shows the difference: an Unpause too many leaves -1, and the Pause
    // after it brings the count to 0 with the time scale at 0 all the same.
    const std::vector<std::vector<Step>> runs = {
        {{+1, 1, 0, "Scene.Pause 1"}, {+1, 2, 0, "Scene.Pause 2"}, {-1, 1, 0, "Scene.Play 1"}, {-1, 0, 1, "Scene.Play 0"}},
        {{-1, -1, 1, "Scene.Play -1"}, {+1, 0, 0, "Scene.Pause 0"}},
    };
    for (const auto& run : runs) {
        TestWorld world;
        SceneInfo* hub = MakeHub();
        int paused = 0, resumed = 0;
        GameCommon::onPaused().Subscribe([&] { ++paused; });
        GameCommon::onUnpaused().Subscribe([&] { ++resumed; });
        int pauses = 0, plays = 0;
        for (const Step& s : run) {
            if (s.call > 0) {
                hub->Pause();
                ++pauses;
            } else {
                hub->Unpause();
                if (s.count <= 0) ++plays;
            }
            EXPECT_EQ(hub->pauseCounter, s.count);
            EXPECT_EQ(Time::timeScale(), s.timeScale);
            EXPECT_EQ(Device::screenSleepAllowed(), s.timeScale == 0.0f);
            EXPECT_TRUE(Log::Contains(s.log)) << s.log;
        }
        EXPECT_EQ(paused, pauses);
        EXPECT_EQ(resumed, plays);
        EXPECT_EQ(Log::Count("Game.Pause"), pauses);
    }
}

TEST(SceneHubTest, StaticReferencesFollowTheHub) {
    TestWorld world;
    GameObject* ship = GameObject::Create("Ship");
    GameObject* other = GameObject::Create("Other");
    SceneInfo* hub = MakeHub(ship);
    EXPECT_EQ(SceneInfo::instance(), hub);
    EXPECT_EQ(SceneInfo::player(), ship);
    hub->SetPlayersTransform(other);
    EXPECT_EQ(SceneInfo::player(), other);
    hub->RestorePlayersTransform();
    EXPECT_EQ(SceneInfo::player(), ship);

    int teleported = 0;
    SceneInfo::onPlayerTeleported().Subscribe([&] { ++teleported; });
    SceneInfo::TeleportPlayer(Vector3(5, 0, 7), Quat::Euler(0, 90, 0));
    EXPECT_EQ(ship->transform().position(), Vector3(5, 0, 7));
    EXPECT_NEAR(Vec::Yaw(ship->transform().forward()), 90.0f, 1e-3f);
    EXPECT_EQ(teleported, 1);

    hub->gameObject().SetActive(false);
    EXPECT_EQ(SceneInfo::instance(), nullptr);
    EXPECT_EQ(SceneInfo::player(), ship);  // the other references keep their values
}

TEST(SceneHubTest, CustomEventsReachOnlyExactIds) {
    TestWorld world;
    MakeHub();
    struct Listener {
        DoActionOnCustomEvent* c;
        int hits = 0;
        // No cast here sends -99, so the 0 read later proves that the event with a parameter ran
        // and that a cast without a value passes 0.
        int lastValue = -99;
    };
    std::vector<Listener> ls;
    for (const char* id : {"parked", "parked", "Parked"}) {
        auto* c = GameObject::Create(id)->AddComponent<DoActionOnCustomEvent>(
            [&](DoActionOnCustomEvent& d) { d.eventId = id; });
        ls.push_back({c});
    }
    // Subscribing waits until the vector is full: the lambdas hold references to its elements, and
    // a later push_back could move them and leave the references dangling.
    for (auto& l : ls) {
        l.c->onEvent.Subscribe([&l] { ++l.hits; });
        l.c->onEventWParam.Subscribe([&l](int32_t v) { l.lastValue = v; });
    }
    SceneInfo::CastCustomEvent("parked");
    EXPECT_EQ(ls[0].hits, 1);
    EXPECT_EQ(ls[1].hits, 1);
    EXPECT_EQ(ls[0].lastValue, 0);
    EXPECT_EQ(ls[2].hits, 0);
    EXPECT_EQ(Log::Count("On custom Event!"), 2);
    SceneInfo::CastCustomEvent("Parked", 7);
    EXPECT_EQ(ls[2].lastValue, 7);
    ls[0].c->SetEnabled(false);
    SceneInfo::CastCustomEvent("parked");
    EXPECT_EQ(ls[0].hits, 1);
    EXPECT_EQ(ls[1].hits, 2);
}

TEST(SceneHubTest, DistanceActionsIgnoreHeight) {
    TestWorld world;
    GameObject* ship = GameObject::Create("Ship");
    MakeHub(ship);
    GameObject* marker = GameObject::Create("Marker");
    marker->transform().SetPosition(Vector3(100, 500, 0));  // 100 across, 500 up: inside
    // The first component reports a change and the second a state: after the same three frames
    // outside, exits is 1 but leaves is 3. A distance of exactly 100 still counts as inside.
    auto* near = marker->AddComponent<DoActionOnDistance>();
    auto* leave = marker->AddComponent<DoActionOnDistanceExit>();
    int enters = 0, exits = 0, leaves = 0;
    near->onEnter.Subscribe([&] { ++enters; });
    near->onExit.Subscribe([&] { ++exits; });
    leave->onExit.Subscribe([&] { ++leaves; });
    world.Advance(3);
    EXPECT_TRUE(near->isInside);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 0);
    ship->transform().SetPosition(Vector3(-1, 0, 0));  // 101 away
    world.Advance(3);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(leaves, 3);  // every frame while outside
}

TEST(SceneHubTest, TimerEventsFireOnlyFromTheHullLevel) {
    struct Case {
        int hull;
        int fires;
    };
    // Hull 9 falls short of minHullLevel 2 and hull 10 reaches it. The timer runs down in both
    // cases; the level only decides whether its end raises the event.
    for (Case c : {Case{9, 0}, Case{10, 1}}) {
        TestWorld world;
        ShipPlayersParams::Get().Hull.SetValue(c.hull);
        auto* t = GameObject::Create("Timer")->AddComponent<TimerEvents>([](TimerEvents& te) {
            te.minTime = 2;
            te.maxTime = 3;
            te.minHullLevel = 2;
        });
        int fired = 0;
        t->onEvent.Subscribe([&] { ++fired; });
        world.Advance(1);
        EXPECT_FLOAT_EQ(t->time + Time::deltaTime(), 2.0f);  // the upper bound is excluded
        EXPECT_TRUE(Log::Contains("Timer resets at: 2"));
        world.AdvanceSeconds(5);
        EXPECT_EQ(fired, c.fires) << "hull " << c.hull;
        EXPECT_LT(t->time, 0.0f);  // spent either way
    }
}

TEST(SceneHubTest, DoActionOnEventTimesOutOncePerArming) {
    struct Case {
        float timeout;
        bool resetOnEnable;
        int timeoutsAfterReenable;
    };
    // Timeout 0 means no timeout at all. With 0.5 the first second brings one; the second after
    // re-enabling brings another only if the clock was reset, hence 1 without the flag and 2 with
    // it.
    for (Case c : {Case{0.0f, false, 0}, Case{0.5f, false, 1}, Case{0.5f, true, 2}}) {
        TestWorld world;
        GameObject* go = GameObject::Create("Fx");
        auto* d = go->AddComponent<DoActionOnEvent>([&](DoActionOnEvent& e) {
            e.timeout = c.timeout;
            e.reset_time_when_enabled = c.resetOnEnable;
        });
        int starts = 0, enables = 0, disables = 0, timeouts = 0;
        d->on_start.Subscribe([&] { ++starts; });
        d->on_enable.Subscribe([&] { ++enables; });
        d->on_disable.Subscribe([&] { ++disables; });
        d->on_timeout.Subscribe([&] { ++timeouts; });
        world.AdvanceSeconds(1);
        go->SetActive(false);
        go->SetActive(true);
        world.AdvanceSeconds(1);
        // on_start reaches a listener that joined after AddComponent, so it is raised later than
        // the adding, and switching the object off and on does not raise it again.
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(disables, 1);
        EXPECT_EQ(enables, 1);  // the first enabling happened before the listener joined
        EXPECT_EQ(timeouts, c.timeoutsAfterReenable) << c.timeout;
    }
}

}  // namespace
}  // namespace gw
