/*
 * Keeps the current AdsBanner in a run-state slot and turns each request into a fresh window made
 * from that host's template. Awake fills the slot and OnDestroy empties it, so the static
 * ShowBannerReward needs no reference from its caller. prevBanner ties one request to the next.
 */
#include "game/ads/AdsBanner.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/BannerReward.h"

namespace gw {
namespace {
struct AdsBannerSlot {
    Ref<AdsBanner> instance;
};
}  // namespace

AdsBanner* AdsBanner::instance() {
    if (!RunContext::HasCurrent()) return nullptr;
    return RunState<AdsBannerSlot>().instance.get();
}

void AdsBanner::Awake() { RunState<AdsBannerSlot>().instance = this; }

void AdsBanner::Start() { AdsConfig::InitAds(); }

void AdsBanner::OnDestroy() {
    if (!RunContext::HasCurrent()) return;
    AdsBannerSlot& s = RunState<AdsBannerSlot>();
    // Another AdsBanner may have taken the slot in its own Awake, so only an entry that is still
    // this one is cleared.
    if (s.instance.get() == this) s.instance = nullptr;
}

void AdsBanner::ShowBannerReward(std::function<void()> onSuccess, std::function<void()> onFailed,
                                 std::function<void()> onDestroyed) {
    AdsBanner* host = instance();
    if (!host) return;
    if (BannerReward* prev = host->prevBanner.get()) {
        // Forgotten before it is destroyed, so callbacks run by the destruction no longer see it
        // as the current window.
        host->prevBanner = nullptr;
        DestroyImmediate(&prev->gameObject());   // its end, onDestroyed included, runs now
    }
    // At the host's origin: the window's rectangle is laid out by its anchors.
    GameObject* go = host->bannerTemplate ? Instantiate(*host->bannerTemplate.get(), &host->transform()) : nullptr;
    BannerReward* w = go ? go->GetComponent<BannerReward>() : nullptr;
    if (!w) {
        Log::Warning("No advertisement window can be made");
        return;
    }
    host->prevBanner = w;
    // Callbacks are attached before ShowBanner, so nothing it raises straight away is missed;
    // empty ones are skipped.
    if (onSuccess) w->onSuccess.Subscribe(std::move(onSuccess));
    if (onDestroyed) w->onDestroyed.Subscribe(std::move(onDestroyed));
    if (onFailed) w->onFailed.Subscribe(std::move(onFailed));
    w->ShowBanner();
}

}  // namespace gw
