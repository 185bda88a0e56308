/*
 * Splits the reward in two steps: the success callback only sets a flag, and the window's end pays
 * it out.
 */
#include "game/ads/ShowBannerWParams.h"

#include "engine/core/Log.h"
#include "game/ads/AdsBanner.h"

namespace gw {

void ShowBannerWParams::ShowBanner() {
    isRewardEarned = false;
    Ref<ShowBannerWParams> self(this);
    AdsBanner::ShowBannerReward(
        [self] {
            if (self) self->MarkEarned();
        },
        nullptr,
        [self] {
            if (self) self->Finish();
        });
}

void ShowBannerWParams::MarkEarned() {
    Log::Info("Banner:OnSuccess cast");
    isRewardEarned = true;
}

void ShowBannerWParams::Finish() {
    Log::Info("Banner:OnDestroyed cast. Earned: {0}", isRewardEarned);
    if (!isRewardEarned) return;
    // Cleared before raising, so a listener that leads back here cannot be paid twice for one
    // advertisement.
    isRewardEarned = false;
    onSuccess.Raise();
}

}  // namespace gw
