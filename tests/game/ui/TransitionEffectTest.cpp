// The screen transition covers, runs its action, waits for its condition and uncovers, on
// real time and across a change of scene.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameCommon.h"
#include "game/templates/TransitionTemplates.h"
#include "game/ui/TransitionEffect.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// What a look shows: its object is active, and how much of the screen it covers.
bool LookShown(TransitionEffect* t) {
    // Entries of animators may be null, so each is checked before use. One active look is enough
    // for true; false means that no look is left on screen.
    for (auto& a : t->animators)
        if (a && a->gameObject().activeSelf()) return true;
    return false;
}

TEST(TransitionEffectTest, CoversThenActsThenWaitsThenUncovers) {
    // Each look gets a fresh world, so no state carries over from the look before. The checks fall
    // at 0.1 s (still covering), 0.4 s (action done), 2.4 s (held), 2.5 s (uncovering) and 2.9 s
    // (hidden).
    for (int look = 0; look < 3; ++look) {
        TestWorld world;
        TransitionEffect* t = TransitionTemplates::Ensure();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->animators.size(), 3u);
        GameCommon::Pause();   // real time drives it
        std::vector<std::string> order;
        bool hold = true;
        // The action records isShowed at the moment it is called, so the one list shows both how
        // often it ran and whether the screen was covered by then. Both lambdas capture locals by
        // reference, so those locals must outlive the effect.
        TransitionEffect::ShowEffect([&] { order.push_back(t->isShowed ? "action on covered screen" : "action too early"); },
                                     [&] { return hold; }, look);
        EXPECT_TRUE(LookShown(t));
        EXPECT_EQ(t->currentLook(), look);
        world.AdvanceSeconds(0.1);
        EXPECT_TRUE(order.empty()) << "the screen is still being covered";
        world.AdvanceSeconds(0.3);
        EXPECT_EQ(order, (std::vector<std::string>{"action on covered screen"}));
        world.AdvanceSeconds(2.0);
        EXPECT_FALSE(t->isHided) << "the condition holds the curtain";
        EXPECT_TRUE(LookShown(t));
        // The condition reads hold by reference, so clearing it here lets the running effect go on
        // without another call.
        hold = false;
        world.AdvanceSeconds(0.1);
        EXPECT_TRUE(LookShown(t)) << "uncovering";
        world.AdvanceSeconds(0.4);
        EXPECT_TRUE(t->isHided);
        EXPECT_FALSE(LookShown(t));
        EXPECT_FALSE(t->IsRunning());
        EXPECT_EQ(order.size(), 1u);
    }
}

TEST(TransitionEffectTest, WithoutATransitionTheActionRunsAtOnce) {
    TestWorld world;
    int ran = 0, asked = 0;
    // No Ensure() comes first in this world, which is the case under test. The comma expression
    // counts the query and then returns true, so a single call would show in asked.
    TransitionEffect::ShowEffect([&] { ++ran; }, [&] { return ++asked, true; });
    EXPECT_EQ(ran, 1);
    world.Advance(3);
    EXPECT_EQ(asked, 0) << "the condition is never waited on";
}

TEST(TransitionEffectTest, ANewEffectAbandonsTheOneUnderWay) {
    TestWorld world;
    TransitionEffect* t = TransitionTemplates::Ensure();
    int first = 0, second = 0;
    TransitionEffect::ShowEffect([&] { ++first; }, {}, 0);
    world.AdvanceSeconds(0.2);
    // This uses another look than the first call, so the last check also catches look 0 being left
    // active after it was replaced.
    TransitionEffect::ShowEffect([&] { ++second; }, {}, 2);
    world.AdvanceSeconds(2.0);
    EXPECT_EQ(first, 0) << "abandoned before its action";
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(LookShown(t));
}

TEST(TransitionEffectTest, LooksAreChosenAtRandomAndASecondTransitionGoes) {
    TestWorld world;
    TransitionEffect* t = TransitionTemplates::Ensure();
    EXPECT_EQ(TransitionTemplates::Ensure(), t) << "one for the run";
    std::set<int> seen;
    // No frame runs between the calls, so currentLook() must already be set when ShowEffect
    // returns. If the looks are equally likely, 30 draws miss one of them with a chance of about 3
    // * (2/3)^30, or 0.00002.
    for (int i = 0; i < 30; ++i) {
        TransitionEffect::ShowEffect({});
        seen.insert(t->currentLook());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // A transition built by hand beside it removes itself.
    GameObject* extra = GameObject::Create("Extra");
    // The Ref can be tested after the object is destroyed, where the raw pointer would dangle.
    Ref<GameObject> ref(extra);
    extra->AddComponent<TransitionEffect>();
    world.Advance(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(TransitionEffect::instance(), t);
}

TEST(TransitionEffectTest, TheCurtainStaysUpAcrossASceneChange) {
    TestWorld world;
    SceneManager::Register("one", [](Scene&) { GameObject::Create("InOne"); });
    SceneManager::Register("two", [](Scene&) { GameObject::Create("InTwo"); });
    ASSERT_TRUE(world.LoadScene("one"));
    TransitionEffect* t = TransitionTemplates::Ensure();
    Ref<TransitionEffect> ref(t);
    // The action itself loads the scene, so the change happens in the middle of the effect, which
    // must then finish in scene two.
    TransitionEffect::ShowEffect([] { SceneManager::LoadScene("two"); }, {}, 1);
    world.AdvanceSeconds(0.3);   // covered (0.2 s), the scene changed; the curtain still lifting
    EXPECT_NE(GameObject::Find("InTwo"), nullptr);
    EXPECT_TRUE(ref) << "the transition outlived the scene";
    EXPECT_TRUE(LookShown(t));
    world.AdvanceSeconds(0.6);
    EXPECT_TRUE(t->isHided);
}

}  // namespace
}  // namespace gw
