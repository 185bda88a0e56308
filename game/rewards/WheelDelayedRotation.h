#pragma once
// WheelDelayedRotation: an idle flourish: now and then turns its object once about its
// z axis (the roulette button's little wheel), on real time.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace gw {

class WheelDelayedRotation : public Component {
public:
    float delayTimeMin = 2.0f, delayTimeMax = 2.0f;   // real seconds between turns
    float rotationTime = 0.5f;                         // real seconds of one turn
    float rotationMultiplier = -1.0f;                  // turns per flourish; negative: clockwise

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Turn();
};

}  // namespace gw
