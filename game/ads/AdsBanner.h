#pragma once
// AdsBanner: the one way any part of the game asks for a rewarded advertisement. One lives
// in a scene that offers advertisements; it starts the service when it starts.
//
// ShowBannerReward(onSuccess, onFailed, onDestroyed): a new advertisement window is made
// (a window still up from an earlier request is destroyed first, its onDestroyed running
// before the new one opens). onSuccess runs when the reward is granted, perhaps while the
// advertisement is still on screen; onDestroyed runs when the window is gone, in every case.
// onFailed is never called by the window: treat onDestroyed as the end of the attempt. Any
// callback may be empty. Without an AdsBanner nothing happens and no callback ever comes,
// so callers that must end check instance() first.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace gw {

class BannerReward;

class AdsBanner : public Component {
public:
    TemplateRef<BannerReward> bannerTemplate;   // the advertisement window
    Ref<BannerReward> prevBanner;               // the window made last, or none

    void Awake() override;
    void Start() override;                      // starts the service (AdsConfig::InitAds)
    void OnDestroy() override;

    static AdsBanner* instance();               // the scene's host, may be null
    static void ShowBannerReward(std::function<void()> onSuccess, std::function<void()> onFailed,
                                 std::function<void()> onDestroyed);
};

}  // namespace gw
