/*
 * Runs one rewarded advertisement from request to teardown. ShowBanner activates the window, and
 * Prepare subscribes to the advertisement's six events before any load is asked for; from there
 * the events drive it, switching panels, showing the advertisement or granting the reward. Closing
 * goes through deactivation: OnDisable gives back the sound and the pause and asks for
 * destruction, and OnDestroy then releases the advertisement and tells the requester.
 */
#include "game/ads/BannerReward.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

void BannerReward::OnEnable() {
    Audio::SetListenerVolume(0.0f);   // the game is silent while an advertisement is up
    // The sea stops behind the advertisement, through the hub's count like any window.
    if (SceneInfo* hub = SceneInfo::instance(); hub && !pauseHeld_) {
        // The hub counts pauses, so pauseHeld_ limits this window to one at a time, to be matched
        // by one Unpause in OnDisable.
        hub->Pause();
        pauseHeld_ = true;
        // Remembered so that the Unpause goes to the hub that took the Pause, even if
        // SceneInfo::instance() has changed or become null by then.
        pausedHub_ = hub;
    }
}

void BannerReward::OnDisable() {
    Log::Info("Banner.OnDisable. TimeScale:{0}", Time::timeScale());
    Audio::SetListenerVolume(1.0f);
    if (pauseHeld_) {
        pauseHeld_ = false;
        if (SceneInfo* hub = pausedHub_.get()) hub->Unpause();
        pausedHub_ = nullptr;
    }
    // The flag is set before Destroy, so a second OnDisable cannot ask for the destruction again.
    if (!close_flag) {
        close_flag = true;
        Destroy(&gameObject());
    }
}

void BannerReward::OnDestroy() {
    Log::Info("Banner.OnDestroy. TimeScale:{0}", timeScale);
    // With a hub the time scale is the hub's to say (it counts every other window's pause);
    // without one the window puts back the scale it found.
    if (!SceneInfo::instance()) Time::SetTimeScale(timeScale);
    if (rewardedAd) {
        // The callbacks come off first, so nothing the advertisement raises while it is destroyed
        // reaches this window.
        Unsubscribe();
        Log::Info("rewardedAd.Destroy(). unsubscribed");
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    // Raised last, when the advertisement is already released and any reward has been reported
    // through onSuccess.
    onDestroyed.Raise();
}

void BannerReward::ShowWnd(WndType type) {
    // Recorded even when the panel's reference is empty. Each panel is compared with the type, so
    // WND_NONE (-1) matches none of 0, 1 and 2.
    shown_ = type;
    if (GameObject* g = wnd_loading.get()) g->SetActive(type == WND_LOADING);
    if (GameObject* g = wnd_error_loading.get()) g->SetActive(type == WND_ERROR_LOAD);
    if (GameObject* g = wnd_error_show.get()) g->SetActive(type == WND_ERROR_SHOW);
}

void BannerReward::CloseWindow() { gameObject().SetActive(false); }

void BannerReward::ShowBanner() {
    ShowWnd(WND_LOADING);
    gameObject().SetActive(true);
    Prepare();
    if (rewardedAd && !rewardedAd->IsLoaded()) rewardedAd->LoadAd(AdRequest{});
}

void BannerReward::Unsubscribe() {
    if (!rewardedAd) return;
    IRewardedAd& ad = *rewardedAd;
    ad.OnAdLoaded.Unsubscribe(tokens_[0]);
    ad.OnAdFailedToLoad.Unsubscribe(tokens_[1]);
    ad.OnAdOpening.Unsubscribe(tokens_[2]);
    ad.OnAdFailedToShow.Unsubscribe(tokens_[3]);
    ad.OnUserEarnedReward.Unsubscribe(tokens_[4]);
    ad.OnAdClosed.Unsubscribe(tokens_[5]);
    // Cleared tokens leave nothing stale behind; Prepare fills all six again for the next
    // advertisement.
    tokens_ = {};
}

void BannerReward::Prepare() {
    if (rewardedAd) {
        if (rewardedAd->IsLoaded()) return;   // ready to show: keep it
        // An advertisement that is not loaded is replaced whole: its callbacks are removed with
        // their own tokens before new ones overwrite them.
        Unsubscribe();
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    timeScale = Time::timeScale();
    Log::Info("Banner.Init. TimeScale:{0}", timeScale);
    Log::Info("Banner show: ios:{0}, and:{1}, cur:{2}", id_ios, id_android, id_android);
    rewardedAd = Advertising::Service().CreateRewardedAd(id_android);
    if (!rewardedAd) return;
    // The service outlives nothing of ours: each callback checks the window is still there.
    Ref<BannerReward> self(this);
    IRewardedAd& ad = *rewardedAd;
    tokens_[0] = ad.OnAdLoaded.Subscribe([self] {
        BannerReward* me = self.get();
        if (!me) return;
        Log::Info("HandleRewardedAdLoaded event received");
        if (me->rewardedAd) me->rewardedAd->Show();
    });
    tokens_[1] = ad.OnAdFailedToLoad.Subscribe([self](const AdError& e) {
        BannerReward* me = self.get();
        if (!me) return;
        Log::Info("HandleRewardedAdFailedToLoad event received with message: {0}", e.GetMessage());
        me->ShowWnd(WND_ERROR_LOAD);
    });
    tokens_[2] = ad.OnAdOpening.Subscribe([self] {
        if (self) Log::Info("HandleRewardedAdOpening event received");
    });
    tokens_[3] = ad.OnAdFailedToShow.Subscribe([self](const AdError& e) {
        BannerReward* me = self.get();
        if (!me) return;
        Log::Info("HandleRewardedAdFailedToShow event received with message: {0}", e.GetMessage());
        me->ShowWnd(WND_ERROR_SHOW);
    });
    tokens_[4] = ad.OnUserEarnedReward.Subscribe([self](const AdReward& r) {
        BannerReward* me = self.get();
        if (!me) return;
        Log::Info("HandleRewardedAdRewarded event received for {0} {1}", r.Amount, r.Type);
        // The reward leaves the window open; closing waits for OnAdClosed, which is why the
        // requester hears onSuccess before onDestroyed.
        me->RecieveReward();
    });
    tokens_[5] = ad.OnAdClosed.Subscribe([self] {
        BannerReward* me = self.get();
        if (!me) return;
        Log::Info("HandleRewardedAdClosed event received");
        Log::Info("Banner.AdClosed. TimeScale:{0}", Time::timeScale());
        me->ShowWnd(WND_NONE);
        // Deactivating is enough here, as OnDisable goes on to destroy the window.
        me->CloseWindow();
    });
}

void BannerReward::RecieveReward() {
    on_success.Raise();
    onSuccess.Raise();
}

}  // namespace gw
