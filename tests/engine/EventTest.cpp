/*
 * Checks three engine services through their public calls: events raised on a snapshot of their
 * listeners, random numbers that repeat for a seed, and scene loads that wait for the end of a
 * frame. The event tests need no world; the others make a TestWorld, and the scene test steps it
 * with Advance to see what each frame changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "support/TestWorld.h"

using namespace gw;

TEST(Event, ListenersRunInOrderOnASnapshot) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, whose lambda captures it by reference and reads the
    // token assigned further down.
    EventToken second = 0;
    EventToken first = e.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        e.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });  // joins the next raise
        e.Unsubscribe(second);                                                     // not called after removal
    });
    second = e.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    calls.clear();
    e.Unsubscribe(first);
    // The listener added during Raise(1) is the one left: second was removed in that raise and
    // first just now.
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
    e.Unsubscribe(12345);  // unknown tokens are ignored
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, ListenerMayUnsubscribeItself) {
    Event<> e;
    int n = 0;
    EventToken t = 0;
    // The lambda reads t when it runs, by which time the assignment is done; a capture by value
    // would keep the 0.
    t = e.Subscribe([&] {
        ++n;
        e.Unsubscribe(t);
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(RandomTest, BoundsAndSeed) {
    TestWorld world(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);  // the upper bound is excluded
        sawLow |= v == 3;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-5f);
    }
    // 3 is one of three possible values, so 2000 draws without it would mean the lower bound is
    // left out.
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(SceneManagerTest, LoadAtEndOfFrameAndAsyncHeldAtNinetyPercent) {
    TestWorld world;
    int built = 0;
    SceneManager::Register("one", [&](Scene&) { GameObject::Create("from-one"); ++built; });
    SceneManager::RegisterSteps("two", {[](Scene&) { GameObject::Create("a"); }, [](Scene&) { GameObject::Create("b"); }});
    world.Advance(30);
    SceneManager::LoadScene("one");
    EXPECT_EQ(built, 0);
    world.Advance(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(world.scene().name(), "one");
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0, 1e-6);  // a scene change resets the scene clock
    world.Advance(1);
    EXPECT_GT(Time::timeSinceLevelLoad(), 0.0f);

    auto op = SceneManager::LoadSceneAsync("two");
    op->allowSceneActivation = false;
    world.Advance(1);
    // The build steps share the first 0.9 of the progress: one of two done gives 0.9 / 2 = 0.45.
    EXPECT_NEAR(op->progress, 0.45f, 1e-5);
    world.Advance(5);
    EXPECT_NEAR(op->progress, 0.9f, 1e-5);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.scene().name(), "one");
    EXPECT_EQ(GameObject::Find("a"), nullptr);  // built but not active yet
    op->allowSceneActivation = true;
    world.Advance(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(world.scene().name(), "two");
    EXPECT_NE(GameObject::Find("b"), nullptr);
}
