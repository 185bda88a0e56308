/*
 * Applies the two groups at once on enabling, without waiting for an event, and again on each
 * configuration change until disabled.
 */
#include "game/ads/HiddenWhenRewardedAdDisabled.h"

#include "engine/scene/GameObject.h"
#include "game/ads/AdsConfig.h"

namespace gw {

void HiddenWhenRewardedAdDisabled::OnEnable() {
    token_ = AdsConfig::onConfigChanged().Subscribe([this] { Apply(); });
    Apply();
}

void HiddenWhenRewardedAdDisabled::OnDisable() {
    // The callback holds a plain this, so it must not stay subscribed beyond the component's
    // enabled time.
    AdsConfig::onConfigChanged().Unsubscribe(token_);
    token_ = 0;
}

void HiddenWhenRewardedAdDisabled::Apply() {
    for (const Ref<GameObject>& g : visibleWhenEnabled)
        if (GameObject* o = g.get()) o->SetActive(true);
    for (const Ref<GameObject>& g : hiddenWhenEnabled)
        if (GameObject* o = g.get()) o->SetActive(false);
}

}  // namespace gw
