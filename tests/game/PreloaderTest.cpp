// The loader's bar: limited filling speed, a stalled load, the percentage, and the hand-over
// to the sea scene through the transition.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameSetup.h"
#include "game/core/Preloader.h"
#include "game/core/SceneInfo.h"
#include "game/ui/TransitionEffect.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Builds a preloader over hand-made widgets and a load operation whose progress the tests set
// themselves, then steps the test world and reads the bar, text, marker and activation flag. The
// first two tests step frames against a load that is held or stalled, while the percentage test
// calls the update directly without stepping any. The last test leaves the rig aside, loads the
// game content and the loader scene, and follows one frame count through the scene change until
// the curtain is gone.
struct LoaderRig {
    TestWorld world;
    // Shared with the loader through startLoad, so a test can change the progress after loading
    // has begun.
    std::shared_ptr<AsyncOperation> op = std::make_shared<AsyncOperation>();
    Image* bar = nullptr;
    Text* text = nullptr;
    RectTransform* marker = nullptr;
    GameObject* notZero = nullptr;
    Preloader* loader = nullptr;

    explicit LoaderRig(float loadProgress) {
        op->progress = loadProgress;
        RectTransform* root = UiFactory::Element(nullptr, "Loader", UiAnchors::Stretch(), {0, 0});
        bar = UiFactory::Bar(&root->transform(), "Bar", UiAnchors::Center(), {400, 20}, Color(0, 0, 0, 1), Color::White(), 0);
        marker = UiFactory::Element(&root->transform(), "Marker", UiAnchors::Center(), {10, 10});
        notZero = GameObject::Create("Percent", &root->transform());
        text = UiFactory::Label(&notZero->transform(), "Value", "", 20, UiAnchors::Stretch(), {0, 0});
        notZero->SetActive(false);
        loader = GameObject::Create("Preloader")->AddComponent<Preloader>([&](Preloader& p) {
            p.progress = bar;
            p.progressTextValue = text;
            p.progressIndicator = marker;
            p.progressNotZero = notZero;
            p.percentFormat = "{0}";
            // The callback captures this, so the rig must stay in place for as long as the loader
            // can call it.
            p.startLoad = [this](const std::string&) { return op; };
        });
    }
};

TEST(PreloaderTest, AnInstantLoadStillFillsTheBarInThreePointThreeSeconds) {
    LoaderRig rig(0.9f);   // a held load reports 0.9 at once
    std::vector<std::string> texts;
    int framesToFull = 0;
    for (int frame = 1; frame <= 60 * 5 && rig.loader->shownProgress() < 1.0f; ++frame) {
        rig.world.Advance(1);
        // The label starts empty, so a first entry of "00" shows that the loader wrote the zero on
        // the first frame.
        if (texts.empty() || texts.back() != rig.text->text) texts.push_back(rig.text->text);
        // Filling should end near frame 206, since 0.1 + 3.33 s is 3.43 s at 60 frames a second;
        // the tolerance is about 3.6 frames.
        framesToFull = frame;
    }
    EXPECT_EQ(texts.front(), "00");
    EXPECT_EQ(texts.back(), "100");
    EXPECT_TRUE(rig.notZero->activeSelf());
    // One frame and 0.1 s before the load starts, then 1 / 0.3 s of filling.
    EXPECT_NEAR(framesToFull / 60.0, 0.1 + 1.0 / 0.3, 0.06);
    EXPECT_FLOAT_EQ(rig.bar->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(rig.marker->anchorMin.x, 1.0f);
    EXPECT_TRUE(rig.op->allowSceneActivation) << "without a transition the scene is let in at once";
}

TEST(PreloaderTest, AStalledLoadHoldsTheBarAndTheScene) {
    LoaderRig rig(0.5f);
    int completed = 0;
    rig.loader->onLoadComplete.Subscribe([&] { ++completed; });
    // Even a full bar needs only about 3.4 s, so after 6 s it is the load that holds the bar, not
    // the speed limit.
    rig.world.AdvanceSeconds(6.0);
    EXPECT_FLOAT_EQ(rig.loader->shownProgress(), 0.5f);
    EXPECT_EQ(rig.text->text, "50");
    EXPECT_FLOAT_EQ(rig.marker->anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(rig.marker->anchorMax.y, 1.0f);
    EXPECT_FALSE(rig.op->allowSceneActivation);
    EXPECT_EQ(completed, 0);
    rig.op->progress = 0.9f;   // the load goes on
    // The remaining half takes 0.5 / 0.3 = 1.67 s, which fits in these two seconds.
    rig.world.AdvanceSeconds(2.0);
    EXPECT_TRUE(rig.op->allowSceneActivation);
    EXPECT_EQ(completed, 1);
}

TEST(PreloaderTest, ThePercentageHasTwoDigitsAtLeastAndItsSign) {
    LoaderRig rig(0.0f);
    struct Case {
        const char* format;
        float t;
        const char* text;
    };
    // Negative progress clamps to zero, and 0.125 gives 12 because the half percent is not rounded
    // up.
    for (Case c : {Case{"{0}", 0.0f, "00"}, Case{"{0}", 0.07f, "07"}, Case{"{0}", -0.2f, "00"}, Case{"{0}", 0.125f, "12"},
                   Case{"{0}", 1.0f, "100"}, Case{"{0}%", 0.04f, "04%"}, Case{"{0} %", 0.5f, "50 %"},
                   Case{"{1}%", 0.5f, "50"} /* a broken pattern shows the figure */}) {
        rig.loader->percentFormat = c.format;
        rig.loader->UpdateProgress(c.t);
        EXPECT_EQ(rig.text->text, c.text) << c.format << " " << c.t;
    }
}

TEST(PreloaderTest, TheLoaderHandsOverToTheSeaBehindTheCurtainWithinASecond) {
    TestWorld world;
    RegisterGame();
    std::string error;
    ASSERT_TRUE(LoadGameContent(error)) << error;
    ASSERT_TRUE(world.LoadScene("loader"));
    Preloader* p = GameObject::Find("Preloader")->GetComponent<Preloader>();
    int completed = 0;
    p->onLoadComplete.Subscribe([&] { ++completed; });
    // The shipped bar fills as fast as the load goes (a few frames' smoothing), never backwards.
    float last = 0.0f;
    // Declared outside the loop because the wait for the curtain continues the same count, sharing
    // one limit of 120 frames, or two seconds.
    int frames = 0;
    for (; frames < 120 && SceneManager::GetActiveScene().name() == "loader"; ++frames) {
        world.Advance(1);
        // The loader belongs to the old scene, so p must not be read once another scene is active.
        if (SceneManager::GetActiveScene().name() != "loader") break;
        EXPECT_GE(p->shownProgress(), last) << "frame " << frames;
        last = p->shownProgress();
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "main");
    EXPECT_EQ(completed, 1);
    EXPECT_NE(SceneInfo::player(), nullptr);
    TransitionEffect* t = TransitionEffect::instance();
    ASSERT_NE(t, nullptr);
    while (frames < 120 && !t->isHided) {
        world.Advance(1);
        ++frames;
    }
    EXPECT_TRUE(t->isHided) << "the curtain lifted once the loader had gone";
    EXPECT_LT(frames / 60.0, 1.0) << "from the loader's first frame to the sea in sight, the curtain included";
}

}  // namespace
}  // namespace gw
