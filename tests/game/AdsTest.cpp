// Rewarded advertisements over the offline provider: the callbacks a requester sees on every
// path, the reward button, the window's silence and pause, and the service's start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/services/OfflineAds.h"
#include "game/GameSetup.h"
#include "game/ads/AdsBanner.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/BannerReward.h"
#include "game/ads/HiddenWhenRewardedAdDisabled.h"
#include "game/ads/ShowBannerWParams.h"
#include "game/ads/SponsoredCard.h"
#include "game/core/SceneInfo.h"
#include "game/templates/AdsTemplates.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Shared set-up for the advertisement tests: a world, the built advertisement parts and a log of
// callbacks. Tests change the offline provider's mode, make a request, advance time and compare
// the log.
struct Ads : ::testing::Test {
    TestWorld world;
    AdsParts ads;
    std::vector<std::string> calls;   // what the requester heard, in order

    // A failed ASSERT here also keeps the test body from running, so no test works with parts that
    // were never built.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(error)) << error;
        ads = AdsTemplates::Build();
        // Short times that the waits below rely on: a card is open after 0.4 s, since loading
        // takes 0.25 s, and its countdown is over by 0.25 + 1.0 = 1.25 s after the request.
        OfflineAds()->settings().loadSeconds = 0.25;
        OfflineAds()->settings().countdownSeconds = 1.0;
        world.Advance(2);
    }
    // The tag is captured by value because the callbacks run long after this call has returned. It
    // tells overlapping requests apart in the log.
    void Request(const std::string& tag = "") {
        AdsBanner::ShowBannerReward([this, tag] { calls.push_back("success" + tag); },
                                    [this, tag] { calls.push_back("failed" + tag); },
                                    [this, tag] { calls.push_back("destroyed" + tag); });
    }
    // Gives null once the window is gone, which the tests use to check that it closed. Fetch it
    // again after advancing time instead of keeping the pointer.
    BannerReward* Window() { return ads.banner->prevBanner.get(); }
};

struct Path {
    const char* name;
    OfflineAdsMode mode;
    bool closeEarly;                       // the player closes the card before its countdown ends
    BannerReward::WndType panel;           // the panel left up, WND_NONE when the card played
    std::vector<std::string> heard;        // the requester's callbacks
    int rewards;                           // what a reward button hands out
};

// The failure callback is not heard on any of these paths, even when loading or showing fails. A
// requester that must clean up or resume has to do so in its destroyed callback.
TEST_F(Ads, EveryPathEndsInOnDestroyedAndOnlyAWatchedCardRewards) {
    const std::vector<Path> paths = {
        {"reward then close", OfflineAdsMode::Succeed, false, BannerReward::WND_NONE, {"success", "destroyed"}, 1},
        {"close early", OfflineAdsMode::Succeed, true, BannerReward::WND_NONE, {"destroyed"}, 0},
        {"fail to load", OfflineAdsMode::FailToLoad, false, BannerReward::WND_ERROR_LOAD, {"destroyed"}, 0},
        {"fail to show", OfflineAdsMode::FailToShow, false, BannerReward::WND_ERROR_SHOW, {"destroyed"}, 0},
    };
    ShowBannerWParams* button = GameObject::Create("RewardButton")->AddComponent<ShowBannerWParams>();
    int rewards = 0;
    button->onSuccess.Subscribe([&] { ++rewards; });
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        // Each path runs twice, first as a direct request that fills the log and then through the
        // button, which reports through onSuccess. The button is shared by all runs, so both
        // records are reset each time.
        for (bool viaButton : {false, true}) {
            OfflineAds()->settings().mode = p.mode;
            calls.clear();
            rewards = 0;
            if (viaButton) button->ShowBanner();
            else Request();
            BannerReward* w = Window();
            ASSERT_NE(w, nullptr);
            // The loading panel and the silence are in place as soon as the request returns,
            // before a frame has passed.
            EXPECT_EQ(w->shownWnd(), BannerReward::WND_LOADING);
            EXPECT_EQ(Audio::ListenerVolume(), 0.0f);
            world.AdvanceSeconds(0.4);   // loaded, or failed to load / to show
            if (p.panel == BannerReward::WND_NONE) {
                ASSERT_TRUE(ads.card->isOpen());
                EXPECT_TRUE(OfflineAds()->IsShowing());
                // At 0.4 s the countdown is still running, so closing now forfeits the reward.
                // Otherwise 1.2 s more passes its end, and the card closes without further input.
                if (p.closeEarly) ads.card->CloseEarly();
                else world.AdvanceSeconds(1.2);
            } else {
                EXPECT_FALSE(ads.card->isOpen());
                ASSERT_TRUE(Window());
                EXPECT_EQ(Window()->shownWnd(), p.panel);
                world.AdvanceSeconds(2.0);
                EXPECT_TRUE(calls.empty()) << "an error panel waits for the player";
                Window()->CloseWindow();   // its close button
            }
            // Gives the closed window time to be destroyed before its absence is checked.
            world.Advance(2);
            EXPECT_FALSE(Window());
            EXPECT_FALSE(ads.card->isOpen());
            EXPECT_EQ(Audio::ListenerVolume(), 1.0f);
            if (viaButton) {
                EXPECT_EQ(rewards, p.rewards);
            } else {
                EXPECT_EQ(calls, p.heard);
            }
        }
    }
}

TEST_F(Ads, TheBackKeyClosesTheCardAndAnErrorPanelWithoutAReward) {
    // The key meets a card still counting down in the first mode and an error panel in the second.
    // The requester hears the same in both.
    for (OfflineAdsMode mode : {OfflineAdsMode::Succeed, OfflineAdsMode::FailToLoad}) {
        OfflineAds()->settings().mode = mode;
        calls.clear();
        Request();
        world.AdvanceSeconds(0.4);
        Input::QueueKey(Key::Escape, true);
        world.Advance(1);
        Input::QueueKey(Key::Escape, false);
        world.Advance(3);
        EXPECT_EQ(calls, std::vector<std::string>{"destroyed"});
        EXPECT_FALSE(ads.card->isOpen());
    }
}

TEST_F(Ads, ASecondRequestEndsTheFirstWindowBeforeItOpens) {
    Request("#1");
    world.AdvanceSeconds(0.4);
    ASSERT_TRUE(ads.card->isOpen());
    Request("#2");
    // No frame has passed since the second request, so the first window is ended inside that call.
    // Its card was still counting down, hence no success for #1.
    EXPECT_EQ(calls, std::vector<std::string>{"destroyed#1"});
    EXPECT_FALSE(ads.card->isOpen()) << "the first advertisement went with its window";
    world.AdvanceSeconds(0.4 + 1.2);
    world.Advance(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyed#1", "success#2", "destroyed#2"}));
}

TEST_F(Ads, TheWindowPausesTheSeaAndPutsTheTimeAndSoundBack) {
    SceneInfo* hub = GameObject::Create("Hub")->AddComponent<SceneInfo>();
    world.Advance(1);
    // A level other than 1 shows what closing does to the sound: it ends at 1 and not at the
    // earlier 0.4.
    Audio::SetListenerVolume(0.4f);
    Request();
    world.Advance(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(hub->pauseCounter, 1);
    // The time scale is 0 here, yet loading and countdown finish within these 1.8 s, so the
    // advertisement must run on unscaled time.
    world.AdvanceSeconds(1.8);
    world.Advance(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "destroyed"}));
    EXPECT_EQ(hub->pauseCounter, 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Audio::ListenerVolume(), 1.0f) << "the volume comes back at 1, as it was set before the window";

    // Paused by a window already: the advertisement leaves it paused.
    hub->Pause();
    calls.clear();
    Request();
    world.AdvanceSeconds(1.8);
    world.Advance(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "destroyed"}));
    // The window takes back only its own pause. The one made by the hub beforehand holds until its
    // own Unpause.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    hub->Unpause();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Ads, TheServiceStartsOnceAndSwitchesItsGroupsWhenReady) {
    // The host started the service when it started; a second start does nothing.
    EXPECT_TRUE(AdsConfig::IsAdInited());
    EXPECT_TRUE(AdsConfig::IsBannerAdInited());
    AdsConfig::InitAds();
    EXPECT_EQ(OfflineAds()->initializeCount(), 1);
    EXPECT_EQ(OfflineAds()->requestConfiguration().testDeviceIds.size(), 2u);
    EXPECT_TRUE(Log::Contains("PRE Ad init"));

    // Both objects start in the opposite state to the one expected, so the switch has to act on
    // each.
    GameObject* shown = GameObject::Create("Shown");
    GameObject* hidden = GameObject::Create("Hidden");
    shown->SetActive(false);
    auto* sw = GameObject::Create("Switch")->AddComponent<HiddenWhenRewardedAdDisabled>([&](HiddenWhenRewardedAdDisabled& h) {
        // The null entry checks that an empty slot in a group is skipped. The lists are filled in
        // the set-up callback so that they are ready when the component first applies them.
        h.visibleWhenEnabled = {shown, nullptr};
        h.hiddenWhenEnabled = {hidden};
    });
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // Undoes the switch by hand, so that only a reaction to the event can hide the object again.
    hidden->SetActive(true);
    AdsConfig::onConfigChanged().Raise();
    EXPECT_FALSE(hidden->activeSelf());
    sw->SetEnabled(false);
    hidden->SetActive(true);
    AdsConfig::onConfigChanged().Raise();
    EXPECT_TRUE(hidden->activeSelf()) << "a disabled switch no longer listens";
}

// Uses no fixture, so the advertisement parts are never built. One flag serves all three
// callbacks, and the 3 s wait would also catch a late call.
TEST(AdsWithoutHost, ARequestWithoutAHostCallsNothing) {
    TestWorld world;
    bool called = false;
    AdsBanner::ShowBannerReward([&] { called = true; }, [&] { called = true; }, [&] { called = true; });
    world.AdvanceSeconds(3);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace gw
