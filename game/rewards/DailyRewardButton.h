#pragma once
// DailyRewardButton: the main screen's daily reward button: the time until the next reward
// while it counts down, enabled once the reward is due. Its press opens the window (content).
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class Button;
class Text;

class DailyRewardButton : public Component {
public:
    Ref<Text> textTimer;
    Ref<Button> button;
    float timeleft = 0.0f;      // seconds until the due moment
    int32_t displayTime = -1;   // the whole second last written

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void UpdateState();
    void UpdateText();
    EventToken token_ = 0;
};

}  // namespace gw
