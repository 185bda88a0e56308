#pragma once
// TimerEvents: after a random number of seconds raises onEvent, if the player's hull
// level has reached minHullLevel. One shot per ResetTimer.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class TimerEvents : public Component {
public:
    int32_t minTime = 300;       // seconds, inclusive
    int32_t maxTime = 420;       // seconds, exclusive
    int32_t minHullLevel = -1;
    Action onEvent;
    float time = -1.0f;          // seconds left; below 0: spent

    void Start() override;
    void Update() override;
    void ResetTimer();           // re-arm with a fresh random time
};

}  // namespace gw
