// Windows open and close on real time, also while the game is paused, and hold a pause
// request while they are open.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameCommon.h"
#include "game/core/SceneInfo.h"
#include "game/ui/PopupWindow.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Members initialise in declaration order, so world is ready before hub is created in it; swapping
// the two would create the hub with no run context behind it.
struct PopupFixture : ::testing::Test {
    TestWorld world;
    SceneInfo* hub = GameObject::Create("Hub")->AddComponent<SceneInfo>();

    // A hidden window with a box that scales, as the window templates build it.
    PopupWindow* MakeWindow(const char* name, bool pause = false) {
        RectTransform* root = UiFactory::Element(nullptr, name, UiAnchors::Stretch(), {0, 0});
        RectTransform* box = UiFactory::Element(&root->transform(), "Box", UiAnchors::Center(), {200, 100});
        PopupWindow* w = root->gameObject().AddComponent<PopupWindow>([&](PopupWindow& p) {
            p.window = box;
            p.pauseGame = pause;
        });
        // Deactivated last, so a test starts with the window closed but can still reach it through
        // the returned pointer.
        root->gameObject().SetActive(false);
        return w;
    }
    float Scale(PopupWindow* w) { return w->window->transform().localScale().x; }
    void Seconds(double s) { world.AdvanceSeconds(s); }
};

TEST_F(PopupFixture, ShowsOnRealTimeWhileThePauseHoldsGameTime) {
    hub->Pause();
    PopupWindow* w = MakeWindow("A");
    int showed = 0;
    w->on_showed.Subscribe([&] { ++showed; });
    w->Show();
    // Show sets the starting scale within the call, before a frame has run, and starts from 0.001
    // instead of zero.
    EXPECT_NEAR(Scale(w), 0.001f, 1e-6f);
    double gameTime = Time::timeD();
    // The overshoot at 70 % of the show, then back to full size at its end.
    struct Sample {
        double at;
        float scale;
    };
    // Sample times count from Show while Seconds takes a step, so now keeps the previous time: the
    // steps are 0.35, 0.15 and 0.5 s, or 21, 9 and 30 frames of 1/60 s.
    double now = 0.0;
    for (Sample s : {Sample{0.35, 1.2f}, Sample{0.5, 1.0f}, Sample{1.0, 1.0f}}) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(Scale(w), s.scale, 0.02f) << "at " << s.at << " s";
    }
    EXPECT_EQ(showed, 1);
    EXPECT_FALSE(w->enabled()) << "a shown window does nothing per frame";
    EXPECT_TRUE(w->IsOpen());
    EXPECT_EQ(Time::timeD(), gameTime) << "the game stayed paused";
}

TEST_F(PopupFixture, HidesOnRealTimeAndRaisesTheOnceEventOnce) {
    hub->Pause();
    PopupWindow* w = MakeWindow("A");
    w->Show();
    // Longer than the show, which is back at full size by 0.5 s, so the hide below starts from a
    // finished window.
    Seconds(0.6);
    std::vector<std::string> calls;
    w->on_hidden.Subscribe([&] { calls.push_back("hidden"); });
    w->on_hidden_once.Subscribe([&] { calls.push_back("once"); });
    w->HideWindow();
    EXPECT_FALSE(w->IsOpen()) << "a closing window no longer counts as open";
    // Half the size is left after 9 frames and the object is still active; 12 more frames, 0.35 s
    // in all, carry the hide past its end, and only then is the object switched off.
    Seconds(0.15);
    EXPECT_NEAR(Scale(w), 0.5f, 0.05f);
    EXPECT_TRUE(w->gameObject().activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "once"}));
    // The second round reuses both subscriptions, so one more "hidden" and no second "once" shows
    // that only the lasting event kept its listener.
    w->Show();
    Seconds(0.6);
    w->HideWindow();
    Seconds(0.4);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "once", "hidden"})) << "the once event was dropped";
}

TEST_F(PopupFixture, HideAndShowOpensTheNextWindowOnlyOnceTheFirstHasHidden) {
    PopupWindow* a = MakeWindow("A");
    PopupWindow* b = MakeWindow("B");
    a->Show();
    Seconds(0.6);
    a->HideWindowAndShow(b);
    // At 0.25 s the first window is still closing, so the second must not be active yet; the next
    // 0.1 s finishes the hide and opens it.
    Seconds(0.25);
    EXPECT_FALSE(b->gameObject().activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->IsOpen());
    std::vector<std::string> open;
    for (PopupWindow* w : PopupWindow::OpenWindows()) open.push_back(w->gameObject().name);
    EXPECT_EQ(open, (std::vector<std::string>{"B"}));
}

TEST_F(PopupFixture, ShowIfHiddenLeavesAnOpenWindowAndBringsBackAClosingOne) {
    PopupWindow* w = MakeWindow("A");
    int shows = 0;
    w->on_show.Subscribe([&] { ++shows; });
    w->ShowIfHidden();   // hidden: shows
    Seconds(0.6);
    w->ShowIfHidden();   // shown: left alone
    EXPECT_EQ(shows, 1);
    EXPECT_NEAR(Scale(w), 1.0f, 1e-4f);
    w->HideWindow();
    // Short enough to catch the window while it is still closing. Showing it now restarts at 0.001
    // instead of growing on from the size it had shrunk to.
    Seconds(0.1);
    w->ShowIfHidden();   // hiding: grows again from the start
    EXPECT_EQ(shows, 2);
    EXPECT_NEAR(Scale(w), 0.001f, 1e-4f);
    // Also runs past the moment the interrupted hide would have ended, so a hide that was not
    // cancelled would leave the object inactive here.
    Seconds(0.6);
    EXPECT_TRUE(w->gameObject().activeSelf());
    EXPECT_NEAR(Scale(w), 1.0f, 1e-4f);
}

TEST_F(PopupFixture, OpenWindowsHoldThePauseUntilTheLastHasHidden) {
    PopupWindow* a = MakeWindow("A", true);
    PopupWindow* b = MakeWindow("B", true);
    PopupWindow* plain = MakeWindow("C");
    plain->Show();
    // The window made without pauseGame is open at this point and must leave the time scale alone.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    a->Show();
    b->Show();
    a->Show();   // shown twice, still one request
    // Three Show calls on two pausing windows count as two requests: the counter goes by window,
    // not by call. A third request would never be given back, and the game would stay paused.
    EXPECT_EQ(hub->pauseCounter, 2);
    Seconds(0.6);
    a->HideWindow();
    Seconds(0.4);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "b is still open";
    // The first window has given back its request, 2 to 1, so this one holds the last. It never
    // goes through HideWindow, and the frame after Destroy lets its removal bring the counter to
    // 0.
    Destroy(&b->gameObject());   // a window that dies open gives its request back
    world.Advance(1);
    EXPECT_EQ(hub->pauseCounter, 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace gw
