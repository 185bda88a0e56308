#pragma once
// DailyRewardBulb: one of the thirty lamps that count the days of the daily reward cycle.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gw {

class DailyRewardBulb : public Component {
public:
    Ref<GameObject> stateOff, stateOn;   // either may be null

    void SetLigthState(bool on);
    bool isOn() const { return on_; }

private:
    bool on_ = false;
};

}  // namespace gw
