#pragma once
// DailyRewardTrigger: once per start of the sea scene, a little after it begins, offers the
// daily reward if it is due (onRewardShow opens the window), then switches itself off.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class DailyRewardTrigger : public Component {
public:
    float startDelay = 1.0f;   // game seconds after the start
    Action onRewardShow;       // opens the window (content)
    float time = -1.0f;

    void Start() override;
    void Update() override;
};

}  // namespace gw
