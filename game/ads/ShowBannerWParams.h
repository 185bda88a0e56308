#pragma once
// ShowBannerWParams: a reward button's watch-for-a-reward. ShowBanner (bound to the button)
// asks for one rewarded advertisement; if it granted its reward, onSuccess is raised once
// the advertisement window is gone, exactly once per earned advertisement.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class ShowBannerWParams : public Component {
public:
    Action onSuccess;              // the reward (content wiring)
    bool isRewardEarned = false;

    void ShowBanner();

private:
    void MarkEarned();
    void Finish();
};

}  // namespace gw
